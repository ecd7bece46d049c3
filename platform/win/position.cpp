// The calls that set and tell where windows are.

#include <span>

#include "platform/win/focus.h"
#include "platform/win/painting.h"
#include "platform/win/placement.h"
#include "platform/win/session.h"
#include "platform/win/settle.h"
#include "platform/win/stacking.h"
#include "platform/win/tree.h"

using namespace platform;

namespace {

// Invalidates on both sides of the change, because only one of them finds the window visible: the
// first call when it is hidden, the second when it is shown. Rearrange would not do, as it leaves
// out top-level windows.
void SetShown(Window& window, bool shown) {
    if (window.shown == shown)
        return;
    InvalidateBeneath(window);
    window.shown = shown;
    InvalidateWindow(window);
    if (shown && window.IsTopLevel())
        StackShown(window);
    Notify(window, WM_SHOW, shown);
    if (!shown)
        DropFocus(window);
}

// What the desktop would do anyway is done at once, so that later calls can override it.
ULONG WithImplied(const Window& window, ULONG flags) {
    // Only a minimised window on the desktop is concerned, and only where the display activates
    // what it restores.
    const bool iconic =
        window.IsTopLevel() && window.shown && window.State() == SizeState::Minimized;
    if (!iconic || flags & (SWP_MINIMIZE | SWP_HIDE) || !TheSession().display->RestoringActivates())
        return flags;
    if (flags & (SWP_MAXIMIZE | SWP_RESTORE))
        return flags | SWP_ACTIVATE;
    // Activating implies restoring, to the state from before it was minimised: for a frame that
    // was maximised, SWP_ACTIVATE gains SWP_MAXIMIZE.
    if (flags & SWP_ACTIVATE)
        return flags | (window.frame->maximized ? SWP_MAXIMIZE : SWP_RESTORE);
    return flags;
}

// If several flags are set, minimising wins over maximising, and that over restoring.
void ApplySizeState(Window& frame, ULONG flags) {
    // Read now, because RecordSizeState changes it.
    const bool wasMaximized = frame.frame->maximized;
    if (flags & SWP_MINIMIZE) {
        RecordSizeState(frame, SizeState::Minimized);
        DropFocus(frame);
    } else if (flags & SWP_MAXIMIZE) {
        RecordSizeState(frame, SizeState::Maximized);
        // On the desktop this is a guess, which the display may have bettered already.
        if (!wasMaximized || !frame.IsTopLevel())
            SetPlace(frame, frame.parent->Bounds());
    } else if (flags & SWP_RESTORE) {
        // The place goes back while the frame still counts as maximised, so MoveOwnedFrames leaves
        // the owned frames alone. The branch above records first, to the same effect.
        if (wasMaximized)
            SetPlace(frame, frame.frame->restored);
        RecordSizeState(frame, SizeState::Normal);
    }
}

// Activation is for frames only, and wins over the other two flags. SWP_FOCUSDEACTIVATE works on
// any window.
void ApplyActivation(Window& window, ULONG flags) {
    if (window.frame && flags & SWP_ACTIVATE)
        Activate(window);
    else if ((window.frame && flags & SWP_DEACTIVATE) || flags & SWP_FOCUSDEACTIVATE)
        DropFocus(window);
}

// A frame that was minimised while maximised reports SWP_MINIMIZE alone, as it has one state at a
// time.
ULONG StateFlags(const Window& window) {
    const SizeState state = window.State();
    return (window.shown ? SWP_SHOW : SWP_HIDE) |
           (state == SizeState::Minimized ? SWP_MINIMIZE : 0) |
           (state == SizeState::Maximized ? SWP_MAXIMIZE : 0);
}

// Climbs from owner to owner, counting a window as owned by itself, and ends at a handle that is
// not found.
bool IsOwnedBy(HWND hwnd, HWND owner) {
    const Window* window = Windows().Peek(hwnd);
    return window && (hwnd == owner || IsOwnedBy(window->owner, owner));
}

} // namespace

