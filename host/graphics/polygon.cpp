/*
 * Draws polygons and polylines from a span over their points. Both are traced as chains, but a
 * polyline is framed segment by segment. Painting a polygon also needs the shared point buffer,
 * which grows on demand.
 */
#include "host/graphics/point_buffer.h"
#include "host/graphics/shapes.h"
#include "host/graphics/steps.h"

using namespace detail;

namespace {

std::span<const mPoint> Points(const PointArray& shape) {
    return {shape.pts, shape.pts + shape.npts};
}

} // namespace

void mGpiTrace(const mPolygon& polygon, const mPen& pen) {
    TraceChain(Points(polygon), pen);
}

void mGpiFrame(const mPolygon& polygon, const mPen& pen) {
    FrameEdges(Points(polygon), pen);
}

void mGpiPaint(const mPolygon& polygon, const mBrush& brush) {
    if (polygon.npts > mGpiPointBufferCapacity())
        mGpiGrowPointBuffer(polygon.npts);
    // Growing can fail and leave a capacity of 0; the polygon is then not painted.
    if (polygon.npts <= mGpiPointBufferCapacity())
        PaintPolygon(Points(polygon), mGpiPointBuffer, brush);
}

void mGpiTrace(const mPolyline& polyline, const mPen& pen) {
    TraceChain(Points(polyline), pen);
}

void mGpiFrame(const mPolyline& polyline, const mPen& pen) {
    for (int i = 1; i < polyline.npts; ++i)
        mGpiFrame(polyline[i - 1], polyline[i], pen);
}
