#pragma once

#include <span>

#include "kernel/geometry/point.h"
#include "kernel/geometry/rect.h"

namespace detail {

/// What polygons and polylines share: an owned array of points, which is left empty when it cannot
/// be allocated.
class PointArray {
public:
    PointArray(const PointArray&) = delete;
    PointArray& operator=(const PointArray&) = delete;
    virtual ~PointArray();

    /// The bounds of all points; (0, 0, 0, 0) when there is none.
    mRect Bounds() const;

    /// Point i, which must lie in 0..npts - 1.
    mPoint& operator[](int i) { return pts[i]; }
    const mPoint& operator[](int i) const { return pts[i]; }

    mPoint* pts = nullptr; ///< Null when npts is 0.
    int npts = 0;

protected:
    enum class Ends { kAsGiven, kJoined };

    constexpr PointArray() = default;
    explicit PointArray(int n);
    PointArray(const mPoint* source, int n, Ends ends);

    void Assign(const PointArray& other, Ends ends);
    void MoveBy(const mPoint& v);
    bool Equals(const PointArray& other) const;

private:
    std::span<mPoint> Points() const { return {pts, pts + npts}; }
};

} // namespace detail
