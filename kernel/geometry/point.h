#pragma once

#include "kernel/foundation/wrapping.h"
#include "kernel/geometry/codes.h"

class mRect;

/// A location in pixels, with y growing upward. Its arithmetic goes component by component and
/// wraps.
class mPoint {
public:
    constexpr mPoint() = default;
    constexpr mPoint(int x, int y) : x(x), y(y) {}
    // Not defaulted: GCC 12 rejects a defaulted virtual destructor in constants and constant lists.
    constexpr virtual ~mPoint() {} // NOLINT(modernize-use-equals-default)

    /// The shared mOriginPoint.
    static constexpr const mPoint& Origin();

    /// The rectangle of this one pixel. Defined in rect.h.
    constexpr mRect Bounds() const;

    constexpr mPoint& operator+=(const mPoint& d) { return *this = *this + d; }
    constexpr mPoint& operator-=(const mPoint& d) { return *this = *this - d; }
    constexpr mPoint operator-() const { return {mWrapNeg(x), mWrapNeg(y)}; }

    friend constexpr mPoint operator+(const mPoint& p, const mPoint& d) {
        return {mWrapAdd(p.x, d.x), mWrapAdd(p.y, d.y)};
    }
    friend constexpr mPoint operator-(const mPoint& p, const mPoint& d) {
        return {mWrapSub(p.x, d.x), mWrapSub(p.y, d.y)};
    }
    friend constexpr bool operator==(const mPoint&, const mPoint&) = default;

    int x = 0;
    int y = 0;
};

inline constexpr mPoint mOriginPoint;

constexpr const mPoint& mPoint::Origin() {
    return mOriginPoint;
}

/// The distance, rounded to nearest.
int mDistance(const mPoint& p1, const mPoint& p2);

/// The point turned about the origin by k & 3 quarter turns counter-clockwise.
constexpr mPoint mRotatePoint(int x, int y, int k) {
    switch (k & 3) {
    case mUP:
        return {mWrapNeg(y), x};
    case mLEFT:
        return {mWrapNeg(x), mWrapNeg(y)};
    case mDOWN:
        return {y, mWrapNeg(x)};
    default:
        return {x, y};
    }
}

constexpr mPoint mRotatePoint(const mPoint& p, int k) {
    return mRotatePoint(p.x, p.y, k);
}

/// The point one pixel from the origin in the direction k & 3.
constexpr mPoint mUnitPoint(int k) {
    return mRotatePoint(1, 0, k);
}
