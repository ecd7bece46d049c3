#include "demos/shapedemo/figure.h"

namespace shapedemo {
namespace {

void DrawArrowHead(const mPoint& tip, int direction, const mPen& pen) {
    constexpr int kBarbLength = 10;
    constexpr int kBarbAngle = 1600;
    mGpiTrace(tip, tip + mPolarVector(kBarbLength, direction + kBarbAngle), pen);
    mGpiTrace(tip, tip + mPolarVector(kBarbLength, direction - kBarbAngle), pen);
}

} // namespace

mPen TracePen() {
    return mClrPen(mCLRCYAN2, mCLRCYAN2);
}

mPen FramePen() {
    return mClrPen(mCLRBLACK, mCLRWHITE);
}

mPen InverseFramePen() {
    return mClrPen(mCLRWHITE, mCLRBLACK);
}

mPen ArrowPen() {
    return mClrPen(mCLRGRAY2, mCLRGRAY5);
}

mPen ConstructionPen() {
    return mClrPen(mCLRGRAY2, mCLRGRAY5, mLINEDOT, 1);
}

mBrush FillBrush() {
    return mClrBrush(mCLRCYAN3, mCLRCYAN3);
}

mBrush DeepFillBrush() {
    return mClrBrush(mCLRCYAN2, mCLRCYAN2);
}

mBrush MarkerBrush() {
    return mClrBrush(mCLRRED2, mCLRRED2);
}

mPoint FigureOrigin(const mRect& area, int dx, int dy) {
    return {area.x1 + dx, area.y1 + dy};
}

mLine Segment(const mRay& ray) {
    return {ray.PointAtDistance(ray.r1), ray.PointAtDistance(ray.r2)};
}

void DrawAxes(const mPoint& origin, int length, const mPen& pen) {
    constexpr int kOvershoot = 10;
    mGpiTrace(mLine(0, -kOvershoot, 0, length + kOvershoot) + origin, pen);
    mGpiTrace(mLine(-kOvershoot, 0, length + kOvershoot, 0) + origin, pen);
}

void DrawArrow(const mPoint& from, const mPoint& to, const mPen& pen) {
    mGpiTrace(from, to, pen);
    DrawArrowHead(to, mAngle(from, to), pen);
}

void DrawDoubleArrow(const mLine& line, const mPen& pen) {
    DrawArrow(line.p1, line.p2, pen);
    DrawArrow(line.p2, line.p1, pen);
}

void DrawArcArrow(const mArc& arc, const mPen& pen) {
    mGpiTrace(arc, pen);
    DrawArrowHead(arc.PointAtAngle(arc.a2), arc.a2 + mQUARTERTURN, pen);
}

void MarkPoints(const mPoint* points, int count, const mBrush& brush) {
    constexpr int kMarkerReach = 2;
    for (int i = 0; i < count; ++i)
        mGpiPaint(points[i].Bounds().Inflated(kMarkerReach), brush);
}

void DrawControlPoints(const mPoint* points, int count) {
    for (int i = 1; i < count; ++i)
        mGpiTrace(points[i], points[i - 1], ConstructionPen());
    MarkPoints(points, count, MarkerBrush());
}

} // namespace shapedemo
