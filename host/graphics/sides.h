#pragma once

// The sides of rectangles, by direction code. Not for applications.

#include <array>

#include "kernel/geometry/border.h"
#include "kernel/geometry/cowl.h"
#include "kernel/geometry/line.h"
#include "kernel/geometry/rect.h"

namespace detail {

constexpr bool IsDirection(int side) {
    return mRIGHT <= side && side <= mDOWN;
}

constexpr bool IsSideways(int side) {
    return side == mRIGHT || side == mLEFT;
}

constexpr int Opposite(int side) {
    return (side + mLEFT) % (mDOWN + 1);
}

/// The edge runs upward or rightward.
constexpr mLine EdgeOf(const mRect& rect, int side) {
    if (IsSideways(side))
        return side == mRIGHT ? rect.RightEdge() : rect.LeftEdge();
    return side == mUP ? rect.TopEdge() : rect.BottomEdge();
}

/// The `depth` outermost rows or columns of a side of the rectangle, not normalised.
constexpr mRect Strip(mRect rect, int side, int depth) {
    const int reach = mWrapSub(depth, 1);
    if (side == mRIGHT)
        rect.x1 = mWrapSub(rect.x2, reach);
    else if (side == mUP)
        rect.y1 = mWrapSub(rect.y2, reach);
    else if (side == mLEFT)
        rect.x2 = mWrapAdd(rect.x1, reach);
    else
        rect.y2 = mWrapAdd(rect.y1, reach);
    return rect;
}

/// The top, bottom, left and right parts of a ring.
inline std::array<mRect, 4> Strips(const mBorder& border) {
    const mRect between = border.bnds.Deflated(mPoint(0, border.thk));
    return {Strip(border.bnds, mUP, border.thk), Strip(border.bnds, mDOWN, border.thk),
            Strip(between, mLEFT, border.thk), Strip(between, mRIGHT, border.thk)};
}

inline std::array<mRect, 4> Strips(const mCowl& cowl) {
    const mRect& o = cowl.obnds;
    const mRect& i = cowl.ibnds;
    const int low = mWrapAdd(i.y1, 1);
    const int high = mWrapSub(i.y2, 1);
    return {mRect(o.x1, i.y2, o.x2, o.y2), mRect(o.x1, o.y1, o.x2, i.y1),
            mRect(o.x1, low, i.x1, high), mRect(i.x2, low, o.x2, high)};
}

} // namespace detail
