#pragma once

#include "kernel/geometry/thick_line.h"

/// An isosceles triangle at any angle, mTriangle(centerln, halfthk) or mTriangle(p1, p2, halfthk),
/// with its base across p1 and its apex at p2. The centre line keeps its direction.
class mTriangle : public detail::ThickLine {
public:
    static constexpr int kVertexCount = 4;

    using ThickLine::ThickLine;

    /// The base's upper left corner, its other one, the apex, and the first once more.
    /// The caller frees the array with delete[]; it is null when it cannot be allocated.
    [[nodiscard]] mPoint* Vertices() const;
};
