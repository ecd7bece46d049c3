#pragma once

#include "kernel/geometry/circular.h"
#include "kernel/geometry/rect.h"

/// A circular arc, mArc(org, rad, a1, a2).
class mArc : public detail::Circular {
public:
    using Circular::Circular;

    /// The smallest rectangle that holds the arc. Equal angles count as the one point here.
    mRect Bounds() const;

    /// The length along the circle, with the sign of the sweep.
    int Length() const;

    /// How many straight segments approximate the arc.
    int SegmentCount() const;

    bool operator==(const mArc& other) const { return Equals(other); }
};
