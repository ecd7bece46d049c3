/*
 * Pins down how lines measure, move, intersect and relate to points, other lines and rectangles.
 * The tables include the awkward cases: vertical lines, lines of no length, halves that need
 * rounding and near misses. Relations are asked in both orders, since some answers are the same
 * either way while others come in pairs, such as mCONTAINS and mINSIDE.
 */
#include <gtest/gtest.h>

#include "kernel/geometry/line.h"
#include "tests/support/printers.h"

namespace {

using testing::PrintToString;

TEST(Line, FindsPointsAlongItself) {
    // At the middle y is 3.5 and gives 4, and at x -1 it is -0.5 and gives -1, so halves round
    // away from zero. MidPoint instead drops the fraction: -1.5 becomes -1.
    const mLine line(2, 1, 12, 6);
    EXPECT_EQ(line.PointAtFraction(1, 2), mPoint(7, 4));
    EXPECT_EQ(line.PointAtFraction(1, 0), line.p2);
    EXPECT_EQ(line.YAt(-1), -1);
    EXPECT_EQ(line.XAt(10), 20);
    EXPECT_EQ(mLine(2, 5, 6, 7).YIntercept(), 4);
    EXPECT_EQ(mLine(-3, -3, 0, 0).MidPoint(), mPoint(-1, -1));
}

TEST(Line, AnswersWhereTheOtherCoordinateIsUndefined) {
    // A vertical line has no single y for its x, so YAt returns the coordinate asked for when it
    // is the line's own, and 0 otherwise. XAt does the same for a horizontal line.
    const mLine vertical(5, 0, 5, 9);
    EXPECT_EQ(vertical.YIntercept(), -1);
    EXPECT_EQ(vertical.YAt(5), 5);
    EXPECT_EQ(vertical.YAt(4), 0);
    EXPECT_EQ(mLine(0, 7, 9, 7).XAt(7), 7);
    EXPECT_EQ(mLine(0, 7, 9, 7).XAt(8), 0);
}

TEST(Line, NormalFacesTheUpperLeft) {
    const struct {
        mPoint direction;
        int normal;
    } cases[] = {
        {{10, 0}, 900},   {{-10, 0}, 900},   {{0, 10}, 1800},  {{0, -10}, 1800},  {{10, 10}, 1350},
        {{-9, -9}, 1350}, {{-10, 10}, 2250}, {{10, -10}, 450}, {{6000, -1}, 900},
    };
    // The normal is the direction plus 900, turned by half a circle when it falls outside 450 to
    // 2250: (-10, 0) gives 1800 + 900 = 2700 and so 900. Both limits are included, so (10, -10)
    // and its reverse keep the opposite normals 450 and 2250.
    for (const auto& c : cases)
        EXPECT_EQ(mLine({}, c.direction).NormalAngle(), c.normal) << PrintToString(c.direction);
}

TEST(Line, MovesItsEnds) {
    const mLine line(0, 0, 30, 40);
    EXPECT_EQ(mLine(line).Shorten(5), mLine(3, 4, 27, 36));
    EXPECT_EQ(mLine(line).Lengthen(5), mLine(-3, -4, 33, 44));
    EXPECT_EQ(line.Rotated(1), mLine(0, 0, -40, 30));
    EXPECT_EQ(mLine(line) -= mPoint(1, 2), mLine(-1, -2, 29, 38));
}

TEST(Line, EdgesOfARectangleKeepTheirDirection) {
    const mRect r(1, 2, 10, 21);
    EXPECT_EQ(r.TopEdge(), mLine(1, 21, 10, 21));
    EXPECT_EQ(r.BottomEdge(), mLine(1, 2, 10, 2));
    EXPECT_EQ(r.LeftEdge(), mLine(1, 2, 1, 21));
    EXPECT_EQ(r.RightEdge(), mLine(10, 2, 10, 21));
    EXPECT_EQ(r.HorzCenterLine(), mLine(1, 11, 10, 11));
    EXPECT_EQ(r.VertCenterLine(), mLine(5, 2, 5, 21));
    // Columns 1 to 10 have two middles, 5 and 6, and rows 2 to 21 have 11 and 12. Each diamond
    // edge takes the middle on its own side, while the centre lines take the lower one.
    EXPECT_EQ(r.DiamondUpperLeft(), mLine(1, 12, 5, 21));
    EXPECT_EQ(r.DiamondUpperRight(), mLine(10, 12, 6, 21));
    EXPECT_EQ(r.DiamondLowerLeft(), mLine(5, 2, 1, 11));
    EXPECT_EQ(r.DiamondLowerRight(), mLine(10, 11, 6, 2));
}

TEST(Line, IntersectsExactlyAndRoundsOnce) {
    constexpr int kFar = 1'000'000'000;
    const struct {
        mLine a;
        mLine b;
        mPoint meeting;
    } cases[] = {
        {{0, 0, 10, 10}, {0, 10, 10, 0}, {5, 5}},
        {{0, 0, 10, 0}, {5, -5, 5, 5}, {5, 0}},
        {{0, 0, 1920, 1080}, {0, 1080, 1920, 0}, {960, 540}},
        {{0, 0, kFar, kFar}, {0, kFar, kFar, 0}, {kFar / 2, kFar / 2}},
        {{10, 10, 110, 10}, {20, 9, 120, 10}, {120, 10}},
        {{11, 11, 0, 0}, {0, 11, 11, 0}, {6, 6}},
        {{-11, -11, 0, 0}, {0, -11, -11, 0}, {-6, -6}},
        {{1, 1, 11, 11}, {1, 5, 11, 15}, mOriginPoint},
        {{0, 9, 10, 9}, {0, 5, 20, 6}, mOriginPoint}, // Parallel within the tolerance.
        {{3, 3, 3, 3}, {0, 5, 20, 6}, mOriginPoint},
    };
    // The lines count as endless: (120, 10) lies beyond the first segment's end at 110. Halves
    // round away from zero, 5.5 to 6 and -5.5 to -6. Parallel is not judged by slope alone, since
    // 1 in 100 between long lines still meets, while 1 in 20 between short ones does not.
    for (const auto& c : cases) {
        EXPECT_EQ(mIntersection(c.a, c.b), c.meeting) << PrintToString(c.a);
        EXPECT_EQ(mIntersection(c.b, c.a), c.meeting) << PrintToString(c.a);
    }
}

TEST(Line, HoldsThePointsNextToIt) {
    const mLine line(0, 0, 100, 50);
    // At x 3 the line is at y 1.5, so 1 and 2 are both half a unit off and count as on it. (4, 3)
    // is a whole unit off, and (102, 51) fits the slope but lies past the end.
    for (const mPoint& p : {line.p1, line.p2, mPoint(3, 1), mPoint(3, 2)}) {
        EXPECT_EQ(mRelate(p, line), mINSIDE) << PrintToString(p);
        EXPECT_EQ(mRelate(line, p), mCONTAINS) << PrintToString(p);
    }
    for (const mPoint& p : {mPoint(4, 3), mPoint(102, 51)}) {
        EXPECT_EQ(mRelate(p, line), mOUTSIDE) << PrintToString(p);
        EXPECT_EQ(mRelate(line, p), mEXCLUDES) << PrintToString(p);
    }
}

TEST(Line, RelatesToOtherLines) {
    const struct {
        mLine a;
        mLine b;
        int relation;
    } cases[] = {
        {{0, 0, 10, 0}, {0, 0, 10, 0}, mSAME},
        {{0, 0, 10, 0}, {10, 0, 0, 0}, mOVERLAPPING},
        {{0, 0, 10, 0}, {5, 0, 20, 0}, mOVERLAPPING},
        {{0, 0, 10, 0}, {4, 0, 6, 0}, mOVERLAPPING},
        {{0, 0, 10, 0}, {20, 0, 30, 0}, mEXCLUDES},
        {{0, 0, 10, 0}, {10, 0, 10, 10}, mCROSSING},
        {{0, 0, 10, 0}, {11, -5, 11, 5}, mEXCLUDES},
        {{20, 30, 0, 0}, {30, 20, 10, 30}, mCROSSING},
        {{0, 0, 10, 0}, {10, -10, 11, 30}, mCROSSING}, // Meets at (10.25, 0), which rounds onto it.
        {{1, 1, 1, 1}, {2, 2, 2, 2}, mEXCLUDES},
    };
    // Equal lines are mSAME only in the same direction; reversed they overlap. Touching at one end
    // already counts as crossing.
    for (const auto& c : cases) {
        EXPECT_EQ(mRelate(c.a, c.b), c.relation) << PrintToString(c.b);
        EXPECT_EQ(mRelate(c.b, c.a), c.relation) << PrintToString(c.b);
    }
}

TEST(Line, CrossesWhereverTwoSegmentsShareAPoint) {
    // Each pair joins opposite sides of one square, so it must cross.
    constexpr int kSide = 37;
    for (int left = 0; left <= kSide; ++left) {
        for (int bottom = 0; bottom <= kSide; ++bottom) {
            const mLine across(0, left, kSide, 11);
            const mLine upward(bottom, 0, 20, kSide);
            ASSERT_EQ(mRelate(across, upward), mCROSSING) << left << ' ' << bottom;
        }
    }
}

TEST(Line, RelatesToARectangle) {
    const mRect r(0, 0, 10, 10);
    const struct {
        mLine line;
        int rectToLine;
        int lineToRect;
    } cases[] = {
        {{0, 10, 10, 10}, mCONTAINS, mINSIDE},
        {{5, 5, 20, 5}, mCROSSING, mCROSSING},
        {{20, 5, 5, 5}, mCROSSING, mCROSSING},
        {{-5, 5, 20, 5}, mCROSSING, mCROSSING},
        {{-5, 10, 20, 10}, mOVERLAPPING, mOVERLAPPING},
        {{0, -5, 0, 20}, mCROSSING, mCROSSING}, // The top edge is asked before the left one.
        {{20, 20, 30, 30}, mEXCLUDES, mOUTSIDE},
    };
    // Edges belong to the rectangle, so a line along the whole top side is contained, and one
    // running past both of its corners overlaps.
    for (const auto& c : cases) {
        EXPECT_EQ(mRelate(r, c.line), c.rectToLine) << PrintToString(c.line);
        EXPECT_EQ(mRelate(c.line, r), c.lineToRect) << PrintToString(c.line);
    }
}

} // namespace
