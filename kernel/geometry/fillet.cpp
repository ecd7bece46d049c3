/*
 * Finds the arc's centre where the normals at the two leg ends meet, and takes the radius from the
 * first end alone.
 */
#include "kernel/geometry/fillet.h"

#include <algorithm>

namespace {

// Long enough that rounding its components hardly turns a normal.
constexpr int kNormalLength = 1000;

} // namespace

mArc mFillet::DeriveArc(const mPoint& first, const mPoint& corner, const mPoint& second) {
    const mLine firstNormal(first, first + mNormalVector(first, corner, kNormalLength));
    const mLine secondNormal(second, second + mNormalVector(corner, second, kNormalLength));
    const mPoint center = mIntersection(firstNormal, secondNormal);
    const int radius = mDistance(center, first);
    const auto [low, high] = std::minmax({mAngle(center, first), mAngle(center, second)});
    // Angles 100 and 3500 lie 3400 apart, so the arc runs from 3500 through zero to 100, a sweep
    // of 200.
    if (high - low > mHALFTURN)
        return {center, radius, high, low};
    return {center, radius, low, high};
}
