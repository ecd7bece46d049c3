#pragma once

#include "kernel/geometry/point.h"
#include "kernel/geometry/rect.h"
#include "kernel/geometry/vector.h"

/// The segment between the distances r1 and r2 on a ray that leaves org at the angle a.
class mRay {
public:
    constexpr mRay() = default;
    constexpr mRay(const mPoint& org, int a, int r1, int r2) : org(org), a(a), r1(r1), r2(r2) {}
    constexpr virtual ~mRay() {} // NOLINT(modernize-use-equals-default): see mPoint

    void Set(const mPoint& origin, int angle, int from, int to) {
        *this = mRay(origin, angle, from, to);
    }

    mPoint PointAtDistance(int d) const { return org + mPolarVector(d, a); }
    mRect Bounds() const { return {PointAtDistance(r1), PointAtDistance(r2)}; }

    /// Moves the origin.
    mRay operator+(const mPoint& v) const { return {org + v, a, r1, r2}; }
    mRay operator-(const mPoint& v) const { return {org - v, a, r1, r2}; }
    mRay& operator+=(const mPoint& v) { return *this = *this + v; }
    mRay& operator-=(const mPoint& v) { return *this = *this - v; }

    bool operator==(const mRay&) const = default;

    mPoint org;
    int a = 0;
    int r1 = 0;
    int r2 = 0;
};
