#pragma once

#include "kernel/geometry/thick_line.h"

/// A rectangle at any angle, mBar(centerln, halfthk) or mBar(p1, p2, halfthk).
class mBar : public detail::SymmetricThickLine {
public:
    static constexpr int kVertexCount = 5;

    using SymmetricThickLine::SymmetricThickLine;

    /// The corners counter-clockwise from the left of p1, and the first once more.
    /// The caller frees the array with delete[]; it is null when it cannot be allocated.
    [[nodiscard]] mPoint* Vertices() const;

    /// The long sides, as seen from p1 toward p2 and running that way.
    mLine RightSide() const { return centerln - Offset(); }
    mLine LeftSide() const { return centerln + Offset(); }
};
