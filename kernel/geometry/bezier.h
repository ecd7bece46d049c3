#pragma once

#include <algorithm>

#include "kernel/foundation/ratio.h"
#include "kernel/geometry/point.h"
#include "kernel/geometry/rect.h"

/// A cubic Bezier curve, which runs from its first control point (t = 0) to its last (t = 1).
class mBezier { // NOLINT(bugprone-reserved-identifier): the compiler's own loop over pts
public:
    static constexpr int kPointCount = 4;

    /// t is truncated to this many steps, so a chain of more segments only repeats its points.
    static constexpr int kResolution = 10000;

    constexpr mBezier() = default;
    /// Copies four control points.
    constexpr explicit mBezier(const mPoint* pts) : pts{pts[0], pts[1], pts[2], pts[3]} {}
    constexpr virtual ~mBezier() {} // NOLINT(modernize-use-equals-default): see mPoint

    void Set(const mPoint* points) { *this = mBezier(points); }

    /// The point at t = p / 100 or n / d, with t clamped into 0..1. A denominator of 0 gives t = 0.
    mPoint PointAtPercent(int p) const { return PointAtFraction(p, 100); }
    mPoint PointAtFraction(int n, int d) const;
    mPoint PointAtFraction(const mRatio& f) const { return PointAtFraction(f.num, f.den); }

    /// How many straight segments draw or measure the curve.
    int SegmentCount() const;

    /// The length of a chain of n segments along the curve; 0 asks for SegmentCount.
    int Length(int n) const;

    /// The bounds of the chain of SegmentCount segments, not of the control points.
    mRect Bounds() const;

    /// Control point i, clamped into 0..3.
    mPoint& operator[](int i) { return pts[std::clamp(i, 0, kPointCount - 1)]; }
    const mPoint& operator[](int i) const { return pts[std::clamp(i, 0, kPointCount - 1)]; }

    /// Moves every control point.
    mBezier& operator+=(const mPoint& v);
    mBezier& operator-=(const mPoint& v) { return *this += -v; }

    bool operator==(const mBezier& other) const {
        return std::equal(pts, pts + kPointCount, other.pts);
    }

    mPoint pts[kPointCount];
};
