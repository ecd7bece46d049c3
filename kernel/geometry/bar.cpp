#include "kernel/geometry/bar.h"

mPoint* mBar::Vertices() const {
    const mVector v = Offset();
    const auto& [p1, p2] = centerln;
    return NewVertices({p1 + v, p1 - v, p2 - v, p2 + v, p1 + v});
}
