#include <algorithm>

#include "host/graphics/arc_steps.h"
#include "host/graphics/shapes.h"
#include "host/graphics/steps.h"
#include "kernel/geometry/angle.h"

using namespace detail;

namespace {

mArc ArcOf(const mFan& fan, int radius) {
    return {fan.org, radius, fan.a1, fan.a2};
}

bool HasEdges(const mFan& fan) {
    return mSweep(fan.a1, fan.a2) < mFULLTURN;
}

// The line type is invisible, so this draws nothing.
void MoveOntoCircle(const mPoint& center, int radius, int angle) {
    mPsSetArcParams(radius, radius);
    ArcTo(center, {angle, 0});
}

// The GPI's arcs run one way only, so no single path goes round a chunk. The chord of the outer
// arc splits it into two areas that can each be bounded.
void PaintChunk(const mFan& fan, const ArcAngles& chunk) {
    POINTL chordStart{};
    POINTL chordEnd{};
    MoveOntoCircle(fan.org, fan.r2, chunk.start);
    {
        const Area outsideChord;
        GpiQueryCurrentPosition(mPsState.hps, &chordStart);
        ArcTo(fan.org, chunk);
        GpiQueryCurrentPosition(mPsState.hps, &chordEnd);
    }
    MoveOntoCircle(fan.org, fan.r1, chunk.start);
    const Area insideChord;
    ArcTo(fan.org, chunk);
    GpiLine(mPsState.hps, &chordEnd);
    GpiLine(mPsState.hps, &chordStart);
}

} // namespace

void mGpiTrace(const mFan& fan, const mPen& pen) {
    const Figure figure;
    mGpiTrace(ArcOf(fan, fan.r1), pen);
    mGpiTrace(ArcOf(fan, fan.r2), pen);
    if (!HasEdges(fan))
        return;
    mGpiTrace(fan.StartEdge(), pen);
    mGpiTrace(fan.EndEdge(), pen);
}

void mGpiFrame(const mFan& fan, const mPen& pen) {
    const Figure figure;
    mGpiFrame(ArcOf(fan, fan.r2), pen);
    mGpiFrame(ArcOf(fan, fan.r1), Swapped(pen));
    if (!HasEdges(fan))
        return;
    mGpiTrace(fan.EndEdge(), EndEdgePen(fan.a2, pen));
    mGpiTrace(fan.StartEdge(), StartEdgePen(fan.a1, pen));
}

void mGpiPaint(const mFan& fan, const mBrush& brush) {
    const auto angles = ArcAngles::Between(fan.a1, fan.a2);
    const int step = fan.AngularStep();
    GpiSetLineType(mPsState.hps, LINETYPE_INVISIBLE);
    mClrApplyBrush(brush);
    for (int a = angles.start; a < angles.End(); a += step)
        PaintChunk(fan, {a, std::min(step, angles.End() - a)});
}
