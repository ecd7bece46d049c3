// The children and items of a top-level window, and the class handler that looks after them.

#include "kernel/windows/anchors.h"
#include "kernel/windows/std_window.h"
#include "kernel/windows/window_watch.h"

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

template <typename Node>
void LayOut(mWindow& window, mList& list, const mSize& oldSize, const mSize& newSize) {
    for (Walk<Node> walk(window, list); Node* node = walk.Current(); walk.Advance()) {
        const mRect from = node->GetRect();
        const mRect to = mAnchoredRect(from, AnchorsOf(*node), oldSize, newSize);
        if (to == from)
            continue;
        node->MoveTo({to.x1, to.y1});
        if (walk.IsStillListed())
            node->SizeBy(mVector(to.Width(), to.Height()) - mVector(from.Width(), from.Height()));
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

void AppendOnce(mList& list, mListNode* node) {
    if (list.Find(node) == nullptr)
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
