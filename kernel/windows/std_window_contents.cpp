// The children and items of a top-level window, and the class handler that looks after them.

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "kernel/windows/std_window.h"
#include "kernel/windows/window_watch.h"

using detail::Place;

namespace {

/// A walk over one of a window's lists. A visit runs application code, which may move the list's
/// cursor, take nodes out or delete the window, so the walk trusts nothing it knew before.
template <typename Node>
class Walk {
public:
    Walk(mWindow& window, mList& list) : watch_(window), list_(list) { Reach(list.head); }

    /// The node to visit; null at the end.
    Node* Current() const { return static_cast<Node*>(node_); }
    bool IsStillListed() const { return Listed(node_) != nullptr; }
    void Advance() { Reach(IsStillListed() ? node_->next : Listed(follower_)); }

private:
    mListNode* Listed(mListNode* node) const {
        return watch_.IsAlive() ? list_.Find(node) : nullptr;
    }

    void Reach(mListNode* node) {
        node_ = node;
        follower_ = node != nullptr ? node->next : nullptr;
    }

    mWindowWatch watch_;
    mList& list_;
    mListNode* node_ = nullptr;
    mListNode* follower_ = nullptr;
};

int AnchorsOf(const mWindow& child) {
    return child.style;
}

int AnchorsOf(const mWindowItem& item) {
    return item.anchors;
}

/// What MoveTo and SizeBy act on. A window's rectangle would not tell when it is empty.
Place PlaceOf(const mWindow& child) {
    if (const auto* topLevel = dynamic_cast<const mStdWindow*>(&child))
        return {topLevel->GetFramePosition(), topLevel->GetFrameSize()};
    return {child.GetPosition(), child.GetSize()};
}

Place PlaceOf(const mWindowItem& item) {
    const mRect rect = item.GetRect();
    return {{rect.x1, rect.y1}, {rect.Width(), rect.Height()}};
}

/// The nearest to the wanted place that the host's 16 bits allow.
Place Attainable(const mWindow& child) {
    const auto coordinate = [](int v) { return std::clamp<int>(v, INT16_MIN, INT16_MAX); };
    const auto side = [](int v) { return std::clamp<int>(v, 0, INT16_MAX); };
    const auto& [position, size] = child.layoutRecord.wanted;
    return {{coordinate(position.x), coordinate(position.y)}, {side(size.w), side(size.h)}};
}

/// An item answers with a rectangle, and none is empty.
Place Attainable(const mWindowItem& item) {
    const auto& [position, size] = item.layoutRecord.wanted;
    return {position, {std::max(size.w, 1), std::max(size.h, 1)}};
}

/// Each step is recorded before it is taken: a handler may place the node, or size its owner anew.
template <typename Node>
void Apply(Node& node, const Walk<Node>& walk) {
    Place& given = node.layoutRecord.given;
    const mPoint position = given.position = Attainable(node).position;
    node.MoveTo(position);
    if (!walk.IsStillListed())
        return;
    const mSize size = Attainable(node).size;
    const mSize growth = size - std::exchange(given.size, size);
    node.SizeBy({growth.w, growth.h});
    // An item may have limits of its own.
    if (std::is_same_v<Node, mWindowItem> && walk.IsStillListed())
        given = PlaceOf(node);
}

template <typename Node>
void LayOut(mWindow& window, mList& list, const mSize& oldSize, const mSize& newSize) {
    for (Walk<Node> walk(window, list); Node* node = walk.Current(); walk.Advance()) {
        const Place now = PlaceOf(*node);
        node->layoutRecord.Follow(now, AnchorsOf(*node), oldSize, newSize);
        if (node->layoutRecord.wanted != now && Attainable(*node) != now)
            Apply(*node, walk);
    }
}

mSize UnpackSize(mMsgParam param) {
    return {mLowHalf(param), mHighHalf(param)};
}

void Resize(mStdWindow& window, const mSize& oldSize, const mSize& newSize) {
    const mWindowWatch watch(window);
    window.LayoutChildren(oldSize, newSize);
    if (watch.IsAlive())
        window.LayoutItems(oldSize, newSize);
}

void DrawItems(mStdWindow& window) {
    for (Walk<mWindowItem> walk(window, window.items); auto* item = walk.Current(); walk.Advance())
        item->Draw();
}

template <typename Node>
void AppendOnce(mList& list, Node* node) {
    if (list.Find(node) != nullptr)
        return;
    node->layoutRecord = {};
    list.Append(node);
}

} // namespace

int mStdWindow::ClassHandler(mWindow* window, mMessage* message) {
    auto& self = static_cast<mStdWindow&>(*window);
    switch (message->Ordinal()) {
    case mOrdinalOf(mWMGATVWIN):
        self.MarkActive(mLowHalf(message->mp1) != 0);
        break;
    case mOrdinalOf(mWMGMSEBUT1PRS):
        self.CaptureMouse();
        break;
    case mOrdinalOf(mWMGMSEBUT1RLS):
        self.ReleaseMouse();
        break;
    case mOrdinalOf(mWMGSETFOC):
        self.MarkFocused(mLowHalf(message->mp2) != 0);
        break;
    case mOrdinalOf(mWMGSIZWIN):
        Resize(self, UnpackSize(message->mp1), UnpackSize(message->mp2));
        break;
    case mOrdinalOf(mWMGVISUPD):
        DrawItems(self);
        break;
    default:
        break;
    }
    return 0;
}

void mStdWindow::LayoutChildren(const mSize& oldSize, const mSize& newSize) {
    LayOut<mWindow>(*this, children, oldSize, newSize);
}

void mStdWindow::LayoutItems(const mSize& oldSize, const mSize& newSize) {
    LayOut<mWindowItem>(*this, items, oldSize, newSize);
}

void mStdWindow::AddChild(mWindow* child) {
    AppendOnce(children, child);
}

void mStdWindow::RemoveChild(mWindow* child) {
    children.Remove(child);
}

void mStdWindow::AddItem(mWindowItem* item) {
    AppendOnce(items, item);
}

void mStdWindow::RemoveItem(mWindowItem* item) {
    items.Remove(item);
}
