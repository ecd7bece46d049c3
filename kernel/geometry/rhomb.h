#pragma once

#include "kernel/geometry/thick_line.h"

/// A rhombus at any angle, mRhomb(centerln, halfthk) or mRhomb(p1, p2, halfthk). The centre line is
/// one of its diagonals.
class mRhomb : public detail::SymmetricThickLine {
public:
    static constexpr int kVertexCount = 5;

    using SymmetricThickLine::SymmetricThickLine;

    /// The corners counter-clockwise from p1, and the first once more.
    /// The caller frees the array with delete[]; it is null when it cannot be allocated.
    [[nodiscard]] mPoint* Vertices() const;
};
