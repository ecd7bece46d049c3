#pragma once

// The steps that the curved shapes share. Not for applications.

#include "kernel/attributes/pen.h"
#include "kernel/geometry/point.h"

namespace detail {

/// A pair of angles as the GPI can take them.
struct ArcAngles {
    /// Equal angles have no sweep. Turns that would only repeat the drawing are dropped.
    static ArcAngles Between(int a1, int a2);

    int End() const { return start + sweep; }

    int start = 0; ///< 0..3599
    int sweep = 0; ///< from 0 to less than two turns
};

/// A line to the start of the arc, then the arc, with the radii of the last mPsSetArcParams.
void ArcTo(const mPoint& center, const ArcAngles& angles);

/// The pen that frames the straight edge of a sector at its start or its end angle.
mPen StartEdgePen(int a1, const mPen& pen);
mPen EndEdgePen(int a2, const mPen& pen);

} // namespace detail
