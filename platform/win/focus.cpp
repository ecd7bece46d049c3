/*
 * Decides which window has the focus and tells those concerned. Each change goes through
 * MoveFocus, while Activate and DropFocus only choose the window that receives it. Each frame
 * remembers its last focus window, which lets Activate return to it.
 */
#include "platform/win/focus.h"

#include "platform/win/session.h"
#include "platform/win/settle.h"
#include "platform/win/tree.h"

namespace platform {
namespace {

Window* Focus() {
    return Windows().Peek(TheSession().focus);
}

// Tells the frames around `window` that are not also around `other`.
void NotifyFrames(Window* window, const Window* other, bool active) {
    for (; window && !IsWithin(other, *window); window = window->parent) {
        if (window->frame)
            Notify(*window, WM_ACTIVATE, active, window->handle);
    }
}

void MoveFocus(Window* to) {
    Window* from = Focus();
    if (from == to)
        return;
    const HWND gainer = to ? to->handle : NULLHANDLE;
    // Stored before any notice is made, so the session already agrees with what the notices say.
    // The loser's side is told before the gainer's.
    const HWND loser = std::exchange(TheSession().focus, gainer);
    if (from)
        Notify(*from, WM_SETFOCUS, gainer, false);
    NotifyFrames(from, to, false);
    NotifyFrames(to, from, true);
    if (to) {
        FrameAround(*to).lastFocus = gainer;
        Notify(*to, WM_SETFOCUS, loser, true);
    }
}

} // namespace

bool HoldsFocus(const Window& window) {
    return IsWithin(Focus(), window);
}

Window& FrameAround(Window& window) {
    return window.frame || window.IsTopLevel() ? window : FrameAround(*window.parent);
}

void Activate(Window& frame) {
    Window* last = Windows().Peek(frame.lastFocus);
    // The handle may be stale or its window moved elsewhere, so IsWithin has to come before *last
    // is read. A window that has the focus now keeps it even when it is not showing.
    const bool usable = IsWithin(last, frame) && (IsShowing(*last) || last == Focus());
    MoveFocus(usable ? last : &RecipientOf(frame));
}

void DropFocus(Window& window) {
    if (!HoldsFocus(window))
        return;
    Window& heir = RecipientOf(*window.parent);
    // For a client, the parent's recipient is the client itself. Handing over would change
    // nothing, so the search goes on from the frame.
    if (&heir == &window)
        DropFocus(*window.parent);
    else
        MoveFocus(heir.IsDesktop() ? nullptr : &heir);
}

} // namespace platform

using namespace platform;

BOOL WinFocusChange(HWND desktop, HWND hwnd, ULONG /*flags*/) {
    Window* window = CheckDesktop(desktop) ? Windows().Find(hwnd) : nullptr;
    if (!window)
        return false;
    MoveFocus(&RecipientOf(*window));
    return Settle();
}
