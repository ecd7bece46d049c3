#pragma once

#include <optional>

#include "platform/display/x11/native_window.h"

namespace platform::x11 {

/// Which window gets the keys: as the program believes, and as the desktop has it.
class KeyboardFocus {
public:
    KeyboardFocus(Connection& connection, Fence& fence, NativeWindows& windows)
        : connection_(connection), fence_(fence), windows_(windows) {}

    /// Follows the windows, and tells whether that took a request. `settled` says that none is on
    /// its way that could move the focus.
    bool Update(bool settled);

    bool IsGranted() const;
    void Repeat();

    /// From now on, where the desktop puts the focus is news.
    void Finish();

    /// Whether the desktop has yet to read the last request.
    bool IsMoving() const { return !fence_.HasPassed(asked_); }

    void OnChange(xcb_window_t window, bool gained);

    /// What the program does not believe yet, but will from now on.
    std::optional<Event> NextChange();

private:
    enum class Wish { None, Take, GiveUp };

    void Ask();
    void GiveUp();
    bool CanTakeKeys(HWND window) const;

    Connection& connection_;
    Fence& fence_;
    NativeWindows& windows_;
    xcb_window_t sink_ = XCB_NONE;

    HWND believed_ = NULLHANDLE; // the active window, if it can take keys
    HWND holder_ = NULLHANDLE;   // the last active one, until it is reported to have lost them
    Wish wish_ = Wish::None;     // of the holder
    Fence::Ticket asked_ = 0;

    xcb_window_t actual_ = XCB_NONE;
};

} // namespace platform::x11
