/*
 * Evaluates the curve as a weighted sum of its four control points, with weights interpolated
 * between the steps of the Bernstein functions. Length and Bounds walk the same kind of chain of
 * straight segments through such points, so both approximate the curve, and SegmentCount sets how
 * fine the chain is by default.
 */
#include "kernel/geometry/bezier.h"

#include <array>
#include <cstdint>

#include "kernel/foundation/int_math.h"
#include "kernel/foundation/wide_math.h"
#include "kernel/geometry/bernstein.h"

namespace {

constexpr int kSubsteps = mBezier::kResolution / mBERNSTEINSTEPS;
constexpr int kSegmentLength = 50;
constexpr int kLeastSegments = 4;

/// One weight at t / kResolution, interpolated between its two nearest steps.
int mBernsteinAt(int (*weight)(int), int t) {
    const int k = t / kSubsteps;
    const int rest = t % kSubsteps;
    // The exact case also keeps t = kResolution from asking for a weight past the last step.
    return rest == 0 ? weight(k) : weight(k) + mMulDiv(weight(k + 1) - weight(k), rest, kSubsteps);
}

std::array<int, mBezier::kPointCount> mBernsteinWeights(int n, int d) {
    const int t = std::clamp(mMulDivTrunc(mBezier::kResolution, n, d), 0, mBezier::kResolution);
    return {mBernsteinAt(mBernstein0, t), mBernsteinAt(mBernstein1, t),
            mBernsteinAt(mBernstein2, t), mBernsteinAt(mBernstein3, t)};
}

/// Calls visit(from, to) for each segment of a chain of n along the curve.
template <class Visit>
void ForEachSegment(const mBezier& curve, int n, Visit visit) {
    // A count of zero or less visits nothing, so Length gives 0 for a negative n.
    const int count = std::min(n, mBezier::kResolution);
    mPoint from = curve.pts[0];
    for (int i = 1; i <= count; ++i) {
        const mPoint to = curve.PointAtFraction(i, count);
        visit(from, to);
        from = to;
    }
}

} // namespace

mPoint mBezier::PointAtFraction(int n, int d) const {
    const auto weights = mBernsteinWeights(n, d);
    std::int64_t x = 0;
    std::int64_t y = 0;
    for (int i = 0; i < kPointCount; ++i) {
        x += mWide(weights[i]) * pts[i].x;
        y += mWide(weights[i]) * pts[i].y;
    }
    // Dividing once after the sum rounds each coordinate a single time, not once per weight.
    return {detail::RoundedQuotient<std::int64_t>(x, mBERNSTEINONE),
            detail::RoundedQuotient<std::int64_t>(y, mBERNSTEINONE)};
}

int mBezier::SegmentCount() const {
    std::int64_t length = 0;
    for (int i = 1; i < kPointCount; ++i)
        length += mDistance(pts[i - 1], pts[i]);
    // The control polygon is never shorter than the curve; three legs of 100 give 300 / 50 + 4 =
    // 10 segments.
    return mWrap(length / kSegmentLength + kLeastSegments);
}

int mBezier::Length(int n) const {
    std::int64_t length = 0;
    ForEachSegment(*this, n == 0 ? SegmentCount() : n,
                   [&](const mPoint& from, const mPoint& to) { length += mDistance(from, to); });
    return detail::Saturated(length);
}

mRect mBezier::Bounds() const {
    // The visitor unites only the far end of each segment, so the start point must be in already.
    mRect bounds = pts[0].Bounds();
    ForEachSegment(*this, SegmentCount(),
                   [&](const mPoint&, const mPoint& to) { bounds.Unite(to.Bounds()); });
    return bounds;
}

mBezier& mBezier::operator+=(const mPoint& v) {
    // Built apart, since v may be one of the control points.
    const mPoint moved[] = {pts[0] + v, pts[1] + v, pts[2] + v, pts[3] + v};
    Set(moved);
    return *this;
}
