#pragma once

#include <cstdint>

#include "platform/display/x11/connection.h"

namespace platform::x11 {

/// Tells when the window manager has read our requests, even those that it refuses in silence.
///
/// It reads them in order, and passes on what a window asks that is not mapped. So a fence is the
/// resizing of such a window, and has passed when that has the new size.
class Fence {
public:
    using Ticket = std::uint64_t;

    explicit Fence(Connection& connection);

    /// Puts a fence behind all requests so far.
    Ticket Post();
    Ticket Latest() const { return posted_; }
    bool HasPassed(Ticket ticket) const { return ticket <= passed_; }

    /// Whether the event is the passing of a fence.
    bool Take(const xcb_configure_notify_event_t& event);

    /// For when the window manager may have ended with a fence unread.
    void Repeat();

private:
    void SendNext();

    Connection& connection_;
    xcb_window_t window_;
    std::uint32_t width_ = 1;
    Ticket posted_ = 0;
    Ticket sent_ = 0;
    Ticket passed_ = 0;
};

} // namespace platform::x11
