#pragma once

// A call changes the tree in one go, during which no window procedure runs, and then settles.

#include "platform/win/window.h"

namespace platform {

/// Notes a message for the window, or for a frame's client, which Settle sends.
void Notify(Window& window, ULONG msg, MPARAM mp1 = 0, MPARAM mp2 = 0);

/// Brings the presentation spaces and the display up to date, then sends the noted messages. A
/// change that a procedure makes meanwhile first sends those that are left, so they always arrive
/// in the order of the changes. Gives true, so that a call can return it.
bool Settle();

/// Calls the procedure of the window if that still exists. It is no error if it does not.
MRESULT Send(HWND hwnd, ULONG msg, MPARAM mp1 = 0, MPARAM mp2 = 0);

} // namespace platform
