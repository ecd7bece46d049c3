#pragma once

#include <algorithm>

#include "kernel/foundation/wrapping.h"
#include "kernel/geometry/alignment.h"
#include "kernel/geometry/codes.h"
#include "kernel/geometry/point.h"
#include "kernel/geometry/size.h"

class mLine;

/// An axis-aligned rectangle with inclusive corners: (0, 0, 0, 0) covers one pixel, and none is
/// empty.
///
/// Constructors, Set and the operations that return a new rectangle normalise to x1 <= x2 and
/// y1 <= y2; copying and the in-place operations do not. Sums and products wrap.
class mRect {
public:
    constexpr mRect() = default;
    constexpr mRect(int x1, int y1, int x2, int y2) : x1(x1), y1(y1), x2(x2), y2(y2) {
        Normalize();
    }
    /// From two opposite corners.
    constexpr mRect(const mPoint& p, const mPoint& q) : mRect(p.x, p.y, q.x, q.y) {}
    /// From the lower left corner, or the origin, and a size.
    constexpr mRect(const mPoint& p, const mSize& s) : mRect(p, p + s.AsPoint() - mPoint(1, 1)) {}
    constexpr explicit mRect(const mSize& s) : mRect(mPoint(), s) {}
    constexpr virtual ~mRect() {} // NOLINT(modernize-use-equals-default): see mPoint

    /// The shared mEmptyRect, (0, 0, 0, 0).
    static constexpr const mRect& Empty();

    constexpr void Set(int left, int bottom, int right, int top) {
        *this = mRect(left, bottom, right, top);
    }
    constexpr void Set(const mPoint& p, const mPoint& q) { *this = mRect(p, q); }
    constexpr void Set(const mPoint& p, const mSize& s) { *this = mRect(p, s); }
    constexpr void Set(const mSize& s) { *this = mRect(s); }
    constexpr void Normalize();

    /// The number of columns and of rows covered.
    constexpr int Width() const { return mWrap(mWide(x2) - x1 + 1); }
    constexpr int Height() const { return mWrap(mWide(y2) - y1 + 1); }

    /// The centre, truncated toward zero.
    constexpr mPoint Center() const { return {mMiddle(x1, x2), mMiddle(y1, y2)}; }

    /// The point that two alignment codes choose. The baseline counts as the middle, an unknown
    /// code as left or bottom.
    mPoint Anchor(int h, int v) const;

    /// A normalised copy.
    constexpr mRect Bounds() const { return {x1, y1, x2, y2}; }
    /// The same extent, moved so that (x1, y1) lies at the origin.
    constexpr mRect AtOrigin() const { return *this - mPoint(x1, y1); }
    /// The largest centred square inside, and the smallest one around.
    mRect InnerSquare() const;
    mRect OuterSquare() const;
    /// Turned about the origin by k & 3 quarter turns counter-clockwise.
    mRect Rotated(int k) const;

    /// Every side moved inward or outward: by n, or by d.x across and d.y up and down.
    constexpr mRect Deflated(int n) const { return Deflated(mPoint(n, n)); }
    constexpr mRect Inflated(int n) const { return Inflated(mPoint(n, n)); }
    constexpr mRect Deflated(const mPoint& d) const { return mRect(*this).Deflate(d).Bounds(); }
    constexpr mRect Inflated(const mPoint& d) const { return mRect(*this).Inflate(d).Bounds(); }
    constexpr mRect& Deflate(int n) { return Deflate(mPoint(n, n)); }
    constexpr mRect& Inflate(int n) { return Inflate(mPoint(n, n)); }
    constexpr mRect& Deflate(const mPoint& d) { return MoveCorners(d, -d); }
    constexpr mRect& Inflate(const mPoint& d) { return MoveCorners(-d, d); }

    /// The bounds of both rectangles.
    constexpr mRect Union(const mRect& r) const { return mRect(*this).Unite(r).Bounds(); }
    constexpr mRect& Unite(const mRect& r);

    /// The common part. Disjoint rectangles give the span between their facing corners, so ask
    /// mRelate first.
    constexpr mRect Intersection(const mRect& r) const {
        return mRect(*this).Intersect(r).Bounds();
    }
    constexpr mRect& Intersect(const mRect& r);

