/*
 * Draws twelve pages of the shape demo, each about one kernel shape. Every page starts with
 * DescribeShape, which gets the shape's name and the signature to show, then uses FigureOrigin to
 * place its figure within the page's area. Construction lines, axes and arrows are drawn before
 * the shape itself, so that its paint and frame lie on top where they meet. Apart from the
 * sequence of std::rand, nothing carries over from one page to another.
 */
#include <cstdlib>
#include <iterator>

#include "demos/shapedemo/figure.h"
#include "demos/shapedemo/pages.h"

namespace shapedemo {
namespace {

// A jet fighter from above, clockwise from its tail.
constexpr mPoint FighterPoints[] = {
    {137, 48}, {135, 46}, {135, 35}, {141, 35}, {144, 17}, {136, 10}, {116, 30},
    {107, 30}, {113, 0},  {100, 0},  {74, 34},  {51, 38},  {48, 42},  {27, 42},
    {13, 44},  {7, 46},   {0, 48},   {6, 51},   {14, 52},  {27, 54},  {48, 55},
    {51, 59},  {74, 64},  {100, 97}, {113, 97}, {107, 67}, {116, 67}, {136, 87},
    {144, 80}, {141, 62}, {135, 62}, {135, 51}, {137, 48},
};
constexpr mPoint RoundPoints[] = {{120, 0}, {0, 50}, {120, 100}};

/// Halfway between the axes, and clear of their origin.
mRay DiagonalRay(const mPoint& origin) {
    return {origin, mEIGHTHTURN, 50, kAxisLength};
}

/// The four sides as dotted lines, which pass the corners by so much across and so much upright.
void DrawExtensionLines(const mRect& rect, int across, int upright) {
    // Each copy grows along one axis only, so its edges get longer but stay on their own lines.
    // For a rect of 0,0 to 200,100 and 20 both ways, the top line runs from -20 to 220 at y = 100.
    const mRect wide = rect.Inflated(mPoint(across, 0));
    const mRect tall = rect.Inflated(mPoint(0, upright));
    for (const mLine& side : {wide.TopEdge(), wide.BottomEdge(), tall.RightEdge(), tall.LeftEdge()})
        mGpiTrace(side, ConstructionPen());
}

} // namespace

void DrawLinePage(const mRect& area) {
    DescribeShape(area, kLinePage, "Line", "mLine( mPoint& p1, mPoint& p2 );");
    mGpiFrame(mLine(0, 0, 150, 150) + FigureOrigin(area, 100, 100), FramePen());
}

void DrawOblongPage(const mRect& area) {
    DescribeShape(area, kOblongPage, "Oblong", "mOblong( mRect& bnds, int cnrrad );");
    // A corner radius of 30 leaves straight runs of 140 across and 40 upright. The traced bounds
    // show where the corners are cut off.
    const mRect bounds = mRect(0, 0, 200, 100) + FigureOrigin(area, 100, 110);
    mGpiTrace(bounds, ConstructionPen());
    PaintAndFrame(mOblong(bounds, 30));
}

void DrawPointPage(const mRect& area) {
    constexpr int kPointCount = 25;
    constexpr int kSpread = 150;
    DescribeShape(area, kPointPage, "Point", "mPoint( int x, int y );");
    // The offsets range from 0 to 149. std::rand carries on where its last call left off, so a
    // redraw scatters the points anew.
    for (int i = 0; i < kPointCount; ++i) {
        mPoint point = FigureOrigin(area, 100, 100);
        point.x += std::rand() % kSpread;
        point.y += std::rand() % kSpread;
        MarkPoints(&point, 1, mClrBrush(std::rand() % mCLRCOUNT));
    }
}

void DrawPolygonPage(const mRect& area) {
    DescribeShape(area, kPolygonPage, "Polygon", "mPolygon( mPoint * pts, int npts );");
    mPolygon fighter(FighterPoints, std::size(FighterPoints));
    fighter += FigureOrigin(area, 110, 120);
    mGpiPaint(fighter, DeepFillBrush());
    // The points run clockwise, so it takes the inverse pen to light the upper left.
    mGpiFrame(fighter, InverseFramePen());
}

void DrawPolylinePage(const mRect& area) {
    DescribeShape(area, kPolylinePage, "Polyline", "mPolyline( mPoint * pts, int npts );");
    // Only the outline is drawn. It closes because the table repeats its first point, 137,48, at
    // the end.
    mPolyline fighter(FighterPoints, std::size(FighterPoints));
    fighter += FigureOrigin(area, 110, 120);
    mGpiFrame(fighter, FramePen());
}

void DrawRayPage(const mRect& area) {
    DescribeShape(area, kRayPage, "Ray", "mRay( mPoint& org, int a, int r1, int r2 );");
    const mRay ray = DiagonalRay(FigureOrigin(area, 120, 100));
    DrawAxes(ray.org, kAxisLength, ConstructionPen());
    // The arrow runs 20 past the end of the ray, so its head stays clear of the bar that is
    // painted last.
    DrawArrow(ray.org, ray.PointAtDistance(ray.r2 + 20), ArrowPen());
    // From angle 0 up to the ray, at a radius of 85, which lies beyond the ray's start at 50.
    DrawArcArrow(mArc(ray.org, 85, 0, ray.a), ArrowPen());
    // A ray has no drawing operation of its own, so a thin bar stands in for it.
    mGpiPaint(mBar(Segment(ray), 1), DeepFillBrush());
}

void DrawRectPage(const mRect& area) {
    DescribeShape(area, kRectPage, "Rect", "mRect( int x1, int y1, int x2, int y2 );");
    const mRect rect = mRect(0, 0, 200, 100) + FigureOrigin(area, 100, 110);
    DrawExtensionLines(rect, 20, 20);
    PaintAndFrame(rect);
}

void DrawRhombPage(const mRect& area) {
    DescribeShape(area, kRhombPage, "Rhomb", "mRhomb( mLine& centerln, int halfthk );");
    const mRay ray = DiagonalRay(FigureOrigin(area, 125, 100));
    DrawAxes(ray.org, kAxisLength, ConstructionPen());
    PaintAndFrame(mRhomb(Segment(ray), 25));
}

void DrawRoundPage(const mRect& area) {
    DescribeShape(area, kRoundPage, "Round", "mRound( mPoint * pts );");
    DrawCorner(mRound(RoundPoints) + FigureOrigin(area, 125, 110));
}

void DrawTabPage(const mRect& area) {
    DescribeShape(area, kTabPage, "Tab", "mTab( mRect& bnds, int cnrrad, int side );");
    const mTab tab(mRect(0, 0, 200, 60) + FigureOrigin(area, 100, 130), 16, mUP);
    DrawExtensionLines(tab.bnds, 30, 20);
    PaintAndFrame(tab);
}

void DrawTrianglePage(const mRect& area) {
    DescribeShape(area, kTrianglePage, "Triangle", "mTriangle( mLine& centerln, int halfthk );");
    const mRay ray = DiagonalRay(FigureOrigin(area, 125, 100));
    DrawAxes(ray.org, kAxisLength, ConstructionPen());
    PaintAndFrame(mTriangle(Segment(ray), 35));
}

void DrawWedgePage(const mRect& area) {
    DescribeShape(area, kWedgePage, "Wedge", "mWedge( mPoint& org, int rad, int a1, int a2 );");
    // Angles count in tenths of a degree: 200 to 700 is a sector of 50 degrees that stays 20 clear
    // of either axis.
    const mWedge wedge(FigureOrigin(area, 125, 90), kAxisLength, 200, 700);
    DrawAxes(wedge.org, kAxisLength, ConstructionPen());
    PaintAndFrame(wedge);
}

} // namespace shapedemo
