#include "platform/display/x11/keyboard_focus.h"

#include <utility>

#include "platform/display/x11/requests.h"

namespace platform::x11 {

bool KeyboardFocus::Update(bool settled) {
    HWND active = NULLHANDLE;
    for (const auto& [handle, window] : windows_) {
        if (window.Believed().active)
            active = holder_ = handle;
    }
    const HWND before = std::exchange(believed_, CanTakeKeys(active) ? active : NULLHANDLE);
    if (believed_ == before)
        return false;
    // When a window goes off the screen, the desktop finds another for the keys.
    if (believed_)
        wish_ = Wish::Take;
    else
        wish_ = !active && CanTakeKeys(before) ? Wish::GiveUp : Wish::None;
    if (wish_ == Wish::None || (settled && IsGranted())) {
        Finish();
        return false;
    }
    Ask();
    return true;
}

bool KeyboardFocus::IsGranted() const {
    if (wish_ == Wish::None || !CanTakeKeys(holder_))
        return true;
    const xcb_window_t window = IdOf(windows_, holder_);
    if (wish_ == Wish::Take)
        return actual_ == window;
    return actual_ != window && connection_.QueryActiveWindow() != window;
}

void KeyboardFocus::Repeat() {
    if (IsGranted())
        return;
    if (NativeWindow& window = windows_.at(holder_); wish_ == Wish::Take && !window.Seen().managed)
        connection_.SetInputFocus(window.Id());
    Ask();
}

// A desktop that goes on showing the window as focused has refused, and the keys must go there.
void KeyboardFocus::Finish() {
    if (wish_ == Wish::GiveUp && !IsGranted()) {
        actual_ = IdOf(windows_, holder_);
        connection_.SetInputFocus(actual_);
    }
    wish_ = Wish::None;
}

void KeyboardFocus::OnChange(xcb_window_t window, bool gained) {
    if (gained || window == actual_)
        actual_ = gained ? window : XCB_NONE;
}

std::optional<Event> KeyboardFocus::NextChange() {
    const NativeWindow* focused = FindById(windows_, actual_);
    const HWND holder = focused ? focused->Handle() : NULLHANDLE;
    if (focused ? focused->Believed().active : !holder_)
        return std::nullopt;
    const FocusEvent event{focused ? holder : holder_, focused != nullptr};
    believed_ = holder_ = holder;
    return event;
}

// A request that is dated before the last move of the focus may be ignored. That guards other
// programs' keys, and is of no use while they are ours.
void KeyboardFocus::Ask() {
    const xcb_window_t window = IdOf(windows_, holder_);
    if (wish_ == Wish::Take)
        RequestFocus(connection_, window, actual_ ? XCB_CURRENT_TIME : connection_.userTime);
    else if (actual_ == window)
        GiveUp();
    asked_ = fence_.Post();
}

// There is no request for this. The keys go to a window that nobody sees: with the focus nowhere
// the desktop's own keys would be dead too.
void KeyboardFocus::GiveUp() {
    if (sink_ == XCB_NONE) {
        sink_ = connection_.NewHelperWindow(XCB_CW_OVERRIDE_REDIRECT, true);
        xcb_map_window(connection_.Xcb(), sink_);
    }
    connection_.SetInputFocus(sink_);
    connection_.userTime = XCB_CURRENT_TIME;
}

bool KeyboardFocus::CanTakeKeys(HWND window) const {
    return IdOf(windows_, window) != XCB_NONE && !windows_.at(window).Believed().IsMinimized();
}

} // namespace platform::x11