    /// Moving and scaling, each axis by its own component of d. Quotients truncate toward zero,
    /// and a divisor of 0 gives 0.
    constexpr mRect operator+(const mPoint& d) const { return (mRect(*this) += d).Bounds(); }
    constexpr mRect operator-(const mPoint& d) const { return (mRect(*this) -= d).Bounds(); }
    mRect operator*(const mPoint& d) const { return (mRect(*this) *= d).Bounds(); }
    mRect operator/(const mPoint& d) const { return (mRect(*this) /= d).Bounds(); }
    constexpr mRect& operator+=(const mPoint& d) { return MoveCorners(d, d); }
    constexpr mRect& operator-=(const mPoint& d) { return MoveCorners(-d, -d); }
    mRect& operator*=(const mPoint& d);
    mRect& operator/=(const mPoint& d);

    constexpr bool operator==(const mRect&) const = default;

    /// The edges and centre lines, running from x1 to x2 or from y1 to y2. Defined in line.h.
    constexpr mLine TopEdge() const;
    constexpr mLine BottomEdge() const;
    constexpr mLine LeftEdge() const;
    constexpr mLine RightEdge() const;
    constexpr mLine HorzCenterLine() const;
    constexpr mLine VertCenterLine() const;

    /// The lines that join the middles of the sides. A side of an even number of pixels has two
    /// middle ones, and each line takes the nearer. Where the side's ends add up to less than 0,
    /// Center rounds up, and the two that are taken lie one pixel further right or up.
    mLine DiamondUpperLeft() const;  ///< From left to top.
    mLine DiamondUpperRight() const; ///< From right to top.
    mLine DiamondLowerLeft() const;  ///< From bottom to left.
    mLine DiamondLowerRight() const; ///< From right to bottom.

    int x1 = 0; ///< The left column.
    int y1 = 0; ///< The bottom row.
    int x2 = 0; ///< The right column.
    int y2 = 0; ///< The top row.

private:
    constexpr mRect& MoveCorners(const mPoint& d1, const mPoint& d2) {
        return Store(mWrapAdd(x1, d1.x), mWrapAdd(y1, d1.y), mWrapAdd(x2, d2.x),
                     mWrapAdd(y2, d2.y));
    }

    constexpr mRect& Store(int left, int bottom, int right, int top) {
        x1 = left;
        y1 = bottom;
        x2 = right;
        y2 = top;
        return *this;
    }
};

inline constexpr mRect mEmptyRect;

constexpr const mRect& mRect::Empty() {
    return mEmptyRect;
}

constexpr void mRect::Normalize() {
    Store(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
}

constexpr mRect& mRect::Unite(const mRect& r) {
    return Store(std::min(x1, r.x1), std::min(y1, r.y1), std::max(x2, r.x2), std::max(y2, r.y2));
}

constexpr mRect& mRect::Intersect(const mRect& r) {
    return Store(std::max(x1, r.x1), std::max(y1, r.y1), std::min(x2, r.x2), std::min(y2, r.y2));
}

constexpr mRect mPoint::Bounds() const {
    return {*this, *this};
}

constexpr mRect mSize::AsRect() const {
    return mRect(*this);
}

/// The rectangle turned about the origin by k & 3 quarter turns counter-clockwise.
mRect mRotatedRect(int x1, int y1, int x2, int y2, int k);

/// mINSIDE or mOUTSIDE.
constexpr int mRelate(const mPoint& p, const mRect& r) {
    return r.x1 <= p.x && p.x <= r.x2 && r.y1 <= p.y && p.y <= r.y2 ? mINSIDE : mOUTSIDE;
}

/// mCONTAINS or mEXCLUDES.
constexpr int mRelate(const mRect& r, const mPoint& p) {
    return mRelate(p, r) == mINSIDE ? mCONTAINS : mEXCLUDES;
}

/// mOUTSIDE when they share no pixel, otherwise mSAME, mINSIDE, mCONTAINS or mOVERLAPPING.
int mRelate(const mRect& a, const mRect& b);
