#pragma once

// The gradient fill. It paints a shape in bands, each a dither of two neighbouring colours of the
// array, so it needs no more colours than the array holds.
//
// `colors` holds `ncolors` packed colours. `fineness` is the number of bands from one colour to the
// next, 1 to mFINEGRAD; any other value keeps that of the last call.

#include "kernel/geometry/bar.h"
#include "kernel/geometry/ellipse.h"
#include "kernel/geometry/fan.h"
#include "kernel/geometry/rect.h"
#include "kernel/geometry/wedge.h"

inline constexpr int mFINEGRAD = 4;

/// The colours follow each other toward `direction`; a value that is none draws nothing.
void mGpiGFill(const mRect& rect, int ncolors, const long* colors, int direction, int fineness);

/// The colours follow each other across the bar for mRIGHT and along it for mUP; mLEFT and mDOWN
/// do the same in reverse order. Any other value draws nothing.
void mGpiGFill(const mBar& bar, int ncolors, const long* colors, int direction, int fineness);

/// For mRIGHT and mUP the first colour is the outermost of an ellipse or a wedge and the innermost
/// of a fan. Any other value reverses the colours.
void mGpiGFill(const mEllipse& ellipse, int ncolors, const long* colors, int direction,
               int fineness);
void mGpiGFill(const mWedge& wedge, int ncolors, const long* colors, int direction, int fineness);
void mGpiGFill(const mFan& fan, int ncolors, const long* colors, int direction, int fineness);
