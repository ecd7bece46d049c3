#include "kernel/geometry/point_array.h"

#include <algorithm>
#include <new>
#include <utility>

#include "kernel/geometry/vector.h"

namespace detail {

PointArray::PointArray(int n)
    : pts(n > 0 ? new (std::nothrow) mPoint[n] : nullptr), npts(pts ? n : 0) {}

PointArray::PointArray(const mPoint* source, int n, Ends ends)
    : PointArray(n > 0 && ends == Ends::kJoined && source[0] != source[n - 1] ? mWrapAdd(n, 1)
                                                                              : n) {
    for (int i = 0; i < npts; ++i)
        pts[i] = source[i < n ? i : 0];
}

PointArray::~PointArray() {
    delete[] pts;
}

mRect PointArray::Bounds() const {
    mRect bounds = npts > 0 ? pts[0].Bounds() : mEmptyRect;
    for (const mPoint& p : Points())
        bounds.Unite(p.Bounds());
    return bounds;
}

void PointArray::Assign(const PointArray& other, Ends ends) {
    if (this == &other)
        return;
    PointArray copy(other.pts, other.npts, ends);
    std::swap(pts, copy.pts);
    std::swap(npts, copy.npts);
}

void PointArray::MoveBy(const mPoint& v) {
    // Copied, since v may be one of the points.
    const mVector offset(v);
    for (mPoint& p : Points())
        p += offset;
}

bool PointArray::Equals(const PointArray& other) const {
    return std::equal(pts, pts + npts, other.pts, other.pts + other.npts);
}

} // namespace detail
