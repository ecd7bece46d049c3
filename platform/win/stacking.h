#pragma once

// The z-order. On the desktop, an owned window stays in front of its owner. The caller settles.

#include "platform/win/window.h"

namespace platform {

/// Moves the window in the z-order. `behind` is a sibling, HWND_TOP or HWND_BOTTOM.
void Restack(Window& window, HWND behind);

/// Moves a window that has a new owner in front of that, if it must be and is not.
void StackOverOwner(Window& window);

/// For a window of the desktop that has just been shown, and so comes up in front of all: puts it
/// back where it was told to be, and its owned windows over it.
void StackShown(Window& window);

/// The sibling just in front, or HWND_TOP.
HWND SiblingInFront(const Window& window);

/// The place in the z-order among the children of `parent` that a caller's `behind` stands for, or
/// null and an error code.
HWND ResolveBehind(const Window& parent, HWND behind);

} // namespace platform
