#include "host/graphics/steps.h"

#include "host/graphics/shapes.h"
#include "kernel/geometry/angle.h"

namespace detail {
namespace {

// On a counter-clockwise outline an edge faces a quarter turn clockwise of its direction.
bool IsLit(const mPoint& from, const mPoint& to) {
    const int facing = mAngle(from, to) - mQUARTERTURN;
    return mLITFROM <= facing && facing <= mLITTO;
}

} // namespace

void TraceChain(std::span<const mPoint> points, const mPen& pen) {
    if (points.empty())
        return;
    mClrApplyPen(pen);
    MoveTo(points.front());
    for (const mPoint& p : points.subspan(1))
        LineTo(p);
}

void FrameEdges(std::span<const mPoint> points, const mPen& pen) {
    for (std::size_t i = 1; i < points.size(); ++i) {
        const int color = IsLit(points[i - 1], points[i]) ? pen.color2 : pen.color;
        mGpiTrace(points[i], points[i - 1], mPen(color));
    }
}

void PaintPolygon(std::span<const mPoint> points, POINTL* room, const mBrush& brush) {
    if (points.empty())
        return;
    for (std::size_t i = 0; i < points.size(); ++i)
        mPsPointToDevice(&room[i], points[i]);
    mClrApplyBrush(brush);
    const POLYGON polygon{static_cast<ULONG>(points.size()), room};
    GpiMove(mPsState.hps, room);
    GpiPolygons(mPsState.hps, 1, &polygon, POLYGON_NOBOUNDARY | POLYGON_ALTERNATE, POLYGON_INCL);
}

} // namespace detail
