#pragma once

#include "kernel/geometry/circular.h"
#include "kernel/geometry/rect.h"

/// A circular arc, mArc(org, rad, a1, a2).
class mArc : public detail::Circular {
public:
    using Circular::Circular;

    /// The smallest rectangle that holds the arc's points. What is drawn can round to one pixel
    /// beyond. Equal angles count as the one point here. If a1 is over a turn beyond a2, these are
    /// the bounds of a clockwise arc, not of the counter-clockwise one that is drawn.
    mRect Bounds() const;

    /// The length along the circle, with the sign of the sweep.
    int Length() const;

    /// How many straight segments approximate the arc.
    int SegmentCount() const;

    bool operator==(const mArc& other) const { return Equals(other); }
};
