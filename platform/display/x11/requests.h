#pragma once

// What may be asked of the window manager for a mapped window (ICCCM and EWMH). It may do it late,
// or not at all.

#include "platform/display/x11/connection.h"

namespace platform::x11 {

void RequestArea(Connection& connection, xcb_window_t window, const Box& area);
void RequestMinimized(Connection& connection, xcb_window_t window, bool minimized);
void RequestMaximized(Connection& connection, xcb_window_t window, bool maximized);
void RequestTaskbar(Connection& connection, xcb_window_t window, bool listed);

/// `time` is that of the user's action which led to it.
void RequestFocus(Connection& connection, xcb_window_t window, xcb_timestamp_t time);

/// Above or below the sibling, or for XCB_NONE above or below all.
void RequestStacking(Connection& connection, xcb_window_t window, xcb_stack_mode_t mode,
                     xcb_window_t sibling);

} // namespace platform::x11
