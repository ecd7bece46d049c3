#pragma once

#include "kernel/geometry/line.h"
#include "kernel/geometry/rect.h"

/// The shape that joins the middles of a rectangle's sides.
class mDiamond {
public:
    constexpr mDiamond() = default;
    constexpr explicit mDiamond(const mRect& bnds) : bnds(bnds) {}
    constexpr virtual ~mDiamond() {} // NOLINT(modernize-use-equals-default): see mPoint

    /// The edges, running counter-clockwise. On a side of an even number of pixels the vertex is
    /// two pixels wide, and lies where mRect::DiamondUpperLeft tells.
    mLine LowerLeftEdge() const;
    mLine LowerRightEdge() const;
    mLine UpperRightEdge() const;
    mLine UpperLeftEdge() const;

    mRect bnds;
};
