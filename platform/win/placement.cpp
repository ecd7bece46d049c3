/*
 * Changes a window's place, parent or size state and keeps in step what depends on it: the
 * surface, the client, owned frames, invalid areas and messages. Nearly all of it runs through
 * SetPlace, which calls itself for the client and for owned frames. Nothing here settles, so
 * several changes can be made before the caller does.
 */
#include "platform/win/placement.h"

#include <algorithm>
#include <limits>

#include "platform/win/focus.h"
#include "platform/win/frame.h"
#include "platform/win/painting.h"
#include "platform/win/session.h"
#include "platform/win/settle.h"
#include "platform/win/tree.h"

namespace platform {
namespace {

// Messages carry positions and sizes in 16 bits.
constexpr std::int64_t kLeast = std::numeric_limits<SHORT>::min();
// Held in 64 bits so that MakePlace can clamp values wider than an int.
constexpr std::int64_t kMost = std::numeric_limits<SHORT>::max();

MPARAM SizeParam(const Box& box) {
    return MakeParam(box.Width(), box.Height());
}

// Only top-level windows have a surface to limit. The lower left corner stays: with a largest side
// of 4096, a width of 5000 at left 100 ends at 4196.
Box Limited(const Window& window, const Box& place) {
    if (!window.IsTopLevel())
        return place;
    const int side = TheSession().display->LargestSide();
    return {place.left, place.bottom, place.left + std::min(place.Width(), side),
            place.bottom + std::min(place.Height(), side)};
}

// The new surface has none of the old pixels, so the window must be invalidated as well.
void RenewBacking(Window& topLevel) {
    const Box inside = Inside(topLevel);
    topLevel.backing->surface = Surface(inside.Width(), inside.Height());
}

bool IsMaximized(const Window& window) {
    return window.frame && window.frame->maximized;
}

// Moves the owned frames among the owner's siblings by the same distance. Frames that these own
// follow in turn through SetPlace, which ends because WinSetOwner refuses circles of owners.
void MoveOwnedFrames(const Window& owner, int dx, int dy) {
    for (Window* sibling : owner.parent->children) {
        const bool follows = sibling->frame && !(sibling->frame->flags & FCF_NOMOVEWITHOWNER) &&
                             !IsMaximized(*sibling) && !IsMaximized(owner);
        const Box place = sibling->place.Translated(dx, dy);
        if (follows && sibling->owner == owner.handle)
            SetPlace(*sibling, MakePlace(place.left, place.bottom, place.Width(), place.Height()));
    }
}

void OnResized(Window& window, const Box& before) {
    if (window.IsTopLevel()) {
        RenewBacking(window);
        InvalidateWindow(window);
    }
    // A frame with a client gets no WM_SIZE of its own; the client hears of its own new size
    // through SetPlace.
    if (Window& client = RecipientOf(window); &client != &window)
        SetPlace(client, Inside(window));
    else
        Notify(window, WM_SIZE, SizeParam(before), SizeParam(window.place));
}

} // namespace

// MakePlace(40000, 10, -5, 100) gives left 32767, bottom 10, width 0 and height 100.
Box MakePlace(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height) {
    const auto position = [](std::int64_t v) {
        return static_cast<int>(std::clamp(v, kLeast, kMost));
    };
    const auto size = [&](std::int64_t v) { return std::max(position(v), 0); };
    return Box{0, 0, size(width), size(height)}.Translated(position(x), position(y));
}

void SetPlace(Window& window, const Box& place) {
    const Box before = window.place;
    const Box after = Limited(window, place);
    if (after == before)
        return;
    Rearrange(window, [&] { window.place = after; });
    const int dx = after.left - before.left;
    const int dy = after.bottom - before.bottom;
    if (dx != 0 || dy != 0)
        Notify(window, WM_MOVE);
    // Owned frames follow a pure move only. Pulling out the left edge changes both corner and
    // size, and leaves them where they are.
    if (SizeParam(after) != SizeParam(before))
        OnResized(window, before);
    else
        MoveOwnedFrames(window, dx, dy);
}

void Link(Window& window, Window& parent) {
    window.parent = &parent;
    parent.children.push_back(&window);
    if (window.IsTopLevel()) {
        // Must exist before SetPlace, which may renew its surface.
        window.backing = std::make_unique<Backing>();
        TheSession().display->Update(window.handle, {});
        // The limit comes first, lest a huge surface be made only to be thrown away.
        SetPlace(window, window.place);
        // Needed although SetPlace may do it too, since that returns early when the place is
        // within the limit.
        RenewBacking(window);
    }
    InvalidateWindow(window);
}

// The parent is cleared last, as the steps before it still need the tree.
void Unlink(Window& window) {
    DropFocus(window);
    InvalidateBeneath(window);
    if (window.IsTopLevel())
        TheSession().display->Remove(window.handle);
    window.backing.reset();
    std::erase(window.parent->children, &window);
    window.parent = nullptr;
}

void RecordSizeState(Window& frame, SizeState state) {
    Frame& data = *frame.frame;
    if (state == data.state)
        return;
    // Minimising leaves `maximized` as it is. So a frame that is maximised, minimised and
    // maximised again keeps the first restored place and does not record the maximised one.
    if (state == SizeState::Maximized && !data.maximized)
        data.restored = frame.place;
    if (state != SizeState::Minimized)
        data.maximized = state == SizeState::Maximized;
    Rearrange(frame, [&] { data.state = state; });
    Notify(frame, WM_MINMAXFRAME);
}

} // namespace platform
