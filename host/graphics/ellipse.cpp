/*
 * Draws an ellipse with GPI arcs around the centre of its bounds. Trace and Paint draw one full
 * arc and differ in the attributes and the control flag, while Frame joins two half turns in
 * opposite tones. The arc parameters hold the radii, so they are set before any arc.
 */
#include "host/graphics/arc_steps.h"
#include "host/graphics/shapes.h"
#include "host/graphics/steps.h"
#include "kernel/geometry/angle.h"

using namespace detail;

namespace {

void SetRadii(const mEllipse& ellipse) {
    // Halving rounds down, so widths of 6 and 7 both give 3.
    mPsSetArcParams(ellipse.bnds.Width() / 2, ellipse.bnds.Height() / 2);
}

void DrawFullArc(const mEllipse& ellipse, LONG control) {
    SetRadii(ellipse);
    MoveTo(ellipse.bnds.Center());
    GpiFullArc(mPsState.hps, control, FIXED_ONE);
}

void TraceHalf(const mPoint& center, int start, const mPen& pen) {
    // An unseen arc of no length lets the GPI itself find the start on its ellipse.
    mClrApplyPen(pen);
    GpiSetLineType(mPsState.hps, LINETYPE_INVISIBLE);
    ArcTo(center, {start, 0});
    // Applying the pen again ends the invisible line type before the half that shows.
    mClrApplyPen(pen);
    ArcTo(center, {start, mHALFTURN});
}

} // namespace

void mGpiTrace(const mEllipse& ellipse, const mPen& pen) {
    mClrApplyPen(pen);
    DrawFullArc(ellipse, DRO_OUTLINE);
}

void mGpiFrame(const mEllipse& ellipse, const mPen& pen) {
    const auto lit = ArcAngles::Between(mLITFROM, mLITTO);
    SetRadii(ellipse);
    TraceHalf(ellipse.bnds.Center(), lit.start, Swapped(pen));
    TraceHalf(ellipse.bnds.Center(), lit.End(), pen);
}

void mGpiPaint(const mEllipse& ellipse, const mBrush& brush) {
    mClrApplyBrush(brush);
    DrawFullArc(ellipse, DRO_FILL);
}
