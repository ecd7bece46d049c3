#include <algorithm>

#include "host/graphics/arc_steps.h"
#include "host/graphics/shapes.h"
#include "host/graphics/steps.h"
#include "kernel/geometry/angle.h"

using namespace detail;

void mGpiTrace(const mArc& arc, const mPen& pen) {
    mClrApplyPen(pen);
    const auto angles = ArcAngles::Between(arc.a1, arc.a2);
    mPsSetArcParams(arc.rad, arc.rad);
    MoveTo(arc.PointAtAngle(angles.start));
    ArcTo(arc.org, angles);
    // The GPI may round the end differently, and other outlines join ours at the kernel's point.
    LineTo(arc.PointAtAngle(angles.End()));
}

void mGpiFrame(const mArc& arc, const mPen& pen) {
    // The tone changes every half turn. The arc's first piece ends at the first change that does
    // not lie before its start.
    const auto angles = ArcAngles::Between(arc.a1, arc.a2);
    const int changesBefore = (angles.start - mLITFROM + mHALFTURN - 1) / mHALFTURN;
    int change = mLITFROM + changesBefore * mHALFTURN;
    mPen tone = SwappedIf(changesBefore % 2 != 0, pen);

    const Figure figure;
    for (int from = angles.start; from < angles.End(); change += mHALFTURN) {
        const int to = std::min(change, angles.End());
        mGpiTrace(mArc(arc.org, arc.rad, from, to), tone);
        tone.SwapColors();
        from = to;
    }
}

void mGpiRidgeFrame(const mArc& arc, const mPen& pen) {
    const Figure figure;
    mGpiFrame(arc, pen);
    mGpiFrame(mArc(arc.org, mWrapSub(arc.rad, pen.width), arc.a1, arc.a2), Swapped(pen));
}
