#pragma once

// What tests need of the window layer beyond its calls.

#include "platform/display/display.h"

namespace platform {

/// Makes sessions from now on run on that display, which must outlive them; null goes back to X11.
void UseDisplay(Display* display);

/// The anchor block of the session that runs, or null.
HAB CurrentAnchor();

/// The handle by which the display knows the window or the one around it; null if there is none.
HWND DisplayWindowOf(HWND hwnd);

} // namespace platform
