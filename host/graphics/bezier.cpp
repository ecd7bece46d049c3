/*
 * Approximates a curve by straight segments, at most mBezier::kResolution of them, and passes each
 * one to the Trace or Frame operation for two points.
 */
#include <algorithm>

#include "host/graphics/shapes.h"
#include "host/graphics/steps.h"

namespace {

using SegmentOperation = void (*)(const mPoint&, const mPoint&, const mPen&);

void DrawChain(const mBezier& curve, const mPen& pen, SegmentOperation draw) {
    const int count = std::min(curve.SegmentCount(), mBezier::kResolution);
    mPoint from = curve.PointAtFraction(0, count);
    for (int i = 1; i <= count; ++i) {
        const mPoint to = curve.PointAtFraction(i, count);
        draw(from, to, pen);
        // Each segment starts on the very point where the last one ended, so rounding cannot break
        // the chain.
        from = to;
    }
}

} // namespace

void mGpiTrace(const mBezier& curve, const mPen& pen) {
    const detail::Figure figure;
    DrawChain(curve, pen, mGpiTrace);
}

void mGpiFrame(const mBezier& curve, const mPen& pen) {
    DrawChain(curve, pen, mGpiFrame);
}
