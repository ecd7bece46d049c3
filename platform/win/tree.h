#pragma once

// Questions about the window tree. None of them changes it.

#include <vector>

#include "platform/win/window.h"

namespace platform {

/// Whether `window` is `outer` or lies within it. Null lies nowhere.
bool IsWithin(const Window* window, const Window& outer);

/// The desktop's child that is the window or holds it.
Window& TopLevelOf(Window& window);

/// A frame's client, or else the window itself: the one that gets the messages meant for it.
Window& RecipientOf(Window& window);

/// Whether the window and all around it are shown. A minimised frame within a window is not.
bool IsShowing(const Window& window);

/// Whether it is showing, and its window of the desktop is not minimised.
bool IsOnScreen(Window& window);

/// The window and its descendants as far as they show, in the order of painting.
std::vector<Window*> PaintOrder(Window& window);

/// The foremost of the window's descendants at a point of the surface, or else the window.
Window& WindowAt(Window& window, POINTL point);

/// The window's (0, 0) on the desktop, and on its backing surface.
POINTL DesktopOrigin(const Window& window);
POINTL SurfaceOrigin(const Window& window);

/// The pixels of the backing surface that the window may draw on.
Region VisibleRegion(const Window& window);

} // namespace platform
