#include "kernel/geometry/thick_line.h"

#include <algorithm>
#include <new>

#include "kernel/geometry/angle.h"

namespace detail {

mRect ThickLine::Bounds() const {
    const mVector v = Offset();
    return centerln.Bounds().Inflate(mPoint(mWrapAbs(v.x), mWrapAbs(v.y)));
}

mPoint* ThickLine::NewVertices(std::initializer_list<mPoint> points) {
    auto* vertices = new (std::nothrow) mPoint[points.size()];
    if (vertices)
        std::copy(points.begin(), points.end(), vertices);
    return vertices;
}

void SymmetricThickLine::Set(const mLine& line, int half) {
    ThickLine::Set(line, half);
    Normalize();
}

void SymmetricThickLine::Normalize() {
    // The normal faces the light, and has to lie on the left of the direction of travel.
    const int right = centerln.Angle() - mQUARTERTURN;
    if (right > mLITFROM && right < mLITTO)
        centerln.Reverse();
}

} // namespace detail
