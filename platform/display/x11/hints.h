#pragma once

// The properties by which a window tells the window manager what it wants (ICCCM and EWMH).

#include "platform/display/display.h"
#include "platform/display/x11/connection.h"

namespace platform::x11 {

/// The program, its process and the protocols that it answers.
void SetIdentity(Connection& connection, xcb_window_t window);

/// What is read only when the window is first mapped: its state, and whether it wants the focus.
void SetInitialState(Connection& connection, xcb_window_t window, const TopLevel& wanted);

void SetTitles(Connection& connection, xcb_window_t window, const TopLevel& wanted);

/// With `anyState` the window may be resized, minimised and maximised, whatever its buttons.
void SetSizeHints(Connection& connection, xcb_window_t window, const TopLevel& wanted,
                  bool anyState);
void SetDecorations(Connection& connection, xcb_window_t window, const Decorations& has,
                    bool anyState);

/// XCB_NONE is no owner.
void SetTransience(Connection& connection, xcb_window_t window, xcb_window_t owner);

} // namespace platform::x11
