#pragma once

#include "kernel/geometry/point.h"
#include "kernel/geometry/size.h"

/// A displacement in pixels. Its arithmetic goes component by component and wraps.
class mVector {
public:
    constexpr mVector() = default;
    constexpr mVector(int x, int y) : x(x), y(y) {}
    constexpr explicit mVector(const mPoint& p) : x(p.x), y(p.y) {}
    constexpr explicit mVector(const mSize& s) : x(s.w), y(s.h) {}
    constexpr virtual ~mVector() {} // NOLINT(modernize-use-equals-default): see mPoint

    /// The shared mZeroVector.
    static constexpr const mVector& Zero();

    /// Implicit, so that a vector moves whatever a point's coordinates move.
    constexpr operator mPoint() const { return {x, y}; }

    constexpr mVector operator+(const mVector& v) const { return mVector(mPoint(x, y) + v); }
    constexpr mVector operator-(const mVector& v) const { return mVector(mPoint(x, y) - v); }
    constexpr mVector operator-() const { return mVector(-mPoint(x, y)); }
    constexpr mVector& operator+=(const mVector& v) { return *this = *this + v; }
    constexpr mVector& operator-=(const mVector& v) { return *this = *this - v; }
    constexpr bool operator==(const mVector&) const = default;

    int x = 0;
    int y = 0;
};

inline constexpr mVector mZeroVector;

constexpr const mVector& mVector::Zero() {
    return mZeroVector;
}

/// The vector of length len at the angle a, each component rounded to nearest.
mVector mPolarVector(int len, int a);

/// The vector of length 1 in the direction k & 3.
constexpr mVector mUnitVector(int k) {
    return mVector(mUnitPoint(k));
}

/// The vector turned by k & 3 quarter turns counter-clockwise.
constexpr mVector mRotateVector(int x, int y, int k) {
    return mVector(mRotatePoint(x, y, k));
}

constexpr mVector mRotateVector(const mVector& v, int k) {
    return mRotateVector(v.x, v.y, k);
}
