/*
 * Fixes the arithmetic of points, vectors, sizes and rectangles: quarter turns, wrapping,
 * rounding, alignment and relations. Corners are inclusive, and y2 is the top. The main rule is
 * that operations returning a new rectangle put its corners in order, while those changing one in
 * place leave them as they fall; Raw builds the inverted values needed to tell the two apart.
 */
#include <climits>

#include <gtest/gtest.h>

#include "kernel/geometry/rect.h"
#include "kernel/geometry/vector.h"
#include "tests/support/printers.h"

namespace {

/// A rectangle that is not normalised.
mRect Raw(int x1, int y1, int x2, int y2) {
    mRect r;
    r.x1 = x1;
    r.y1 = y1;
    r.x2 = x2;
    r.y2 = y2;
    return r;
}

TEST(Point, TurnsByTheLowTwoBitsOfTheCount) {
    const struct {
        int k;
        mPoint turned;
        mPoint unit;
    } cases[] = {
        {0, {3, 1}, {1, 0}},   {1, {-1, 3}, {0, 1}}, {2, {-3, -1}, {-1, 0}},
        {3, {1, -3}, {0, -1}}, {4, {3, 1}, {1, 0}},  {-1, {1, -3}, {0, -1}},
    };
    // Only the low two bits count, so -1, whose low bits are 3, turns like 3.
    for (const auto& c : cases) {
        EXPECT_EQ(mRotatePoint(mPoint(3, 1), c.k), c.turned) << c.k;
        EXPECT_EQ(mRotateVector(mVector(3, 1), c.k), mVector(c.turned)) << c.k;
        EXPECT_EQ(mUnitVector(c.k), mVector(c.unit)) << c.k;
    }
}

TEST(Point, MixesWithVectorsAndSizesAndWraps) {
    EXPECT_EQ(mPoint(1, 2) + mPolarVector(10, 4500), mPoint(1, 12));
    EXPECT_EQ(mSize(mVector(5, 7) - mVector(mSize(1, 2))) + mSize(10, 20), mSize(14, 25));
    EXPECT_EQ(mPoint(INT_MAX, INT_MIN) - mPoint(-1, 1), mPoint(INT_MIN, INT_MAX));
    EXPECT_EQ(mDistance(mPoint(1, 10), mPoint(4, 14)), 5);
}

TEST(Rect, IsBuiltNormalisedWithInclusiveCorners) {
    EXPECT_EQ(mRect(10, 20, 0, 5), Raw(0, 5, 10, 20));
    EXPECT_EQ(mRect(mPoint(2, 3), mSize(10, 5)), Raw(2, 3, 11, 7));
    // The far corner is origin + size - 1, so a size of 0 puts it at -1 and ordering then swaps
    // the corners.
    EXPECT_EQ(mSize(0, 0).AsRect(), Raw(-1, -1, 0, 0));
    EXPECT_EQ(mRect(2, 3, 11, 7).AtOrigin(), Raw(0, 0, 9, 4));
}

TEST(Rect, NormalisesNewRectanglesButNotChangesInPlace) {
    const mRect r(0, 0, 9, 9);
    EXPECT_EQ(r.Deflated(6), Raw(3, 3, 6, 6));
    EXPECT_EQ(mRect(r).Deflate(6), Raw(6, 6, 3, 3));
    EXPECT_EQ(r.Inflated(mPoint(-6, 2)), Raw(3, -2, 6, 11));
    EXPECT_EQ(mRect(r).Inflate(mPoint(-6, 2)), Raw(6, -2, 3, 11));
    EXPECT_EQ(r * mPoint(-1, 2), Raw(-9, 0, 0, 18));
    EXPECT_EQ(mRect(r) *= mPoint(-1, 2), Raw(0, 0, -9, 18));
    // For rectangles that do not meet, the larger starts are 12 and 13 and the smaller ends 9 and
    // 9. In place that stays inverted, which shows that nothing is shared; the new rectangle is
    // put in order and looks like an ordinary one covering the gap.
    EXPECT_EQ(r.Intersection({12, 13, 14, 14}), Raw(9, 9, 12, 13));
    EXPECT_EQ(mRect(r).Intersect({12, 13, 14, 14}), Raw(12, 13, 9, 9));
    EXPECT_EQ(Raw(6, 6, 3, 3) + mPoint(1, 2), Raw(4, 5, 7, 8));
    EXPECT_EQ(Raw(6, 6, 3, 3) -= mPoint(1, 2), Raw(5, 4, 2, 1));
}

TEST(Rect, DividesTowardZeroAndByZero) {
    EXPECT_EQ(mRect(-7, -7, 7, 7) / mPoint(2, 3), mRect(-3, -2, 3, 2));
    // INT_MIN / -1 wraps back to INT_MIN instead of trapping, and dividing by 0 gives 0.
    EXPECT_EQ(mRect(INT_MIN, 1, 0, 2) / mPoint(-1, 0), mRect(INT_MIN, 0, 0, 0));
}

TEST(Rect, DerivesSquaresUnionsAndTurns) {
    EXPECT_EQ(mRect(0, 0, 9, 3).InnerSquare(), mRect(3, 0, 6, 3));
    EXPECT_EQ(mRect(0, 0, 9, 3).OuterSquare(), mRect(0, -3, 9, 6));
    EXPECT_EQ(mRect(0, 0, 2, 9).InnerSquare(), mRect(0, 3, 2, 5));
    EXPECT_EQ(mRect(0, 0, 2, 9).OuterSquare(), mRect(-3, 0, 6, 9));
    EXPECT_EQ(mRect(0, 5, 2, 9).Union({1, 3, 7, 6}), mRect(0, 3, 7, 9));
    // A quarter turn about the origin takes (x, y) to (-y, x): (1, 2) becomes (-2, 1), (3, 4)
    // becomes (-4, 3), and the corners are then ordered again.
    EXPECT_EQ(mRect(1, 2, 3, 4).Rotated(1), mRect(-4, 1, -2, 3));
}

TEST(Rect, AnchorsByAlignment) {
    const mRect r(-11, 0, 0, 21);
    EXPECT_EQ(r.Anchor(mALIGNLEFT, mALIGNBOTTOM), mPoint(-11, 0));
    EXPECT_EQ(r.Anchor(mALIGNCENTER, mALIGNTOP), mPoint(-5, 21));
    EXPECT_EQ(r.Anchor(mALIGNRIGHT, mALIGNMIDDLE), mPoint(0, 10));
    // Two horizontal flags at once match neither case and fall back to the left edge; the baseline
    // is treated as the middle.
    EXPECT_EQ(r.Anchor(mALIGNCENTER | mALIGNRIGHT, mALIGNBASELINE), mPoint(-11, 10));
}

TEST(Rect, RelatesWithItsEdgesCounted) {
    const mRect r(0, 0, 4, 4);
    const struct {
        mRect other;
        int relation;
    } cases[] = {
        {{0, 0, 4, 4}, mSAME},        {{0, 0, 4, 2}, mCONTAINS},      {{-1, 0, 4, 4}, mINSIDE},
        {{4, 0, 8, 4}, mOVERLAPPING}, {{-3, -3, 0, 0}, mOVERLAPPING}, {{1, -1, 2, 5}, mOVERLAPPING},
        {{5, 0, 8, 4}, mOUTSIDE},     {{-3, 0, -1, 4}, mOUTSIDE},     {{0, 5, 4, 8}, mOUTSIDE},
        {{0, -3, 4, -1}, mOUTSIDE},
    };
    // Sharing one edge or corner is enough to overlap. {1, -1, 2, 5} overlaps although neither
    // rectangle holds a corner of the other, so testing corners would not do.
    for (const auto& c : cases)
        EXPECT_EQ(mRelate(r, c.other), c.relation) << testing::PrintToString(c.other);

    EXPECT_EQ(mRelate(mPoint(4, 0), r), mINSIDE);
    EXPECT_EQ(mRelate(mPoint(5, 0), r), mOUTSIDE);
    EXPECT_EQ(mRelate(r, mPoint(0, 4)), mCONTAINS);
    EXPECT_EQ(mRelate(r, mPoint(0, 5)), mEXCLUDES);
}

} // namespace
