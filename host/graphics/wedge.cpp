#include "host/graphics/arc_steps.h"
#include "host/graphics/shapes.h"
#include "host/graphics/steps.h"

using namespace detail;

void mGpiTrace(const mWedge& wedge, const mPen& pen) {
    const Figure figure;
    mGpiTrace(wedge.Arc(), pen);
    mGpiTrace(wedge.PointAtAngle(wedge.a1), wedge.org, pen);
    mGpiTrace(wedge.org, wedge.PointAtAngle(wedge.a2), pen);
}

void mGpiFrame(const mWedge& wedge, const mPen& pen) {
    const Figure figure;
    mGpiFrame(wedge.Arc(), pen);
    mGpiTrace(wedge.PointAtAngle(wedge.a2), wedge.org, EndEdgePen(wedge.a2, pen));
    mGpiTrace(wedge.org, wedge.PointAtAngle(wedge.a1), StartEdgePen(wedge.a1, pen));
}

void mGpiPaint(const mWedge& wedge, const mBrush& brush) {
    mClrApplyBrush(brush);
    const auto angles = ArcAngles::Between(wedge.a1, wedge.a2);
    mPsSetArcParams(wedge.rad, wedge.rad);
    MoveTo(wedge.org);
    const Area area;
    LineTo(wedge.PointAtAngle(angles.start));
    ArcTo(wedge.org, angles);
    LineTo(wedge.PointAtAngle(angles.End()));
    LineTo(wedge.org);
}
