// Fillets and rounds, both drawn from their arcs.

#include "host/graphics/arc_steps.h"
#include "host/graphics/shapes.h"
#include "host/graphics/steps.h"

using namespace detail;

namespace {

// Prepares an area that begins with the arc.
ArcAngles MoveToStart(const mArc& arc, const mBrush& brush) {
    // The brush, the arc parameters and the position are all set before the caller opens its Area,
    // so the area's path starts on the arc. Equal radii make the arc circular.
    mClrApplyBrush(brush);
    const auto angles = ArcAngles::Between(arc.a1, arc.a2);
    mPsSetArcParams(arc.rad, arc.rad);
    MoveTo(arc.PointAtAngle(angles.start));
    return angles;
}

} // namespace

void mGpiTrace(const mFillet& fillet, const mPen& pen) {
    mGpiTrace(fillet.arc, pen);
}

void mGpiFrame(const mFillet& fillet, const mPen& pen) {
    mGpiFrame(fillet.arc, pen);
}

void mGpiPaint(const mFillet& fillet, const mBrush& brush) {
    const mArc& arc = fillet.arc;
    const ArcAngles angles = MoveToStart(arc, brush);
    const Area area;
    ArcTo(arc.org, angles);
    // This joins wherever the arc stopped to the computed end point, so the path goes on from the
    // same point that the geometry gives.
    LineTo(arc.PointAtAngle(angles.End()));
    // The path ends at the corner point; GPI closes an open figure in an area with a straight
    // line.
    LineTo(fillet.pts[1]);
}

void mGpiTrace(const mRound& round, const mPen& pen) {
    mGpiTrace(round.arc, pen);
}

void mGpiFrame(const mRound& round, const mPen& pen) {
    mGpiFrame(round.arc, pen);
}

void mGpiPaint(const mRound& round, const mBrush& brush) {
    const mArc& arc = round.arc;
    const ArcAngles angles = MoveToStart(arc, brush);
    const Area area;
    ArcTo(arc.org, angles);
    LineTo(arc.PointAtAngle(angles.End()));
    // The path runs through the centre and back to the start, which makes the pie slice.
    LineTo(arc.org);
    LineTo(arc.PointAtAngle(angles.start));
}