// Applies the flags in a fixed order: stacking, place, size state, visibility, activation.
// Messages are settled once, at the end.
BOOL WinSetWindowPos(HWND hwnd, HWND behind, LONG x, LONG y, LONG cx, LONG cy, ULONG flags) {
    Window* window = Windows().Find(hwnd);
    if (!window)
        return false;
    flags = WithImplied(*window, flags);
    if (flags & SWP_ZORDER) {
        const HWND sibling = ResolveBehind(*window->parent, behind);
        // Nothing has changed yet, so the call fails as a whole.
        if (!sibling)
            return false;
        Restack(*window, sibling);
    }
    const Box old = window->place;
    // Without SWP_MOVE or SWP_SIZE the old values stand in, and SetPlace does nothing if neither
    // changes.
    const POINTL corner = flags & SWP_MOVE ? POINTL{x, y} : POINTL{old.left, old.bottom};
    const POINTL size = flags & SWP_SIZE ? POINTL{cx, cy} : POINTL{old.Width(), old.Height()};
    // Comes before the size state, so that a place given together with SWP_MAXIMIZE becomes the
    // one to restore to. With SWP_RESTORE on a maximised frame, the recorded place has the last
    // word.
    SetPlace(*window, MakePlace(corner.x, corner.y, size.x, size.y));
    if (window->frame)
        ApplySizeState(*window, flags);
    // SWP_SHOW wins if both are set.
    if (flags & (SWP_SHOW | SWP_HIDE))
        SetShown(*window, (flags & SWP_SHOW) != 0);
    ApplyActivation(*window, flags);
    return Settle();
}

BOOL WinQueryWindowPos(HWND hwnd, SWP* position) {
    if (!position)
        return Fail(ERR_BAD_ARGUMENT);
    *position = {};
    const Window* window = Windows().Find(hwnd);
    if (!window)
        return false;
    const Box& place = window->place;
    *position = {StateFlags(*window),
                 place.left,
                 place.bottom,
                 place.Width(),
                 place.Height(),
                 SiblingInFront(*window),
                 hwnd,
                 0,
                 0};
    return true;
}

// In the window's own coordinates, so the lower left corner is always 0, 0.
BOOL WinQueryWindowRect(HWND hwnd, RECTL* rect) {
    if (!rect)
        return Fail(ERR_BAD_ARGUMENT);
    const Window* window = FindWindowOrDesktop(hwnd);
    *rect = window ? RECTL{0, 0, window->place.Width(), window->place.Height()} : RECTL{};
    return window != nullptr;
}

BOOL WinMapWindowPoints(HWND from, HWND to, POINTL* points, LONG count) {
    const Window* source = FindWindowOrDesktop(from);
    const Window* target = FindWindowOrDesktop(to);
    if (!source || !target)
        return false;
    if (!points || count < 0)
        return Fail(ERR_BAD_ARGUMENT);
    // Goes by way of the desktop: from a window at 100, 50 to one at 30, 20, the point 5, 5
    // becomes 75, 35.
    const POINTL a = DesktopOrigin(*source);
    const POINTL b = DesktopOrigin(*target);
    for (POINTL& point : std::span(points, count)) {
        // Summed in 64 bits, as a point near the limits of LONG could overflow on the way to a
        // result that fits.
        point.x = static_cast<LONG>(std::int64_t{point.x} + a.x - b.x);
        point.y = static_cast<LONG>(std::int64_t{point.y} + a.y - b.y);
    }
    return true;
}

BOOL WinSetOwner(HWND hwnd, HWND owner) {
    Window* window = Windows().Find(hwnd);
    if (!window || (owner && !FindWindowOrDesktop(owner)))
        return false;
    // Refuses the window itself and whatever it owns, directly or not. A circle would keep
    // IsOwnedBy from ending.
    if (IsOwnedBy(owner, hwnd))
        return Fail(ERR_BAD_ARGUMENT);
    window->owner = owner;
    StackOverOwner(*window);
    return Settle();
}

BOOL WinSetParent(HWND hwnd, HWND parent, BOOL /*redraw*/) {
    Window* window = Windows().Find(hwnd);
    Window* newParent = FindWindowOrDesktop(parent);
    if (!window || !newParent)
        return false;
    // A window put into itself or a descendant would cut that branch off from the desktop and make
    // the tree a circle.
    if (IsWithin(newParent, *window))
        return Fail(ERR_BAD_ARGUMENT);
    // Destroy is emptying a dying window from the leaves up, so its branch must neither move nor
    // gain children.
    if (window->dying || newParent->dying)
        return Fail(ERR_BAD_STATE);
    // The place keeps its numbers, which now count from the new parent. The window loses the focus
    // and comes in front of its new siblings, and a move to or from the desktop makes or drops its
    // backing.
    Unlink(*window);
    Link(*window, *newParent);
    return Settle();
}
