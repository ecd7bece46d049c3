/*
 * Draws single segments. The mLine overloads pass their end points to the two-point versions,
 * where Frame is two parallel Trace strokes.
 */
#include "host/graphics/shapes.h"
#include "host/graphics/steps.h"

using namespace detail;

void mGpiTrace(const mPoint& p1, const mPoint& p2, const mPen& pen) {
    mClrApplyPen(pen);
    // LineTo starts from the current position, so the move comes first.
    MoveTo(p1);
    LineTo(p2);
}

void mGpiFrame(const mPoint& p1, const mPoint& p2, const mPen& pen) {
    const mVector towardLight = mNormalVector(p1, p2, 1);
    mGpiTrace(p1 + towardLight, p2 + towardLight, Swapped(pen));
    // Drawn last, so the first colour wins where the two strokes touch.
    mGpiTrace(p1, p2, pen);
}

void mGpiTrace(const mLine& line, const mPen& pen) {
    mGpiTrace(line.p1, line.p2, pen);
}

void mGpiFrame(const mLine& line, const mPen& pen) {
    mGpiFrame(line.p1, line.p2, pen);
}
