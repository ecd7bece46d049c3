#pragma once

// Where portable coordinates land. There are three areas, the screen, the window and the clip area,
// each in a default and a current set. Portable coordinates count from the origin of the current
// window area, which is the window's lower left corner until mPsSetWindowArea moves it.

#include "kernel/geometry/line.h"
#include "kernel/geometry/rect.h"
#include "kernel/geometry/vector.h"

/// Which set a query asks. Any value but mPSCURRENT means the default set.
inline constexpr int mPSDEFAULT = 1;
inline constexpr int mPSCURRENT = 2;

/// Which way a conversion goes. Any value but mPSFROMDEVICE means to the device.
inline constexpr int mPSFROMDEVICE = 3;
inline constexpr int mPSTODEVICE = 4;

/// The screen and window rectangles lie at the origin. The default clip rectangle is in the
/// window's device coordinates and the current one in portable coordinates; in a paint message both
/// begin as the part to be repainted.
mPoint mPsScreenOrigin(int which);
mPoint mPsWindowOrigin(int which);
mPoint mPsClipOrigin(int which);
mSize mPsScreenSize(int which);
mSize mPsWindowSize(int which);
mSize mPsClipSize(int which);
mRect mPsScreenRect(int which);
mRect mPsWindowRect(int which);
mRect mPsClipRect(int which);

/// Each sets an area of the default set.
void mPsSetScreenDefault(const mRect& rect);
void mPsSetWindowDefault(const mRect& rect);
void mPsSetClipDefault(const mRect& rect);

/// Makes the default set current. The clipping of the presentation space is not touched.
void mPsResetAreas();

/// Makes a part of the window, given in device coordinates, the place to draw: its lower left
/// corner becomes portable (0, 0), and drawing is clipped to it unless the clip area already has
/// just that portable rectangle and no region confines the drawing elsewhere.
void mPsSetWindowArea(const mPoint& origin, const mSize& size);
void mPsSetWindowArea(const mRect& rect);

/// Clips drawing to a portable rectangle, in place of the one before, until the end of the bracket.
void mPsSetClipArea(const mPoint& origin, const mSize& size);
void mPsSetClipArea(const mRect& rect);

/// Shift by the origin of the current window area.
mPoint mPsConvertPoint(const mPoint& point, int direction);
mRect mPsConvertRect(const mRect& rect, int direction);
mLine mPsConvertLine(const mLine& line, int direction);

/// Displacements and angles are the same on both sides.
inline mVector mPsVectorToDevice(const mVector& vector, int /*direction*/) {
    return vector;
}

constexpr int mPsAngleToDevice(int angle, int /*direction*/) {
    return angle;
}
