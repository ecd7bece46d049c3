#include "kernel/geometry/triangle.h"

mPoint* mTriangle::Vertices() const {
    const mVector v = Offset();
    const auto& [base, apex] = centerln;
    return NewVertices({base + v, base - v, apex, base + v});
}
