/*
 * Translates between portable geometry and the platform's POINTL and RECTL. Conversions to and
 * from the device go by the current window origin, while the plain copies change nothing. At the
 * start of a bracket mPsSetDefaultAreas feeds PM's rectangles into the default areas.
 */
#include "host/presentation/device_space.h"

namespace {

constinit POINTL sharedPoint{};

// PM's right and top edges lie just outside the rectangle: 0 to 640 becomes 0 to 639. An empty
// rectangle gets a right edge of -1, which survives because mPsRectFromRectl does not normalise.
mRect Inclusive(const RECTL& reported) {
    mRect rect;
    mPsRectFromRectl(rect, {reported.xLeft, reported.yBottom, mWrapSub(reported.xRight, 1),
                            mWrapSub(reported.yTop, 1)});
    return rect;
}

} // namespace

RECTL* mPsRectToDevice(RECTL* out, const mRect& rect) {
    // Shifts a copy, so the caller's rectangle stays portable.
    mPsRectlFromRect(*out, mRect(rect) += mPsWindowOrigin(mPSCURRENT));
    return out;
}

mPoint mPsPointFromDevice(const POINTL& point) {
    return mPsConvertPoint({point.x, point.y}, mPSFROMDEVICE);
}

mRect mPsRectFromDevice(const RECTL& rect) {
    return mPsConvertRect({rect.xLeft, rect.yBottom, rect.xRight, rect.yTop}, mPSFROMDEVICE);
}

void mPsPointFromPointl(mPoint& out, const POINTL& point) {
    out = {point.x, point.y};
}

void mPsPointlFromPoint(POINTL& out, const mPoint& point) {
    out = {point.x, point.y};
}

void mPsCopyPointl(POINTL& out, const POINTL& point) {
    out = point;
}

void mPsRectFromRectl(mRect& out, const RECTL& rect) {
    out.x1 = rect.xLeft;
    out.y1 = rect.yBottom;
    out.x2 = rect.xRight;
    out.y2 = rect.yTop;
}

void mPsRectlFromRect(RECTL& out, const mRect& rect) {
    out = {rect.x1, rect.y1, rect.x2, rect.y2};
}

void mPsCopyRectl(RECTL& out, const RECTL& rect) {
    out = rect;
}

POINTL* mPsRectCorner(const RECTL& rect, int corner) {
    switch (corner) {
    case mPSUPPERRIGHT:
        return mPsPointl(rect.xRight, rect.yTop);
    case mPSUPPERLEFT:
        return mPsPointl(rect.xLeft, rect.yTop);
    case mPSLOWERRIGHT:
        return mPsPointl(rect.xRight, rect.yBottom);
    case mPSLOWERLEFT:
        return mPsPointl(rect.xLeft, rect.yBottom);
    default:
        return &sharedPoint;
    }
}

POINTL* mPsPointl(int x, int y) {
    // Overwrites the point of an earlier call; a caller who needs two corners must copy the first.
    sharedPoint = {x, y};
    return &sharedPoint;
}

void mPsSetDefaultAreas(const RECTL& screen, const RECTL& window, const RECTL& update) {
    mPsSetScreenDefault(Inclusive(screen));
    mPsSetWindowDefault(Inclusive(window));
    mPsSetClipDefault(Inclusive(update));
}
