#pragma once

#include "kernel/geometry/point_array.h"

/// A polygon, stored closed: its last point repeats its first.
class mPolygon : public detail::PointArray {
public:
    constexpr mPolygon() = default;
    /// n points at the origin.
    explicit mPolygon(int n) : PointArray(n) {}
    /// Copies the points, and appends the first unless they already end with it.
    mPolygon(const mPoint* pts, int npts) : PointArray(pts, npts, Ends::kJoined) {}
    mPolygon(const mPolygon& other) : mPolygon(other.pts, other.npts) {}

    mPolygon& operator=(const mPolygon& other) {
        Assign(other, Ends::kJoined);
        return *this;
    }

    /// Moves every point.
    mPolygon& operator+=(const mPoint& v) {
        MoveBy(v);
        return *this;
    }
    mPolygon& operator-=(const mPoint& v) { return *this += -v; }

    bool operator==(const mPolygon& other) const { return Equals(other); }
};
