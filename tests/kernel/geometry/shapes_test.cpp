/*
 * Tests the shapes built from points or from a centre line, and those built around a rectangle.
 * Through, PointsOf and VerticesOf turn shapes into vectors, so that whole outlines compare in one
 * step. The allocation tests make memory run out at each step and expect an empty shape or no
 * vertices. The last tests follow a fence's gate, which must keep its side while the rectangle
 * around it changes.
 */
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "kernel/geometry/bar.h"
#include "kernel/geometry/base.h"
#include "kernel/geometry/diamond.h"
#include "kernel/geometry/fence.h"
#include "kernel/geometry/oblong.h"
#include "kernel/geometry/polygon.h"
#include "kernel/geometry/polyline.h"
#include "kernel/geometry/ray.h"
#include "kernel/geometry/rhomb.h"
#include "kernel/geometry/tab.h"
#include "kernel/geometry/triangle.h"
#include "tests/support/failing_allocator.h"
#include "tests/support/printers.h"

namespace {

using Points = std::vector<mPoint>;
using testing::PrintToString;

template <class Shape>
Shape Through(const Points& points) {
    return Shape(points.data(), static_cast<int>(points.size()));
}

template <class Shape>
Points PointsOf(const Shape& shape) {
    return Points(shape.pts, shape.pts + shape.npts);
}

template <class Shape>
Points VerticesOf(const Shape& shape) {
    // Vertices passes ownership of a plain array of kVertexCount points, or null without memory,
    // which becomes an empty vector here.
    const std::unique_ptr<mPoint[]> vertices(shape.Vertices());
    return vertices ? Points(vertices.get(), vertices.get() + Shape::kVertexCount) : Points();
}

TEST(Polygon, IsClosedOnceWhileAPolylineStaysOpen) {
    const Points open = {{1, 2}, {10, 0}, {0, 10}};
    const Points closed = {{1, 2}, {10, 0}, {0, 10}, {1, 2}};
    EXPECT_EQ(PointsOf(Through<mPolygon>(open)), closed);
    // Closing repeats the first point at the end unless the last one equals it already. A single
    // point is its own last, so it stays alone.
    EXPECT_EQ(PointsOf(Through<mPolygon>(closed)), closed);
    EXPECT_EQ(PointsOf(Through<mPolyline>(open)), open);
    EXPECT_EQ(Through<mPolygon>({{3, 4}}).npts, 1);
    EXPECT_EQ(Through<mPolygon>(open), Through<mPolygon>(closed));
    EXPECT_NE(Through<mPolyline>(open), Through<mPolyline>(closed));
}

TEST(Polygon, CopiesAreClosedAndIndependent) {
    mPolygon source(2);
    source[1] = {5, 5};
    const mPolygon copy(source);
    mPolygon assigned(7);
    assigned = source;
    source[0] = {9, 9};
    // Building from a count leaves the points open, here (0, 0) and (5, 5); copying closes them
    // and so makes three.
    EXPECT_EQ(PointsOf(copy), (Points{{0, 0}, {5, 5}, {0, 0}}));
    EXPECT_EQ(assigned, copy);

    // Self-assignment must not release the array before reading it, and it adds no closing point,
    // unlike a copy.
    const mPolygon& itself = source;
    source = itself;
    EXPECT_EQ(PointsOf(source), (Points{{9, 9}, {5, 5}}));
}

TEST(Polygon, IsEmptyWithoutAPositiveCount) {
    for (const mPolygon& polygon : {mPolygon(0), mPolygon(-1), mPolygon(nullptr, -1)}) {
        EXPECT_EQ(polygon.pts, nullptr);
        EXPECT_EQ(polygon.npts, 0);
        EXPECT_EQ(polygon.Bounds(), mEmptyRect);
    }
}

TEST(Polyline, MovesWholeEvenByOneOfItsOwnPoints) {
    auto line = Through<mPolyline>({{1, 2}, {10, 1}, {3, 10}});
    // The offset refers to the first point, which the move changes. Read again after that, it
    // would be (2, 4) and send (10, 1) to (12, 5) instead of (11, 3).
    line += line[0];
    EXPECT_EQ(PointsOf(line), (Points{{2, 4}, {11, 3}, {4, 12}}));
    line -= mPoint(1, 1);
    EXPECT_EQ(line.Bounds(), mRect(1, 2, 10, 11));
}

TEST(Ray, LiesBetweenItsDistances) {
    const mRay ray({10, 10}, 300, 200, 100);
    EXPECT_EQ(ray.PointAtDistance(100), mPoint(97, 60));
    EXPECT_EQ((ray - mPoint(10, 10)).Bounds(), mRect(87, 50, 173, 100));
}

TEST(Bar, RunsRightwardOrUpward) {
    const struct {
        mPoint end;
        bool reversed;
    } cases[] = {
        {{100, 0}, false}, {{0, 100}, false}, {{-100, 100}, false}, {{-100, 99}, true},
        {{-100, 0}, true}, {{0, -100}, true}, {{99, -100}, true},   {{100, -100}, false},
    };
    // Directions from -45 to 135 degrees are kept, both limits included, and the others are
    // reversed. So (-100, 100) stays while (-100, 99) swaps its ends.
    for (const auto& c : cases) {
        const mLine expected = c.reversed ? mLine(c.end, {}) : mLine({}, c.end);
        EXPECT_EQ(mBar({}, c.end, 10).centerln, expected);
        mRhomb rhomb;
        rhomb.Set({}, c.end, 10);
        EXPECT_EQ(rhomb.centerln, expected);
    }
}

TEST(Bar, SpreadsAlongItsNormal) {
    const mBar bar(mLine(0, 0, 40, 30), 10);
    // The line is 50 long, so its normal of length 10 is (-30, 40) / 5 = (-6, 8). The width is
    // laid off on both sides, which makes the bar 20 across, and the fifth vertex repeats the
    // first.
    EXPECT_EQ(VerticesOf(bar), (Points{{-6, 8}, {6, -8}, {46, 22}, {34, 38}, {-6, 8}}));
    EXPECT_EQ(bar.LeftSide(), mLine(-6, 8, 34, 38));
    EXPECT_EQ(bar.RightSide(), mLine(6, -8, 46, 22));
    EXPECT_EQ(bar.Bounds(), mRect(-6, -8, 46, 38));
}

TEST(Rhomb, IsWidestAtItsMiddle) {
    EXPECT_EQ(VerticesOf(mRhomb(mLine(0, 0, 100, 0), 20)),
              (Points{{0, 0}, {50, -20}, {100, 0}, {50, 20}, {0, 0}}));
}

TEST(Triangle, KeepsItsApexAtTheSecondEnd) {
    // The line runs downwards and is not reversed as a bar's would be, since that would move the
    // apex to the other end.
    EXPECT_EQ(VerticesOf(mTriangle(mLine(0, 100, 0, 0), 10)),
              (Points{{-10, 100}, {10, 100}, {0, 0}, {-10, 100}}));
}

/// Fails the allocation of each way to come by an array of points.
template <class Shape>
void ExpectEmptyWithoutMemory() {
    using Made = std::optional<Shape>;
    // The points are closed already, so a polygon adds none and both shapes hold three.
    const auto source = Through<Shape>({{1, 2}, {3, 4}, {1, 2}});
    const std::function<void(Made&)> ways[] = {
        [&](Made& made) { made.emplace(source.npts); },
        [&](Made& made) { made.emplace(source.pts, source.npts); },
        [&](Made& made) { made.emplace(source); },
        [&](Made& made) { *made = source; },
    };
    for (const auto& make : ways) {
        FailEachAllocation([&](AllocationFailure& failure) {
            // Made outside During, so this allocation is not the one to fail. The seven points
            // give assignment an old array to lose: after a failure the shape must be empty and
            // not keep them.
            Made made(Shape(7));
            const bool failed = failure.During([&] { make(made); });
            EXPECT_EQ(made->pts == nullptr, failed);
            EXPECT_EQ(made->npts, failed ? 0 : source.npts);
            *made += mPoint(1, 1);
            // Moving an empty shape must do nothing. A shape made from a count alone starts with
            // its points at the origin, and the move takes them to (1, 1), so its bounds differ
            // from the empty ones.
            EXPECT_EQ(made->Bounds() == mEmptyRect, failed);
        });
    }
}

TEST(ShapeAllocation, FailureLeavesAnEmptyPolygonOrPolyline) {
    ExpectEmptyWithoutMemory<mPolygon>();
    ExpectEmptyWithoutMemory<mPolyline>();
}

template <class Shape>
void ExpectNoVerticesWithoutMemory() {
    FailEachAllocation([](AllocationFailure& failure) {
        Points vertices;
        const bool failed = failure.During([&] { vertices = VerticesOf(Shape()); });
        EXPECT_EQ(vertices.empty(), failed);
    });
}

TEST(ShapeAllocation, FailureGivesNoVertices) {
    ExpectNoVerticesWithoutMemory<mBar>();
    ExpectNoVerticesWithoutMemory<mRhomb>();
    ExpectNoVerticesWithoutMemory<mTriangle>();
}

TEST(Base, KeepsTheLowByteOfItsCodes) {
    EXPECT_EQ(mBase({}, 256 + mLEFT, 256).side, mLEFT);
    EXPECT_EQ(mBase({}, 256 + mLEFT, 256).close, 0);
    // The stored byte is signed, so -1 survives.
    EXPECT_EQ(mBase({}, -1, 1).side, -1);
}

TEST(Tab, WidensAcrossTheWayItFaces) {
    const mRect body(100, 130, 300, 190);
    for (const int side : {mUP, mDOWN})
        EXPECT_EQ(mTab(body, 16, side).Bounds(), mRect(84, 130, 316, 190));
    for (const int side : {mRIGHT, mLEFT, 5})
        EXPECT_EQ(mTab(body, 16, side).Bounds(), mRect(100, 114, 300, 206));
}

TEST(Oblong, ReplacesOnlyARadiusOfZero) {
    EXPECT_EQ(mOblong({0, 0, 99, 49}, 0).cnrrad, 24);
    // Sides of 49 and 50 both give 24, half of one less than the shorter side with the fraction
    // dropped. Only 0 asks for this; the 7 below is kept.
    EXPECT_EQ(mOblong({0, 0, 50, 99}, 0).cnrrad, 24);
    EXPECT_EQ(mOblong({}, 0).cnrrad, -1);
    EXPECT_EQ(mOblong({}, 7).cnrrad, 7);
}

TEST(Diamond, HasAFlatVertexOnASideOfEvenLength) {
    const mDiamond diamond(mRect(0, 0, 9, 10));
    // Columns 0 to 9 have two middles, so the bottom and top vertices are flat from 4 to 5. Rows 0
    // to 10 have the single middle 5, so the side vertices are points.
    EXPECT_EQ(diamond.LowerLeftEdge(), mLine(0, 5, 4, 0));
    EXPECT_EQ(diamond.LowerRightEdge(), mLine(5, 0, 9, 5));
    EXPECT_EQ(diamond.UpperRightEdge(), mLine(9, 5, 5, 10));
    EXPECT_EQ(diamond.UpperLeftEdge(), mLine(4, 10, 0, 5));
}

constexpr mRect kYard(0, 0, 100, 50);

TEST(Fence, FindsTheSideOfItsGateAndCarriesItAlong) {
    const struct {
        mLine gate;
        int side;
        mLine inflated;
    } cases[] = {
        {{100, 40, 100, 10}, mRIGHT, {102, 7, 102, 43}},
        {{60, 50, 20, 50}, mUP, {18, 53, 62, 53}},
        {{0, 10, 0, 40}, mLEFT, {-2, 7, -2, 43}},
        {{20, 0, 60, 0}, mDOWN, {18, -3, 62, -3}},
        {{2, 50, 2, 50}, mUP, {0, 53, 4, 53}},
        {{0, 20, 0, 20}, mNOSIDE, {0, 20, 0, 20}},
        {{20, 50, -10, 50}, mNOSIDE, {-10, 50, 20, 50}},
        {{20, 25, 60, 25}, mNOSIDE, {20, 25, 60, 25}},
        {{60, 50, 20, 0}, mNOSIDE, {60, 50, 20, 0}},
    };
    // A gate has a side only if it lies wholly on one. It then moves outwards with that side and
    // grows at both ends: x 100 becomes 102, and 10 to 40 becomes 7 to 43. A gate of one point
    // counts as horizontal, so it is found on the top but not on the left. Without a side the gate
    // stays where it is.
    for (const auto& c : cases) {
        SCOPED_TRACE(PrintToString(c.gate));
        const mFence fence(kYard, c.gate);
        const mFence inflated = fence.Inflated(mPoint(2, 3));
        EXPECT_EQ(fence.side, c.side);
        EXPECT_EQ(inflated.side, c.side);
        EXPECT_EQ(inflated.gate, c.inflated);
        EXPECT_EQ(inflated.Deflated(mPoint(2, 3)).gate, fence.gate);
    }
}

TEST(Fence, AcceptsFlatAndInvertedRectangles) {
    // In a flat rectangle two sides coincide, and the top wins over the bottom and the right over
    // the left.
    EXPECT_EQ(mFence({0, 0, 9, 0}, {1, 0, 2, 0}).side, mUP);
    EXPECT_EQ(mFence({0, 0, 0, 9}, {0, 1, 0, 2}).side, mRIGHT);
    // Deflating by 60 leaves y2 at -10, below y1 at 60. The side named is still the one at y2.
    EXPECT_EQ(mFence(mRect(kYard).Deflate(60), {45, -10, 55, -10}).side, mUP);
}

TEST(Fence, NormalisesNothingInPlace) {
    mFence fence(kYard, {20, 50, 60, 50});
    fence.Deflate(60);
    EXPECT_EQ(fence.bnds, mRect(kYard).Deflate(60));
    // The ends move to 20 + 60 = 80 and 60 - 60 = 0 and are left in that descending order, so that
    // inflating by 60 can restore them.
    EXPECT_EQ(fence.gate, mLine(80, -10, 0, -10));
    EXPECT_EQ(fence.side, mUP);
}

} // namespace
