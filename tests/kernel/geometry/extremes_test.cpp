/*
 * Drives the geometry classes with seeded random arguments that lean towards the limits of int.
 * Each round draws one Values and passes it to RunRects, RunLines, RunArcs and RunBezier. They
 * check a few relations that need no known answer, such as bounds containing an edge, and hand
 * other results to Keep so that the work is really done. The loop stops at the first failing
 * round, whose number the trace shows.
 */
#include <array>
#include <climits>
#include <random>

#include <gtest/gtest.h>

#include "kernel/geometry/bar.h"
#include "kernel/geometry/bezier.h"
#include "kernel/geometry/diamond.h"
#include "kernel/geometry/ellipse.h"
#include "kernel/geometry/fan.h"
#include "kernel/geometry/fence.h"
#include "kernel/geometry/fillet.h"
#include "kernel/geometry/oblong.h"
#include "kernel/geometry/polygon.h"
#include "kernel/geometry/ray.h"
#include "kernel/geometry/rhomb.h"
#include "kernel/geometry/round.h"
#include "kernel/geometry/tab.h"
#include "kernel/geometry/triangle.h"
#include "kernel/geometry/wedge.h"
#include "tests/support/printers.h"

// The sanitizers are the main judge here; the expectations are what holds even when sums wrap.

namespace {

/// One round's arguments.
struct Values {
    std::array<mPoint, mBezier::kPointCount> pts;
    int i, j, k, m;

    mLine Line() const { return {pts[0], pts[1]}; }
    mLine OtherLine() const { return {pts[2], pts[3]}; }
    /// Often not normalised.
    mRect Rect() const { return mRect(pts[0], pts[1]).Deflate(m); }
};

Values ExtremeValues(std::mt19937& random) {
    // Eleven draws in twelve pick a listed edge value and the twelfth any int. 46341 squared is
    // 2147488281, just above INT_MAX. Taking a remainder instead of using a standard distribution
    // keeps the sequence the same with every library, because mt19937 itself is fully specified.
    const auto next = [&] {
        constexpr std::array kEdges = {INT_MIN, INT_MIN + 1, -65536,  -1,          0,      1,
                                       3600,    46341,       1 << 30, INT_MAX - 1, INT_MAX};
        const auto choice = random() % (kEdges.size() + 1);
        return choice < kEdges.size() ? kEdges[choice] : static_cast<int>(random());
    };
    // Braces evaluate their items from left to right, so the draws land in the same members on
    // each run.
    Values v{{}, next(), next(), next(), next()};
    for (mPoint& p : v.pts)
        p = {next(), next()};
    return v;
}

/// Keeps the compiler from dropping a computation, and the sanitizers' checks with it.
template <class... Results>
void Keep(const Results&... results) {
    const void* const addresses[] = {&results...};
    // The empty statement receives the array's address and claims to touch memory, so the compiler
    // must have stored the results by this point.
    asm volatile("" : : "r"(addresses) : "memory");
}

void RunRects(const Values& v) {
    const mRect r = v.Rect();
    const mPoint d = v.pts[2];
    // r may be inverted by the deflation in Rect, yet each new value made here must equal its own
    // bounds.
    for (const mRect& made :
         {mRect(d, mSize(v.i, v.j)), r + d, r - d, r * d, r / d, r.Inflated(d), r.Deflated(v.i),
          r.AtOrigin(), r.InnerSquare(), r.OuterSquare(), r.Rotated(v.k),
          mTab(r, v.i, v.k).Bounds(), mRay(d, v.i, v.j, v.k).Bounds(), mEllipse(d, v.i).bnds})
        EXPECT_EQ(made, made.Bounds());
    Keep(r.Anchor(mALIGNCENTER, mALIGNMIDDLE), r.HorzCenterLine(), mOblong(r, v.i),
         mEllipse(r).PointAtAngle(v.i), mEllipse(r).MajorAxis(), mDiamond(r).UpperRightEdge(),
         mFence(r, r.TopEdge()).Deflate(d), mFence(r, r.LeftEdge()).Inflated(v.i));
}

void RunLines(const Values& v) {
    const mLine a = v.Line();
    const mLine b = v.OtherLine();
    EXPECT_EQ(mRelate(a, b), mRelate(b, a));
    EXPECT_GE(a.NormalAngle(), mLITFROM);
    EXPECT_LE(a.NormalAngle(), mLITTO);
    Keep(a.MidPoint(), a.PointAtFraction(v.i, v.j), a.YIntercept(), a.XAt(v.i), a.Length(),
         a.Shortened(v.i), a.Lengthened(v.i), a.Rotated(v.k), mIntersection(a, b),
         mRelate(b, v.Rect()), mBar(a, v.i).Bounds(), mPolygon(v.pts.data(), 3) -= b.p2);
    // Vertices hands over an array that the caller must release, and delete[] accepts null.
    delete[] mBar(a, v.i).Vertices();
    delete[] mRhomb(a, v.i).Vertices();
    delete[] mTriangle(a, v.i).Vertices();
}

void RunArcs(const Values& v) {
    const mWedge wedge(v.pts[0], v.i, v.j, v.k);
    const mFan fan(v.pts[0], v.i, v.m, v.j, v.k);
    EXPECT_EQ(mRelate(wedge.Bounds(), wedge.EndEdge()), mCONTAINS);
    EXPECT_EQ(mRelate(fan.Bounds(), fan.StartEdge()), mCONTAINS);
    // Code that walks a fan by this step ends only if the step is positive, whatever the two radii
    // are.
    EXPECT_GT(fan.AngularStep(), 0);
    Keep(wedge.PointAtFraction(v.m, v.i), wedge.SegmentCount(), wedge.Arc().SegmentCount(),
         fan.SegmentCount(), mFillet(v.Line(), v.OtherLine()) - v.pts[0],
         mRound(v.pts.data()) += v.pts[3]);
}

void RunBezier(const Values& v, bool measure) {
    const mBezier curve(v.pts.data());
    EXPECT_EQ(curve.PointAtPercent(100), v.pts[3]);
    EXPECT_GT(curve.SegmentCount(), 0);
    Keep(curve.PointAtFraction(v.i, v.j));
    if (measure) {
        EXPECT_EQ(mRelate(curve.Bounds(), v.pts[3]), mCONTAINS);
        EXPECT_GE(curve.Length(v.i), 0);
    }
}

TEST(Geometry, IsDefinedAndEndsForExtremeInts) {
    std::mt19937 random(1);
    for (int round = 0; round < 20000 && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        const Values values = ExtremeValues(random);
        RunRects(values);
        RunLines(values);
        RunArcs(values);
        // Measuring a large curve takes thousands of samples, so few rounds do it.
        RunBezier(values, round % 500 == 0);
    }
}

} // namespace
