/*
 * Draws upright rectangles. Trace and Paint each give GPI a single box between device corners,
 * while Frame builds its width from nested rings.
 */
#include "host/graphics/shapes.h"
#include "host/graphics/steps.h"

using namespace detail;

namespace {

void DrawBox(const mRect& rect, LONG control) {
    RECTL device;
    mPsRectToDevice(&device, rect);
    GpiMove(mPsState.hps, mPsRectCorner(device, mPSLOWERLEFT));
    GpiBox(mPsState.hps, control, mPsRectCorner(device, mPSUPPERRIGHT), 0, 0);
}

// The left and top come first, so the two corners where the tones meet end up in the first colour.
void FrameRing(const mRect& ring, const mPen& pen) {
    mClrSetColor(pen.color2);
    MoveTo({ring.x1, ring.y1});
    LineTo({ring.x1, ring.y2});
    LineTo({ring.x2, ring.y2});
    mClrSetColor(pen.color);
    LineTo({ring.x2, ring.y1});
    LineTo({ring.x1, ring.y1});
}

} // namespace

void mGpiTrace(const mRect& rect, const mPen& pen) {
    mClrApplyPen(pen);
    DrawBox(rect, DRO_OUTLINE);
}

void mGpiFrame(const mRect& rect, const mPen& pen) {
    mClrResetLine();
    mRect ring = rect;
    for (int i = 0; i < pen.width; ++i) {
        FrameRing(ring, pen);
        // For x from 0 to 9, a width of 3 gives rings at 0 to 9, 1 to 8 and 2 to 7.
        ring.Deflate(1);
    }
}

void mGpiPaint(const mRect& rect, const mBrush& brush) {
    mClrApplyBrush(brush);
    DrawBox(rect, DRO_FILL);
}
