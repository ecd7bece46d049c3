#pragma once

// The focus. The frames around the window that has it are the active ones. The caller settles.

#include "platform/win/window.h"

namespace platform {

/// Whether the window, or one within it, has the focus.
bool HoldsFocus(const Window& window);

/// The nearest frame that is the window or holds it, or else its window of the desktop.
Window& FrameAround(Window& window);

/// Gives the focus to the window that had it last in this frame, or else to the client.
void Activate(Window& frame);

/// If the window holds the focus, hands it to the parent; the desktop does not take it. A client
/// and its frame count as one.
void DropFocus(Window& window);

} // namespace platform
