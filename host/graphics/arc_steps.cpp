/*
 * Turns kernel angles into the start and sweep that GpiPartialArc takes, and picks the pens for
 * the straight edges of a sector.
 */
#include "host/graphics/arc_steps.h"

#include "host/graphics/steps.h"
#include "kernel/geometry/angle.h"

namespace detail {
namespace {

constexpr FIXED FixedDegrees(int angle) {
    // Whole degrees and the remainder are converted apart: 455 gives 45 and 5 * 65536 / 10 =
    // 32768, together 45.5 degrees.
    return mToFixed(angle / mDEGREE) + angle % mDEGREE * FIXED_ONE / mDEGREE;
}

// The edge at the start of a sector faces a quarter turn clockwise of its angle.
constexpr int kLitStartFrom = mLITFROM + mQUARTERTURN;
constexpr int kLitStartTo = mLITTO + mQUARTERTURN;

} // namespace

ArcAngles ArcAngles::Between(int a1, int a2) {
    const int from = mPsAngleToDevice(a1, mPSTODEVICE);
    const int to = mPsAngleToDevice(a2, mPSTODEVICE);
    const int start = mFoldAngle(from);
    const int rest = mFoldAngle(mFoldAngle(to) - start);
    // Device angles of 0 and 9000 leave a rest of 1800 and so a sweep of 3600 + 1800. Without the
    // test for a full turn, 0 to 3600 would have no sweep at all.
    return {start, mWide(to) - from >= mFULLTURN ? mFULLTURN + rest : rest};
}

void ArcTo(const mPoint& center, const ArcAngles& angles) {
    POINTL device;
    GpiPartialArc(mPsState.hps, mPsPointToDevice(&device, center), FIXED_ONE,
                  FixedDegrees(angles.start), FixedDegrees(angles.sweep));
}

mPen StartEdgePen(int a1, const mPen& pen) {
    return SwappedIf(kLitStartFrom < a1 && a1 < kLitStartTo, pen);
}

mPen EndEdgePen(int a2, const mPen& pen) {
    return SwappedIf(a2 < kLitStartFrom || kLitStartTo < a2, pen);
}

} // namespace detail
