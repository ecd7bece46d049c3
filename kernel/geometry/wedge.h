#pragma once

#include "kernel/geometry/arc.h"
#include "kernel/geometry/circular.h"
#include "kernel/geometry/line.h"

/// A slice of a pie, mWedge(org, rad, a1, a2): an arc closed by the radii to its ends.
class mWedge : public detail::Circular {
public:
    using Circular::Circular;

    /// The angle at a fraction (n, d or an mRatio) of the sweep, not folded into one turn.
    using Circular::AngleAtFraction;

    mArc Arc() const { return {org, rad, a1, a2}; }

    /// The radii at a1 and at a2, running outward.
    mLine StartEdge() const { return {org, PointAtAngle(a1)}; }
    mLine EndEdge() const { return {org, PointAtAngle(a2)}; }

    /// The bounds of the arc, as mArc::Bounds gives them, and the centre.
    mRect Bounds() const { return Arc().Bounds().Union(org.Bounds()); }

    /// The length of the arc, whatever the sign of its sweep.
    int Length() const;

    /// How many straight segments approximate the arc.
    int SegmentCount() const;

    bool operator==(const mWedge& other) const { return Equals(other); }
};
