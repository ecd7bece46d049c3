#pragma once

#include "kernel/foundation/ratio.h"
#include "kernel/geometry/arc.h"
#include "kernel/geometry/line.h"

/// The shape between two arcs of one centre and the same angles: a ring, or a part of one. Either
/// radius may be the greater.
class mFan {
public:
    constexpr mFan() = default;
    constexpr mFan(const mPoint& org, int r1, int r2, int a1, int a2)
        : org(org), r1(r1), r2(r2), a1(a1), a2(a2) {}
    constexpr virtual ~mFan() {} // NOLINT(modernize-use-equals-default): see mPoint

    void Set(const mPoint& center, int radius1, int radius2, int from, int to) {
        *this = mFan(center, radius1, radius2, from, to);
    }

    /// The point at the distance r from the centre, at an angle or at a fraction of the sweep.
    mPoint PointAtAngle(int a, int r) const { return ArcAt(r).PointAtAngle(a); }
    mPoint PointAtFraction(int n, int d, int r) const { return ArcAt(r).PointAtFraction(n, d); }
    mPoint PointAtFraction(const mRatio& f, int r) const { return ArcAt(r).PointAtFraction(f); }

    /// The straight edges at a1 and at a2, running from r1 to r2.
    mLine StartEdge() const { return {PointAtAngle(a1, r1), PointAtAngle(a1, r2)}; }
    mLine EndEdge() const { return {PointAtAngle(a2, r1), PointAtAngle(a2, r2)}; }

    /// The bounds of both arcs, as mArc::Bounds gives them.
    mRect Bounds() const { return ArcAt(r1).Bounds().Union(ArcAt(r2).Bounds()); }

    /// The length of the sweep at the distance r from the centre.
    int ArcLength(int r) const { return ArcAt(r).Length(); }

    /// How many straight segments approximate the two arcs together.
    int SegmentCount() const;

    /// The angle of the chunks that a fan is painted in: whole degrees, small enough that a chord
    /// of the outer circle stays clear of the inner one, or else one tenth.
    int AngularStep() const;

    bool operator==(const mFan&) const = default;

    mPoint org; ///< The centre.
    int r1 = 0;
    int r2 = 0;
    int a1 = 0;
    int a2 = 0;

private:
    mArc ArcAt(int r) const { return {org, r, a1, a2}; }
};
