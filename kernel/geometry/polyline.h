#pragma once

#include "kernel/geometry/point_array.h"

/// A chain of segments through its points.
class mPolyline : public detail::PointArray {
public:
    constexpr mPolyline() = default;
    /// n points at the origin.
    explicit mPolyline(int n) : PointArray(n) {}
    /// Copies the points as they are.
    mPolyline(const mPoint* pts, int npts) : PointArray(pts, npts, Ends::kAsGiven) {}
    mPolyline(const mPolyline& other) : mPolyline(other.pts, other.npts) {}

    mPolyline& operator=(const mPolyline& other) {
        Assign(other, Ends::kAsGiven);
        return *this;
    }

    /// Moves every point.
    mPolyline& operator+=(const mPoint& v) {
        MoveBy(v);
        return *this;
    }
    mPolyline& operator-=(const mPoint& v) { return *this += -v; }

    bool operator==(const mPolyline& other) const { return Equals(other); }
};
