#include "kernel/geometry/rhomb.h"

mPoint* mRhomb::Vertices() const {
    const mVector v = Offset();
    const mPoint middle = centerln.MidPoint();
    return NewVertices({centerln.p1, middle - v, centerln.p2, middle + v, centerln.p1});
}
