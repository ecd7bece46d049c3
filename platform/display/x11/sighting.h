#pragma once

#include <optional>

#include "platform/display/x11/connection.h"

namespace platform::x11 {

/// What the desktop has made of a window, as of one moment.
struct Sighting {
    std::uint32_t sequence = 0; ///< events before this one are accounted for
    bool managed = false;       ///< there is a window manager
    bool arrived = false;       ///< it has been put on the screen, or put away
    bool onScreen = false;
    bool minimized = false;
    bool maximized = false;
    std::optional<Box> area; ///< none while it is minimised, rolled up or in an animation
};

/// Asks the server, in one round trip. Events will not do: what they say may be stale, relative to
/// the frame, or made up. `frame` is the window's parent.
Sighting Look(Connection& connection, xcb_window_t window, xcb_window_t frame);

/// Whether `front`, with whatever has been put round it, is stacked above `back`.
bool IsAbove(Connection& connection, xcb_window_t front, xcb_window_t back);

/// Whether a change of that property of a window calls for another look.
bool IsLookedAt(Connection& connection, xcb_atom_t property);

} // namespace platform::x11
