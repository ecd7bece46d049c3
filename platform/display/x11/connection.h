#pragma once

#include <cstdlib>
#include <memory>

#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

#include "platform/raster/box.h"

namespace platform::x11 {

/// The one depth that is supported: that of a surface.
inline constexpr int kDepth = 24;

struct Free {
    void operator()(void* memory) const { std::free(memory); }
};

/// A reply or an event, which XCB leaves to the caller to free. Null if the request failed.
template <typename T>
using Reply = std::unique_ptr<T, Free>;

/// The atoms that the EWMH library does not hold.
struct Atoms {
    xcb_atom_t deleteWindow;
    xcb_atom_t changeState;
    xcb_atom_t motifHints;
};

/// The connection to the X server, and what stays the same while it lasts.
class Connection {
public:
    /// Takes two round trips. Gives null, and ERR_NO_DISPLAY or ERR_UNSUPPORTED_DISPLAY.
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
    Box Screen() const { return {0, 0, screen_->width_in_pixels, screen_->height_in_pixels}; }
    bool IsLost() const { return xcb_connection_has_error(xcb_) != 0; }

    /// The most data that one request to put an image may carry.
    std::size_t MaxImageBytes() const { return maxImageBytes_; }

    /// The code of all events of the keyboard extension.
    int KeyboardEventCode() const { return keyboardEventCode_; }

    /// Takes a round trip.
    Reply<xcb_query_pointer_reply_t> QueryPointer() const;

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
    void SendToRoot(const void* event, std::size_t size);

    int screenNumber_ = 0;
    xcb_connection_t* xcb_;
    const xcb_screen_t* screen_ = nullptr;
    xcb_ewmh_connection_t ewmh_{};
    bool hasEwmh_ = false;
    Atoms atoms_{};
    std::size_t maxImageBytes_ = 0;
    int keyboardEventCode_ = 0;
};

} // namespace platform::x11
