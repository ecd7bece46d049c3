/*
 * Derives the four edges from the rectangle's sides and its one or two middle pixels per side. The
 * mDiamond methods reverse three of the rectangle's edges so that each one starts at the vertex
 * where the previous one ended.
 */
#include "kernel/geometry/diamond.h"

namespace {

/// The centre, moved on by one pixel along each side that has an even number.
mPoint SecondCenter(const mRect& r) {
    // With a width of 4, the lower left edge meets the bottom at Center().x and the lower right
    // edge one pixel further right.
    return r.Center() + mPoint(r.Width() % 2 == 0 ? 1 : 0, r.Height() % 2 == 0 ? 1 : 0);
}

mLine Reversed(const mLine& l) {
    return {l.p2, l.p1};
}

} // namespace

mLine mRect::DiamondUpperLeft() const {
    return {x1, SecondCenter(*this).y, Center().x, y2};
}

mLine mRect::DiamondUpperRight() const {
    return {x2, SecondCenter(*this).y, SecondCenter(*this).x, y2};
}

mLine mRect::DiamondLowerLeft() const {
    return {Center().x, y1, x1, Center().y};
}

mLine mRect::DiamondLowerRight() const {
    return {x2, Center().y, SecondCenter(*this).x, y1};
}

mLine mDiamond::LowerLeftEdge() const {
    return Reversed(bnds.DiamondLowerLeft());
}

mLine mDiamond::LowerRightEdge() const {
    return Reversed(bnds.DiamondLowerRight());
}

mLine mDiamond::UpperRightEdge() const {
    return bnds.DiamondUpperRight();
}

mLine mDiamond::UpperLeftEdge() const {
    return Reversed(bnds.DiamondUpperLeft());
}
