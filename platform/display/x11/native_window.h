#pragma once

#include <deque>
#include <map>

#include "platform/display/display.h"
#include "platform/display/x11/connection.h"

namespace platform::x11 {

/// A window of the desktop on the X server.
///
/// The X window exists only while it is shown. That way every showing is a first one, and none has
/// to wait for the window manager to be done with the withdrawal before it.
class NativeWindow {
public:
    NativeWindow(Connection& connection, HWND handle) : connection_(connection), handle_(handle) {}
    NativeWindow(const NativeWindow&) = delete;
    NativeWindow& operator=(const NativeWindow&) = delete;
    ~NativeWindow() { Destroy(); }

    HWND Handle() const { return handle_; }

    /// XCB_NONE while the window is hidden.
    xcb_window_t Id() const { return id_; }

    int Height() const { return state_.area.Height(); }

    void Update(const TopLevel& wanted, xcb_window_t owner);

    /// Puts the window above or below the sibling, or for XCB_NONE above or below all.
    void Restack(xcb_stack_mode_t mode, xcb_window_t sibling);

    void Present(const Surface& surface, const Box& box);

    /// Asks the server where the window is and in what state, and reports what has changed.
    /// `sequence` is that of the event which gave cause to look.
    void Observe(std::uint32_t sequence, std::deque<Event>& events);

    /// What the window layer is being told, so that it is not asked of the server in return.
    void Reflect(const PlaceEvent& event) { state_.area = event.area; }
    void Reflect(const SizeStateEvent& event) { state_.state = event.state; }

    void SetMapped() { mapped_ = true; }
    void SetFocused(bool focused) { focused_ = focused; }

private:
    void Create();
    void Destroy();
    bool CanShow();
    void Change(const TopLevel& before);
    void ChangeSizeState(SizeState before);
    void ChangeNetState(bool on, xcb_atom_t first, xcb_atom_t second = XCB_ATOM_NONE);
    void RequestFocus();
    void Configure();
    xcb_rectangle_t Geometry() const;
    SizeState ReadSizeState(xcb_get_property_cookie_t cookie);

    Connection& connection_;
    HWND handle_;
    xcb_window_t id_ = XCB_NONE;
    xcb_gcontext_t gc_ = XCB_NONE;
    xcb_window_t owner_ = XCB_NONE;
    TopLevel state_;
    SizeState observedState_ = SizeState::Normal;
    std::uint32_t lastConfigure_ = 0;
    bool mapped_ = false; // has been so at least once, so the window manager has placed it
    bool focused_ = false;
    bool startsAtBottom_ = false;
};

using NativeWindows = std::map<HWND, NativeWindow>;

} // namespace platform::x11
