#pragma once

// Invalid areas, their painting, and the way of finished pixels to the display.

#include "platform/win/window.h"

namespace platform {

/// Invalidates what shows of the window, for it and for all that are painted after it.
void InvalidateWindow(Window& window);

/// Invalidates the same area for every window: called before this one leaves its place.
void InvalidateBeneath(Window& window);

/// Invalidates an area of the surface for the windows that are painted after this one.
void InvalidateInFront(Window& window, const Region& area);

/// Repaints what a change uncovers and covers. The display does that for the desktop's children.
template <typename Change>
void Rearrange(Window& window, Change change) {
    InvalidateBeneath(window);
    change();
    if (!window.IsTopLevel())
        InvalidateWindow(window);
}

/// Paints what is invalid of the window, which may be the desktop, and of its descendants, each
/// once, and presents what is finished. Tells whether anything was invalid.
bool PaintTree(Window& root);

} // namespace platform
