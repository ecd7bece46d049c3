// Borders and cowls: the ring between two rectangles.

#include "host/graphics/shapes.h"
#include "host/graphics/sides.h"
#include "host/graphics/steps.h"

using namespace detail;

namespace {

// Turns a border into the cowl with the same two outlines, so that Trace and Frame need only the
// cowl's code.
mCowl OutlinesOf(const mBorder& border) {
    // Deflate changes the rectangle it is called on, hence the copy.
    return {border.bnds, mRect(border.bnds).Deflate(border.thk)};
}

} // namespace

void mGpiTrace(const mBorder& border, const mPen& pen) {
    mGpiTrace(OutlinesOf(border), pen);
}

void mGpiFrame(const mBorder& border, const mPen& pen) {
    mGpiFrame(OutlinesOf(border), pen);
}

// Takes the strips from the border itself, not from OutlinesOf, because a cowl's strips would
// include the inner outline.
void mGpiPaint(const mBorder& border, const mBrush& brush) {
    for (const mRect& strip : Strips(border))
        mGpiPaint(strip, brush);
}

void mGpiTrace(const mCowl& cowl, const mPen& pen) {
    mGpiTrace(cowl.obnds, pen);
    mGpiTrace(cowl.ibnds, pen);
}

void mGpiFrame(const mCowl& cowl, const mPen& pen) {
    mGpiFrame(cowl.obnds, pen);
    mGpiFrame(cowl.ibnds, Swapped(pen));
}

void mGpiPaint(const mCowl& cowl, const mBrush& brush) {
    for (const mRect& strip : Strips(cowl))
        mGpiPaint(strip, brush);
}
