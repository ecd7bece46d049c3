#pragma once

#include <algorithm>

#include "kernel/geometry/point.h"
#include "kernel/geometry/rect.h"

/// An axis-aligned ellipse, given by its bounds.
class mEllipse {
public:
    constexpr mEllipse() = default;
    constexpr explicit mEllipse(const mRect& bnds) : bnds(bnds) {}
    /// The circle of radius r about c, 2r + 1 pixels across.
    constexpr mEllipse(const mPoint& c, int r) : bnds(c.Bounds().Inflated(r)) {}
    constexpr virtual ~mEllipse() {} // NOLINT(modernize-use-equals-default): see mPoint

    /// The greater and the lesser of width and height.
    int MajorAxis() const { return std::max(bnds.Width(), bnds.Height()); }
    int MinorAxis() const { return std::min(bnds.Width(), bnds.Height()); }

    /// The centre, moved by half the width times cos a and half the height times sin a.
    mPoint PointAtAngle(int a) const;

    mRect bnds;
};
