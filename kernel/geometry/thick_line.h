#pragma once

#include <initializer_list>

#include "kernel/geometry/line.h"

namespace detail {

/// What bars, rhombs and triangles share: a centre line, and half a thickness along its normal.
class ThickLine {
public:
    constexpr ThickLine() = default;
    constexpr ThickLine(const mLine& centerln, int halfthk)
        : centerln(centerln), halfthk(halfthk) {}
    constexpr ThickLine(const mPoint& p1, const mPoint& p2, int halfthk)
        : centerln(p1, p2), halfthk(halfthk) {}
    virtual ~ThickLine() {} // NOLINT(modernize-use-equals-default): see mPoint

    void Set(const mLine& line, int half) { *this = ThickLine(line, half); }
    void Set(const mPoint& p1, const mPoint& p2, int half) { Set(mLine(p1, p2), half); }

    /// The bounds of the centre line, widened all round by the half thickness's two components.
    mRect Bounds() const;

    mLine centerln;
    int halfthk = 0;

protected:
    /// From the centre line to the upper left side.
    mVector Offset() const { return centerln.NormalVector(halfthk); }

    /// A copy of the points on the heap, or null.
    static mPoint* NewVertices(std::initializer_list<mPoint> points);
};

/// A thick line whose ends are alike. Constructors and Set normalise it, so that its corners run
/// counter-clockwise.
class SymmetricThickLine : public ThickLine {
public:
    constexpr SymmetricThickLine() = default;
    SymmetricThickLine(const mLine& centerln, int halfthk) { Set(centerln, halfthk); }
    SymmetricThickLine(const mPoint& p1, const mPoint& p2, int halfthk) { Set(p1, p2, halfthk); }

    void Set(const mLine& line, int half);
    void Set(const mPoint& p1, const mPoint& p2, int half) { Set(mLine(p1, p2), half); }

    /// Reverses a centre line whose angle lies strictly between 1350 and 3150.
    void Normalize();
};

} // namespace detail
