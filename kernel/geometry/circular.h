#pragma once

#include "kernel/foundation/ratio.h"
#include "kernel/geometry/angle.h"
#include "kernel/geometry/point.h"
#include "kernel/geometry/vector.h"

namespace detail {

/// What arcs and wedges share: the part of a circle that runs counter-clockwise from a1 to a2. The
/// angles are stored as given, and mSweep tells how far apart they are.
class Circular {
public:
    constexpr Circular() = default;
    constexpr Circular(const mPoint& org, int rad, int a1, int a2)
        : org(org), rad(rad), a1(a1), a2(a2) {}
    virtual ~Circular() {} // NOLINT(modernize-use-equals-default): see mPoint

    void Set(const mPoint& center, int radius, int from, int to) {
        *this = Circular(center, radius, from, to);
    }

    /// The point of the circle at any angle, between a1 and a2 or not.
    mPoint PointAtAngle(int a) const { return org + mPolarVector(rad, a); }

    /// The point at a fraction of the sweep.
    mPoint PointAtFraction(int n, int d) const { return PointAtFraction(mRatio{n, d}); }
    mPoint PointAtFraction(const mRatio& f) const { return PointAtAngle(AngleAtFraction(f)); }

    mPoint org; ///< The centre.
    int rad = 0;
    int a1 = 0;
    int a2 = 0;

protected:
    int AngleAtFraction(int n, int d) const { return AngleAtFraction(mRatio{n, d}); }
    int AngleAtFraction(const mRatio& f) const { return mWrapAdd(a1, f * mSweep(a1, a2)); }

    bool Equals(const Circular& other) const {
        return org == other.org && rad == other.rad && a1 == other.a1 && a2 == other.a2;
    }
};

} // namespace detail
