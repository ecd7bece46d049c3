/*
 * Draws a diamond from its four edges, taken counter-clockwise from the lower left. Trace and
 * Frame share TraceEdges, which takes one pen for the lower pair and one for the upper; Paint
 * joins the same edges into one area.
 */
#include "host/graphics/shapes.h"
#include "host/graphics/steps.h"

using namespace detail;

namespace {

void TraceEdges(const mDiamond& diamond, const mPen& lower, const mPen& upper) {
    const Figure figure;
    mGpiTrace(diamond.LowerLeftEdge(), lower);
    mGpiTrace(diamond.LowerRightEdge(), lower);
    mGpiTrace(diamond.UpperRightEdge(), upper);
    mGpiTrace(diamond.UpperLeftEdge(), upper);
}

} // namespace

void mGpiTrace(const mDiamond& diamond, const mPen& pen) {
    TraceEdges(diamond, pen, pen);
}

void mGpiFrame(const mDiamond& diamond, const mPen& pen) {
    // Swapping the pen gives the upper edges its second colour.
    TraceEdges(diamond, pen, Swapped(pen));
}

void mGpiPaint(const mDiamond& diamond, const mBrush& brush) {
    mClrApplyBrush(brush);
    const mLine first = diamond.LowerLeftEdge();
    // The move comes before the area opens, so the path begins on the first edge.
    MoveTo(first.p1);
    const Area area;
    LineTo(first.p2);
    // A vertex can be two pixels wide, so an edge need not start where the last one ended.
    for (const mLine& edge :
         {diamond.LowerRightEdge(), diamond.UpperRightEdge(), diamond.UpperLeftEdge()}) {
        LineTo(edge.p1);
        LineTo(edge.p2);
    }
}
