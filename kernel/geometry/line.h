#pragma once

#include "kernel/foundation/ratio.h"
#include "kernel/geometry/point.h"
#include "kernel/geometry/rect.h"
#include "kernel/geometry/vector.h"

/// The angle of the direction from p1 to p2, in 0..3600.
int mAngle(const mPoint& p1, const mPoint& p2);

/// The angle of the normal that faces the upper left, in 450..2250 whichever way the line runs.
int mNormalAngle(const mPoint& p1, const mPoint& p2);

/// The vector of length n along that normal.
mVector mNormalVector(const mPoint& p1, const mPoint& p2, int n);

/// The vector of length n in the direction from p1 to p2.
mVector mDirectionVector(const mPoint& p1, const mPoint& p2, int n);

/// A segment from p1 to p2. Its direction is part of its value; one of no length is both
/// horizontal and vertical.
class mLine {
public:
    constexpr mLine() = default;
    constexpr mLine(int x1, int y1, int x2, int y2) : p1(x1, y1), p2(x2, y2) {}
    constexpr mLine(const mPoint& p1, const mPoint& p2) : p1(p1), p2(p2) {}
    constexpr virtual ~mLine() {} // NOLINT(modernize-use-equals-default): see mPoint

    constexpr void Set(int x1, int y1, int x2, int y2) { *this = mLine(x1, y1, x2, y2); }
    constexpr void Set(const mPoint& from, const mPoint& to) { *this = mLine(from, to); }
    constexpr void Reverse() { Set(p2, p1); }

    constexpr mRect Bounds() const { return {p1, p2}; }
    constexpr bool IsHorizontal() const { return p1.y == p2.y; }
    constexpr bool IsVertical() const { return p1.x == p2.x; }

    /// Truncated toward zero.
    constexpr mPoint MidPoint() const { return {mMiddle(p1.x, p2.x), mMiddle(p1.y, p2.y)}; }
    /// The point n / d of the way from p1 to p2; p2 when d is 0.
    mPoint PointAtFraction(int n, int d) const;

    /// dy / dx, unreduced. Lines count as parallel when their slopes pass mRatio's tolerant
    /// equality.
    mRatio Slope() const;
    /// The y of the infinite line at x = 0; -1 for a vertical line.
    int YIntercept() const;
    /// The y of the infinite line at x. A vertical line answers x itself on its column, else 0.
    int YAt(int x) const;
    /// The x of the infinite line at y. A horizontal line answers y itself on its row, else 0.
    int XAt(int y) const;

    /// As the free functions of the two ends.
    int Length() const { return mDistance(p1, p2); }
    int Angle() const { return mAngle(p1, p2); }
    int NormalAngle() const { return mNormalAngle(p1, p2); }
    mVector NormalVector(int n) const { return mNormalVector(p1, p2, n); }
    mVector DirectionVector(int n) const { return mDirectionVector(p1, p2, n); }

    /// Each end moved by n along the line, toward the other or away from it.
    mLine Shortened(int n) const;
    mLine Lengthened(int n) const;
    mLine& Shorten(int n) { return *this = Shortened(n); }
    mLine& Lengthen(int n) { return *this = Lengthened(n); }

    /// Turned about the origin by k & 3 quarter turns counter-clockwise.
    constexpr mLine Rotated(int k) const { return {mRotatePoint(p1, k), mRotatePoint(p2, k)}; }

    constexpr mLine operator+(const mPoint& v) const { return {p1 + v, p2 + v}; }
    constexpr mLine operator-(const mPoint& v) const { return {p1 - v, p2 - v}; }
    constexpr mLine& operator+=(const mPoint& v) { return *this = *this + v; }
    constexpr mLine& operator-=(const mPoint& v) { return *this = *this - v; }
    constexpr bool operator==(const mLine&) const = default;

    mPoint p1;
    mPoint p2;
};

constexpr mLine mRect::TopEdge() const {
    return {x1, y2, x2, y2};
}

constexpr mLine mRect::BottomEdge() const {
    return {x1, y1, x2, y1};
}

constexpr mLine mRect::LeftEdge() const {
    return {x1, y1, x1, y2};
}

constexpr mLine mRect::RightEdge() const {
    return {x2, y1, x2, y2};
}

constexpr mLine mRect::HorzCenterLine() const {
    return {x1, Center().y, x2, Center().y};
}

constexpr mLine mRect::VertCenterLine() const {
    return {Center().x, y1, Center().x, y2};
}

/// Where the infinite lines through a and b meet, each coordinate rounded to nearest; the origin
/// when they are parallel.
mPoint mIntersection(const mLine& a, const mLine& b);

/// mINSIDE when p is within the segment's bounds and, as tolerantly as slopes compare, on its
/// line; otherwise mOUTSIDE. A segment of no length has no slope and holds no point.
int mRelate(const mPoint& p, const mLine& l);

/// The same test, as mCONTAINS or mEXCLUDES.
int mRelate(const mLine& l, const mPoint& p);

/// mSAME, mCROSSING (ends included), mOVERLAPPING (parallel and sharing a point) or mEXCLUDES.
int mRelate(const mLine& a, const mLine& b);

/// mCONTAINS, mCROSSING, mOVERLAPPING (along an edge, both ends outside) or mEXCLUDES.
int mRelate(const mRect& r, const mLine& l);

/// The same test, with mINSIDE for mCONTAINS and mOUTSIDE for mEXCLUDES.
int mRelate(const mLine& l, const mRect& r);
