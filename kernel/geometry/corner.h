#pragma once

#include <algorithm>
#include <iterator>

#include "kernel/geometry/arc.h"
#include "kernel/geometry/line.h"

namespace detail {

/// What fillets and rounds share: two legs that meet in a corner, and the arc that Shape derives
/// from them.
template <class Shape>
class Corner { // NOLINT(bugprone-reserved-identifier): the compiler's own loop over pts
public:
    constexpr Corner() = default;
    /// From three points: the end of the first leg, the corner, the end of the second leg.
    explicit Corner(const mPoint* pts) { Set(pts); }
    Corner(const mPoint& p0, const mPoint& p1, const mPoint& p2) { Set(p0, p1, p2); }
    /// From the meeting point of two lines and the end of each that is nearer to it.
    Corner(const mLine& l1, const mLine& l2) { Set(l1, l2); }
    virtual ~Corner() {} // NOLINT(modernize-use-equals-default): see mPoint

    void Set(const mPoint* points) { Set(points[0], points[1], points[2]); }
    void Set(const mPoint& p0, const mPoint& p1, const mPoint& p2) {
        // Copied first, since the arguments may be our own points in another order.
        const mPoint points[] = {p0, p1, p2};
        std::copy(std::begin(points), std::end(points), pts);
        Recompute();
    }
    void Set(const mLine& l1, const mLine& l2) {
        FromLines(l1, l2);
        Recompute();
    }

    /// A moved shape, whose arc is derived afresh.
    Shape operator+(const mPoint& v) const { return Shape(pts[0] + v, pts[1] + v, pts[2] + v); }
    Shape operator-(const mPoint& v) const { return *this + -v; }

    /// Moves the points and the arc as it is.
    Shape& operator+=(const mPoint& v) {
        const mVector offset(v);
        for (mPoint& p : pts)
            p += offset;
        arc.org += offset;
        return static_cast<Shape&>(*this);
    }
    Shape& operator-=(const mPoint& v) { return *this += -v; }

    /// Compares the points alone.
    bool operator==(const Corner& other) const {
        return std::equal(std::begin(pts), std::end(pts), other.pts);
    }

    mPoint pts[3];
    mArc arc;

private:
    void Recompute() { arc = Shape::DeriveArc(pts[0], pts[1], pts[2]); }

    void FromLines(const mLine& l1, const mLine& l2) {
        pts[1] = mIntersection(l1, l2);
        pts[0] = NearerEnd(l1);
        pts[2] = NearerEnd(l2);
    }

    mPoint NearerEnd(const mLine& l) const {
        return mDistance(l.p1, pts[1]) < mDistance(l.p2, pts[1]) ? l.p1 : l.p2;
    }
};

} // namespace detail
