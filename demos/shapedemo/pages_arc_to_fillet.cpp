#include "demos/shapedemo/figure.h"
#include "demos/shapedemo/pages.h"

namespace shapedemo {
namespace {

constexpr mPoint BezierPoints[] = {{0, 0}, {40, 120}, {140, 0}, {180, 120}};
constexpr mPoint FilletPoints[] = {{120, 0}, {0, 50}, {120, 100}};

// A folder tab taken apart, from the bottom up.
constexpr mRect kTabBase(0, 0, 200, 30);
constexpr mRect kTabBody(30, 35, 170, 90);
constexpr mRect kTabCap(30, 95, 170, 125);

/// The axes, the radius to each end of the arc, and its two angles.
void DrawArcDimensions(const mArc& arc) {
    DrawAxes(arc.org, kAxisLength, ConstructionPen());
    DrawArrow(arc.org, arc.PointAtAngle(arc.a1), ArrowPen());
    DrawArrow(arc.org, arc.PointAtAngle(arc.a2), ArrowPen());
    DrawArcArrow(mArc(arc.org, 65, 0, arc.a1), ArrowPen());
    DrawArcArrow(mArc(arc.org, 75, 0, arc.a2), ArrowPen());
}

/// The thickness of the left side, the width and the height.
void DrawBorderDimensions(const mBorder& border) {
    constexpr mPoint kShaft(25, 0);
    constexpr int kClearance = 12;
    const mPoint outer = border.bnds.LeftEdge().MidPoint();
    const mPoint inner = outer + mPoint(border.thk, 0);
    DrawArrow(outer - kShaft, outer, ArrowPen());
    DrawArrow(inner + kShaft, inner, ArrowPen());
    DrawDoubleArrow(border.bnds.TopEdge() + mPoint(0, kClearance), ArrowPen());
    DrawDoubleArrow(border.bnds.RightEdge() + mPoint(kClearance, 0), ArrowPen());
}

} // namespace

void DrawArcPage(const mRect& area) {
    DescribeShape(area, kArcPage, "Arc", "mArc( mPoint& org, int rad, int a1, int a2 );");
    const mArc arc(FigureOrigin(area, 110, 95), kAxisLength, 200, 700);
    DrawArcDimensions(arc);
    mGpiTrace(arc, TracePen());
}

void DrawBarPage(const mRect& area) {
    DescribeShape(area, kBarPage, "Bar", "mBar( mLine& centerln, int halfthk );");
    const mRay ray(FigureOrigin(area, 110, 95), mEIGHTHTURN, 60, kAxisLength);
    DrawAxes(ray.org, kAxisLength, ConstructionPen());
    mGpiTrace(ray.org, ray.PointAtDistance(ray.r2 + 20), ConstructionPen());

    const mBar bar(Segment(ray), 30);
    PaintAndTrace(bar);
    DrawDoubleArrow(Segment(ray), ArrowPen());

    const mPoint beyond = ray.PointAtDistance(ray.r2 + 10);
    const mVector across = mPolarVector(bar.halfthk, ray.a + mQUARTERTURN);
    DrawDoubleArrow(mLine(beyond, beyond + across), ArrowPen());
}

void DrawBasePage(const mRect& area) {
    DescribeShape(area, kBasePage, "Base", "mBase( mRect& bnds, int side, int close );");
    const mPoint origin = FigureOrigin(area, 100, 100);
    PaintAndTrace(mBase(kTabBase + origin, mUP, true));
    mGpiTrace(kTabBody + origin, ConstructionPen());
    mGpiTrace(mCap(kTabCap + origin, mUP, true), ConstructionPen());
}

void DrawBezierPage(const mRect& area) {
    DescribeShape(area, kBezierPage, "Bezier Cubic Arc", "mBezier( mPoint * pts );");
    mBezier curve(BezierPoints);
    curve += FigureOrigin(area, 110, 110);
    DrawControlPoints(curve.pts, mBezier::kPointCount);
    mGpiTrace(curve, TracePen());
}

void DrawBorderPage(const mRect& area) {
    DescribeShape(area, kBorderPage, "Border", "mBorder( mRect& bnds, int thk );");
    const mBorder border(mRect(0, 0, 200, 140) + FigureOrigin(area, 100, 90), 6);
    PaintAndFrame(border);
    DrawBorderDimensions(border);
}

void DrawCapPage(const mRect& area) {
    DescribeShape(area, kCapPage, "Cap", "mCap( mRect& bnds, int side, int close );");
    const mPoint origin = FigureOrigin(area, 100, 100);
    mGpiTrace(mBase(kTabBase + origin, mUP, true), ConstructionPen());
    mGpiTrace(kTabBody + origin, ConstructionPen());
    PaintAndTrace(mCap(kTabCap + origin, mUP, true));
}

void DrawCowlPage(const mRect& area) {
    DescribeShape(area, kCowlPage, "Cowl", "mCowl( mRect& obnds, mRect& ibnds );");
    const mPoint origin = FigureOrigin(area, 100, 90);
    PaintAndFrame(mCowl(mRect(0, 0, 200, 150) + origin, mRect(10, 30, 190, 140) + origin));
}

void DrawDiamondPage(const mRect& area) {
    DescribeShape(area, kDiamondPage, "Diamond", "mDiamond( mRect& bnds );");
    const mRect bounds = mRect(0, 0, 151, 151) + FigureOrigin(area, 120, 100);
    mGpiTrace(bounds, ConstructionPen());
    PaintAndFrame(mDiamond(bounds));
}

void DrawEllipsePage(const mRect& area) {
    DescribeShape(area, kEllipsePage, "Ellipse", "mEllipse( mRect& bnds );");
    const mRect bounds = mRect(0, 0, 171, 111) + FigureOrigin(area, 110, 115);
    mGpiTrace(bounds, ConstructionPen());
    PaintAndTrace(mEllipse(bounds));
}

void DrawFanPage(const mRect& area) {
    DescribeShape(area, kFanPage, "Fan", "mFan( mPoint& org, int r1, int r2, int a1, int a2 );");
    const mFan fan(FigureOrigin(area, 110, 95), 120, kAxisLength, 200, 700);
    DrawArcDimensions(mArc(fan.org, fan.r1, fan.a1, fan.a2));
    PaintAndTrace(fan);
}

void DrawFencePage(const mRect& area) {
    DescribeShape(area, kFencePage, "Fence", "mFence( mRect& bnds, mLine& gate );");
    const mRect bounds = mRect(0, 0, 200, 135) + FigureOrigin(area, 100, 100);
    const mLine gate(bounds.x1 + 15, bounds.y2, bounds.x1 + 100, bounds.y2);
    mGpiFrame(mFence(bounds, gate), FramePen());
}

void DrawFilletPage(const mRect& area) {
    DescribeShape(area, kFilletPage, "Fillet", "mFillet( mPoint * pts );");
    DrawCorner(mFillet(FilletPoints) + FigureOrigin(area, 130, 110));
}

} // namespace shapedemo
