#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

#include "platform/raster/box.h"

namespace platform::x11 {

/// The one depth that is supported: that of a surface.
inline constexpr int kDepth = 24;

/// The format of a property that is made of numbers or atoms.
inline constexpr int kWordFormat = 32;

/// The nearest that X can express.
constexpr std::int16_t Coordinate(int value) {
    return static_cast<std::int16_t>(std::clamp<int>(value, INT16_MIN, INT16_MAX));
}

/// The kind of an event, whether the server or a client sent it.
constexpr int CodeOf(const xcb_generic_event_t& event) {
    constexpr int kSentByClient = 0x80;
    return event.response_type & ~kSentByClient;
}

template <typename XEvent>
const XEvent& As(const xcb_generic_event_t& event) {
    return reinterpret_cast<const XEvent&>(event);
}

struct Free {
    void operator()(void* memory) const { std::free(memory); }
};

/// A reply or an event, which XCB leaves to the caller to free. Null if the request failed.
template <typename T>
using Reply = std::unique_ptr<T, Free>;

/// The atoms that the EWMH library does not hold.
struct Atoms {
    xcb_atom_t deleteWindow;
    xcb_atom_t state;
    xcb_atom_t changeState;
    xcb_atom_t motifHints;
};

/// The connection to the X server, and what stays the same while it lasts.
class Connection {
public:
    /// Takes three round trips. Gives null, and ERR_NO_DISPLAY or ERR_UNSUPPORTED_DISPLAY.
    static std::unique_ptr<Connection> Open();

    Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    xcb_connection_t* Xcb() const { return xcb_; }
    xcb_ewmh_connection_t* Ewmh() { return &ewmh_; }
    const Atoms& OwnAtoms() const { return atoms_; }
    int ScreenNumber() const { return screenNumber_; }
    xcb_window_t Root() const { return screen_->root; }
    bool IsLost() const { return xcb_connection_has_error(xcb_) != 0; }

    /// The primary monitor. Our coordinates count upward from its lower left corner, and X's
    /// downward from the upper left of the root window, which spans all monitors.
    Box Screen() const { return FromRoot(monitor_); }
    Box FromRoot(const xcb_rectangle_t& rectangle) const;
    xcb_rectangle_t ToRoot(const Box& box) const;

    /// The most data that one request to put an image may carry.
    std::size_t MaxImageBytes() const { return maxImageBytes_; }

    /// The code of all events of the keyboard extension.
    int KeyboardEventCode() const { return keyboardEventCode_; }

    /// Each takes a round trip. The active window is the one that the desktop shows as focused.
    Reply<xcb_query_pointer_reply_t> QueryPointer() const;
    xcb_window_t QueryActiveWindow();

    /// An unmapped window off the screen that has one attribute set.
    xcb_window_t NewHelperWindow(xcb_cw_t attribute, std::uint32_t value);

    /// Takes the focus without asking.
    void SetInputFocus(xcb_window_t window);

    /// Sends an event to the root window, where the window manager listens.
    template <typename XEvent>
    void TellWindowManager(const XEvent& event) {
        SendToRoot(&event, sizeof event);
    }

    /// The server's time of the last key or button, by which window managers judge a request for
    /// the focus.
    xcb_timestamp_t userTime = XCB_CURRENT_TIME;

private:
    bool ChooseScreen();
    bool InternAtoms();
    bool StartKeyboardExtension();
    void ChooseMonitor();
    void SendToRoot(const void* event, std::size_t size);

    int screenNumber_ = 0;
    xcb_connection_t* xcb_;
    const xcb_screen_t* screen_ = nullptr;
    xcb_rectangle_t monitor_{};
    xcb_ewmh_connection_t ewmh_{};
    bool hasEwmh_ = false;
    Atoms atoms_{};
    std::size_t maxImageBytes_ = 0;
    int keyboardEventCode_ = 0;
};

} // namespace platform::x11
