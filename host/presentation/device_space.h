#pragma once

// The drawing surface in the platform's types.

#include "host/presentation/drawing_surface.h"
#include "platform/types.h"

/// A whole number as a FIXED. It keeps its low 16 bits.
constexpr FIXED mToFixed(int value) {
    return value << 16;
}

/// The integer part, rounded down.
constexpr int mFromFixed(FIXED value) {
    return value >> 16;
}

/// Convert by the origin of the current window area. A RECTL carries inclusive corners here. Those
/// with an `out` return it.
POINTL* mPsPointToDevice(POINTL* out, const mPoint& point);
RECTL* mPsRectToDevice(RECTL* out, const mRect& rect);
mPoint mPsPointFromDevice(const POINTL& point);
mRect mPsRectFromDevice(const RECTL& rect);

/// Plain copies, which neither convert nor normalise.
void mPsPointFromPointl(mPoint& out, const POINTL& point);
void mPsPointlFromPoint(POINTL& out, const mPoint& point);
void mPsCopyPointl(POINTL& out, const POINTL& point);
void mPsRectFromRectl(mRect& out, const RECTL& rect);
void mPsRectlFromRect(RECTL& out, const mRect& rect);
void mPsCopyRectl(RECTL& out, const RECTL& rect);

/// The corners of a rectangle.
inline constexpr int mPSUPPERRIGHT = 4;
inline constexpr int mPSUPPERLEFT = 5;
inline constexpr int mPSLOWERRIGHT = 6;
inline constexpr int mPSLOWERLEFT = 7;

/// Both return one shared point, which the next call of either overwrites. An unknown corner leaves
/// it as it is.
POINTL* mPsRectCorner(const RECTL& rect, int corner);
POINTL* mPsPointl(int x, int y);

/// Sets the three default areas from rectangles as PM reports them, upper corners exclusive.
void mPsSetDefaultAreas(const RECTL& screen, const RECTL& window, const RECTL& update);
