/*
 * Checks arcs, wedges, ellipses and fans, then fillets and rounds, which derive an arc from three
 * points, then Bezier curves, against numbers worked out by hand. Angles are in tenths of a degree
 * and grow counter-clockwise with y upwards, so 900 is a quarter turn. Results are whole
 * coordinates: radius 100 at 450 gives 71. Most tests run a table of cases through one loop, and
 * Wave builds the curve that several Bezier tests share.
 */
#include <climits>
#include <cstdlib>

#include <gtest/gtest.h>

#include "kernel/geometry/arc.h"
#include "kernel/geometry/bezier.h"
#include "kernel/geometry/ellipse.h"
#include "kernel/geometry/fan.h"
#include "kernel/geometry/fillet.h"
#include "kernel/geometry/round.h"
#include "kernel/geometry/wedge.h"
#include "tests/support/printers.h"

namespace {

using testing::PrintToString;

TEST(Arc, SweepsCounterClockwise) {
    const struct {
        int a1;
        int a2;
        int middle;
        int length;
    } cases[] = {
        {0, 900, 450, 157},    {3000, 600, 3600, 209}, {900, 900, 2700, 628},
        {0, 7200, 3600, 1256}, {4500, 0, 4050, -157},
    };
    // An end that is not above its start gets one turn added: 3000 to 600 sweeps 1200 with its
    // middle at 3600, and 900 to 900 is a full circle. One turn may be too little: 4500 to 0 still
    // sweeps -900, so the arc's length is negative while the wedge drops the sign.
    for (const auto& c : cases) {
        const mWedge wedge({7, 9}, 100, c.a1, c.a2);
        const mArc arc = wedge.Arc();
        SCOPED_TRACE(PrintToString(arc));
        EXPECT_EQ(wedge.AngleAtFraction(1, 2), c.middle);
        EXPECT_EQ(arc.PointAtFraction(1, 2), mPoint(7, 9) + mPolarVector(100, c.middle));
        EXPECT_EQ(arc.Length(), c.length);
        EXPECT_EQ(wedge.Length(), std::abs(c.length));
    }
    EXPECT_EQ(mArc({}, 100, 0, 900).SegmentCount(), 27);
    EXPECT_EQ(mWedge({}, 100, 0, 900).SegmentCount(), 20);
}

TEST(Arc, BoundsHoldEveryAxisPassedHoweverTheAnglesAreWritten) {
    const struct {
        int a1;
        int a2;
        mRect bounds;
    } cases[] = {
        {450, 1350, {-71, 71, 71, 100}},    {3000, 600, {50, -87, 100, 87}},
        {3000, 4200, {50, -87, 100, 87}},   {-600, 600, {50, -87, 100, 87}},
        {-4200, -6600, {50, -87, 100, 87}}, {-1800, 0, {-100, -100, 100, 0}},
        {8700, 9300, {-100, -50, -87, 50}}, {100, 3700, {-100, -100, 100, 100}},
        {100, 99, {-100, -100, 100, 100}},  {0, 0, {100, 0, 100, 0}},
        {450, 450, {71, 71, 71, 71}},       {3600, 0, {100, 0, 100, 0}},
        {4950, 450, {-71, 71, 71, 100}},    {INT_MIN, INT_MAX, {-100, -100, 100, 100}},
    };
    // Bounds join both end points with each axis direction passed: 450 to 1350 passes 900, so y
    // reaches 100 though both ends lie at 71. Equal angles give a single point here, unlike the
    // full turn that Length sees. A negative sweep runs clockwise, so 4950 to 450 covers the arc
    // from 450 to 1350.
    const mPoint org(1000, 2000);
    for (const auto& c : cases)
        EXPECT_EQ(mArc(org, 100, c.a1, c.a2).Bounds(), c.bounds + org) << c.a1 << ' ' << c.a2;
    EXPECT_EQ(mArc({}, -100, 450, 1350).Bounds(), mRect(-71, -100, 71, -71));
}

TEST(Arc, ComparesItsValuesAsStored) {
    const mArc arc({1, 2}, 3, 0, 900);
    EXPECT_EQ(arc, mArc({1, 2}, 3, 0, 900));
    for (const mArc& other : {mArc({1, 0}, 3, 0, 900), mArc({1, 2}, 4, 0, 900),
                              mArc({1, 2}, 3, 3600, 900), mArc({1, 2}, 3, 0, 4500)})
        EXPECT_NE(arc, other);
}

TEST(Wedge, ReachesItsCentre) {
    const mWedge wedge({}, 100, 450, 1350);
    // The arc alone stays at y 71 or above; the centre pulls the lower bound to 0.
    EXPECT_EQ(wedge.Bounds(), mRect(-71, 0, 71, 100));
    EXPECT_EQ(wedge.StartEdge(), mLine(0, 0, 71, 71));
    EXPECT_EQ(wedge.EndEdge(), mLine(0, 0, -71, 71));
}

TEST(Ellipse, MeasuresItsInclusiveBounds) {
    const mEllipse ellipse(mRect(0, 0, 99, 49));
    EXPECT_EQ(ellipse.PointAtAngle(450), mPoint(84, 42));
    EXPECT_EQ(ellipse.MajorAxis(), 100);
    EXPECT_EQ(ellipse.MinorAxis(), 50);
    EXPECT_EQ(mEllipse({10, 20}, -5).bnds, mRect(5, 15, 15, 25));
}

TEST(Fan, SpansBothRadii) {
    const mFan fan({}, 120, 150, 200, 700);
    EXPECT_EQ(fan.StartEdge(), mLine(113, 41, 141, 51));
    EXPECT_EQ(fan.EndEdge(), mLine(41, 113, 51, 141));
    EXPECT_EQ(fan.PointAtFraction(1, 2, 100), mPoint(71, 71));
    EXPECT_EQ(fan.Bounds(), mRect(41, 41, 141, 141));
    EXPECT_EQ(fan.SegmentCount(), 41);
}

TEST(Fan, StepsByWholeDegreesThatClearTheHole) {
    const struct {
        int r1;
        int r2;
        int step;
    } cases[] = {
        {120, 150, 360}, {150, 120, 360}, {100, 140, 440}, {10, 1000, 890},
        {0, 50, 900},    {70, 70, 1},     {0, 0, 1},       {120000, 150000, 360},
    };
    // The step matches the arc cosine of the smaller radius over the larger, cut to a whole
    // degree: 120 / 150 gives 36.87 degrees, so 360. Equal radii would give 0, with which a walk
    // along the fan would not advance, so the least step is 1.
    for (const auto& c : cases)
        EXPECT_EQ(mFan({}, c.r1, c.r2, 0, 900).AngularStep(), c.step) << c.r1 << ' ' << c.r2;
}

TEST(Fillet, TakesTheShortArcInEveryQuadrant) {
    const struct {
        mPoint pts[3];
        mArc arc;
    } cases[] = {
        {{{100, 0}, {100, 100}, {0, 100}}, {{}, 100, 0, 900}},
        {{{0, 100}, {-100, 100}, {-100, 0}}, {{}, 100, 900, 1800}},
        {{{0, 100}, {0, 0}, {100, 0}}, {{100, 100}, 100, 1800, 2700}},
        {{{0, -100}, {100, -100}, {100, 0}}, {{}, 100, 2700, 0}},
        {{{100, 100}, {200, 0}, {100, -100}}, {{}, 141, 3150, 450}},
    };
    for (const auto& c : cases) {
        // The centre equals first point plus last minus corner: (0, 100) + (100, 0) - (0, 0) =
        // (100, 100). Swapped ends must not select the remaining 270 degrees.
        EXPECT_EQ(mFillet(c.pts).arc, c.arc);
        EXPECT_EQ(mFillet(c.pts[2], c.pts[1], c.pts[0]).arc, c.arc);
    }
}

TEST(Fillet, JoinsTheNearerEndsOfTwoLines) {
    const mFillet fillet(mLine(5, 100, 5, 15), mLine(15, 5, 100, 5));
    EXPECT_EQ(fillet, mFillet({5, 15}, {5, 5}, {15, 5}));
    EXPECT_EQ(fillet.arc, mArc({15, 15}, 10, 1800, 2700));
    // Both ends of the first line are 10 away from the corner (0, 0); the tie goes to the second
    // end.
    EXPECT_EQ(mFillet(mLine(0, 10, 0, -10), mLine(10, 0, 100, 0)).pts[0], mPoint(0, -10));
}

TEST(Round, RunsFromTheFirstLegToTheSecond) {
    mRound round({120, 0}, {0, 50}, {120, 100});
    EXPECT_EQ(round.arc, mArc({0, 50}, 130, 3374, 226));
    // These are the round's own points, so each must be read before it is overwritten. Unlike a
    // fillet, a round keeps their order, and reversed legs give the long sweep.
    round.Set(round.pts[2], round.pts[1], round.pts[0]);
    EXPECT_EQ(round.arc, mArc({0, 50}, 130, 226, 3374));
}

TEST(Round, DerivesItsArcAfreshOnlyInAMovedCopy) {
    mRound round({10, 0}, {0, 0}, {0, 10});
    // A radius set by hand tells the two moves apart: the copy derives its arc from the points
    // again, while the change in place shifts the arc as it stands. Equality below ignores the
    // arc.
    round.arc.rad = 99;
    const mRound copy = round - mPoint(1, 2);
    round -= mPoint(1, 2);
    EXPECT_EQ(copy.arc, mArc({-1, -2}, 10, 0, 900));
    EXPECT_EQ(round.arc, mArc({-1, -2}, 99, 0, 900));
    EXPECT_EQ(round, copy);
    EXPECT_NE(round, copy + mPoint(0, 1));
}

mBezier Wave(int scale = 1) {
    const mPoint pts[] = {
        {0, 0}, {40 * scale, 120 * scale}, {140 * scale, 0}, {180 * scale, 120 * scale}};
    return mBezier(pts);
}

TEST(Bezier, SamplesAndMeasuresItsChain) {
    const mPoint chain[] = {{0, 0},    {11, 25},  {24, 42},  {39, 53},  {56, 58},
                            {73, 60},  {90, 60},  {107, 60}, {124, 62}, {141, 68},
                            {156, 78}, {169, 95}, {180, 120}};
    const mBezier curve = Wave();
    ASSERT_EQ(curve.SegmentCount(), 12);
    for (int i = 0; i <= 12; ++i)
        EXPECT_EQ(curve.PointAtFraction(i, 12), chain[i]) << i;
    EXPECT_EQ(curve.Length(0), 237);
    EXPECT_EQ(curve.Length(1), 216);
}

TEST(Bezier, InterpolatesItsTabulatedWeights) {
    const int weightsAtAThird[] = {9484, 14220, 7110, 1186};
    for (int i = 0; i < mBezier::kPointCount; ++i) {
        mBezier curve;
        // With the other points at zero, the result is this point's weight times 32000. The four
        // add up to exactly 32000, though the first is 9484 where 8/27 would give 9481.
        curve[i].x = 32000;
        EXPECT_EQ(curve.PointAtFraction(1, 3).x, weightsAtAThird[i]) << i;
    }
}

TEST(Bezier, BoundsTheCurveAndNotItsControlPoints) {
    const mPoint arch[] = {{0, 0}, {0, 100}, {100, 100}, {100, 0}};
    EXPECT_EQ(mBezier(arch).Bounds(), mRect(0, 0, 100, 75));
}

TEST(Bezier, ClampsFractionsAndIndexes) {
    mBezier curve = Wave();
    // The offset is itself one of the points being moved, so its old value must serve for all
    // four.
    curve -= curve[3];
    EXPECT_EQ(curve.PointAtPercent(-1), mPoint(-180, -120));
    EXPECT_EQ(curve.PointAtFraction(1, 0), mPoint(-180, -120));
    EXPECT_EQ(curve.PointAtPercent(101), mPoint(0, 0));
    EXPECT_EQ(curve.PointAtFraction(INT_MAX, 1), mPoint(0, 0));
    EXPECT_EQ(&curve[-1], &curve.pts[0]);
    EXPECT_EQ(&curve[7], &curve.pts[3]);
}

TEST(Bezier, StaysExactAtLargeCoordinatesAndFractions) {
    const mBezier curve = Wave(1'000'000);
    EXPECT_EQ(curve.PointAtFraction(500'000, 1'000'000), mPoint(90'000'000, 60'000'000));
    EXPECT_EQ(curve.Bounds(), mRect(curve[0], curve[3]));
}

} // namespace
