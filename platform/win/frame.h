#pragma once

// Frames: their measures, their looks and their procedure.

#include "platform/display/display.h"
#include "platform/win/window.h"

namespace platform {

/// What the border and the title bar leave of a frame, in its own coordinates; all of any other
/// window.
Box Inside(const Window& window);

/// What its inside covers if the window has that place, and the other way round.
Box AreaWithin(const Window& window, const Box& place);
Box PlaceAround(const Window& window, const Box& area);

Decorations DecorationsOf(const Window& window);

MRESULT FrameProcedure(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

} // namespace platform
