/*
 * Checks integer arithmetic, trigonometry and ratios against worked results and floating-point
 * references. The integer functions are also run over extreme operands, where results too large
 * for an int must stop at its limits and a zero divisor must give 0. Angles are in tenths of a
 * degree. Where the exact pair of a ratio matters, its members are compared, since the ratio's own
 * equality is tolerant.
 */
#include <climits>
#include <cmath>
#include <numbers>
#include <utility>

#include <gtest/gtest.h>

#include "kernel/foundation/int_math.h"
#include "kernel/foundation/ratio.h"

namespace {

// The square of 50000, 2500000000, already exceeds an int.
constexpr int kExtremes[] = {INT_MIN, -50000, -1, 0, 1, 50000, INT_MAX};
constexpr double kRadiansPerTenth = std::numbers::pi / mHALFTURN;

// Gives the reference the saturation that is expected of the integer functions.
int Clamped(long double v) {
    return static_cast<int>(std::fmax(INT_MIN, std::fmin(INT_MAX, v)));
}

std::pair<int, int> Members(const mRatio& r) {
    return {r.num, r.den};
}

TEST(MulDiv, RoundsHalvesAwayFromZero) {
    // Seven halves is 3.5, which rounds to 4 and truncates to 3; a negative sign only mirrors
    // this. One over -3 rounds to 0, two over -3 to -1.
    const struct {
        int a, b, c, rounded, truncated;
    } cases[] = {{7, 1, 2, 4, 3},   {-7, 1, 2, -4, -3}, {7, 1, -2, -4, -3},
                 {-5, 1, -2, 3, 2}, {1, 1, -3, 0, 0},   {2, 1, -3, -1, 0},
                 {4, 1, 3, 1, 1},   {0, 5, -1, 0, 0},   {5, 1, -1, -5, -5}};
    for (const auto& c : cases) {
        EXPECT_EQ(mMulDiv(c.a, c.b, c.c), c.rounded) << c.a << " / " << c.c;
        EXPECT_EQ(mMulDivTrunc(c.a, c.b, c.c), c.truncated) << c.a << " / " << c.c;
    }
    EXPECT_EQ(mMulDivSq(10, 3, 2), 23);
}

TEST(IntMath, NeitherOverflowsNorDividesByZero) {
    for (const int a : kExtremes) {
        for (const int b : kExtremes) {
            for (const int c : kExtremes) {
                SCOPED_TRACE(testing::Message() << a << ", " << b << ", " << c);
                // Widened first, since a product or difference of two extremes would overflow an
                // int in the reference itself.
                const long double x = a, y = b, z = c;
                EXPECT_EQ(mMulDiv(a, b, c), c ? Clamped(std::round(x * y / z)) : 0);
                EXPECT_EQ(mMulDivTrunc(a, b, c), c ? Clamped(std::trunc(x * y / z)) : 0);
                EXPECT_EQ(mMulDivSq(a, b, c), c ? Clamped(std::round(x * y * y / (z * z))) : 0);
                // The arguments go in pairs whose differences are the sides: a - b and c - 0 here,
                // a - b, b - c and c - a below.
                EXPECT_EQ(mDistance(a, b, c, 0), Clamped(std::round(std::hypot(x - y, z))));
                EXPECT_EQ(mDistance3(a, b, b, c, c, a),
                          Clamped(std::round(std::hypot(x - y, y - z, z - x))));
            }
        }
    }
}

TEST(IntMath, RoundsRoots) {
    for (int n = 0; n < 10000; ++n)
        ASSERT_EQ(mISqrt(n), std::lround(std::sqrt(n))) << n;
    // The root is 46340.95, and the nearest int is one whose square no longer fits in an int.
    EXPECT_EQ(mISqrt(INT_MAX), 46341);
    EXPECT_EQ(mISqrt(-4), 0);
    EXPECT_EQ(mHypot(-300000, 400000), 500000);
}

TEST(IntMath, MeasuresPerimeters) {
    EXPECT_EQ(mCircumference(100), 628);
    // Two pi is taken as 6.2832, which at this radius gives 6283200 and not 6283185.
    EXPECT_EQ(mCircumference(1000000), 6283200);
    EXPECT_EQ(mEllipsePerimeter(100, 51), 490);
    EXPECT_EQ(mEllipsePerimeter(1000000, 1000000), 6283200);
    EXPECT_EQ(mEllipsePerimeter(INT_MAX, INT_MAX), INT_MAX);
}

TEST(Trigonometry, FollowsTheCircleInBothDirections) {
    for (int a = -2 * mFULLTURN; a <= 2 * mFULLTURN; ++a) {
        ASSERT_NEAR(mSin(10000, a), std::round(10000 * std::sin(a * kRadiansPerTenth)), 1) << a;
        ASSERT_NEAR(mCos(10000, a), std::round(10000 * std::cos(a * kRadiansPerTenth)), 1) << a;
    }
    // INT_MIN cannot be negated as an int; taking whole turns off first leaves -848.
    EXPECT_EQ(mSin(1000, INT_MIN), mSin(1000, INT_MIN % mFULLTURN));
    EXPECT_EQ(mCos(INT_MAX, mHALFTURN), -INT_MAX);
}

TEST(Trigonometry, HoldsEachWholeDegreeExactly) {
    // Half of 32767 is 16383.5, a tie that floating point may settle either way. The expected
    // values are spelled out for it: 16383 for the sine of 30 degrees, 16384 for the cosine of 60.
    constexpr int kUnit = 32767;
    for (int a = 0; a <= mQUARTERTURN; a += mDEGREE) {
        const long sine = std::lround(kUnit * std::sin(a * kRadiansPerTenth));
        EXPECT_EQ(mSin(kUnit, a), a == 300 ? 16383 : sine) << a;
        EXPECT_EQ(mCos(kUnit, mQUARTERTURN - a), a == 300 ? 16384 : sine) << a;
    }
}

TEST(Trigonometry, FindsTheDirectionOfAVector) {
    // A tiny negative angle can round up to a full turn: dy -1 over 1000 is -0.57 tenths and gives
    // 3599, but over 6000 it is -0.1 and gives 3600, not 0.
    const struct {
        int dy, dx, angle;
    } cases[] = {{0, 0, 0},        {1, 2, 266},           {2, 1, 634},
                 {-3, -4, 2169},   {3, -4, 1431},         {-1, 1000, 3599},
                 {-1, 6000, 3600}, {500000, 500000, 450}, {INT_MIN, INT_MIN, 2250}};
    for (const auto& c : cases)
        EXPECT_EQ(mAtan2(c.dy, c.dx), c.angle) << c.dy << ", " << c.dx;

    for (int dy = -50; dy <= 50; ++dy) {
        for (int dx = -50; dx <= 50; ++dx) {
            // std::atan2 gives negative angles below the x axis, so a full turn is added. Rounding
            // alone may use 0.5 of the tolerance.
            const double exact = std::atan2(dy, dx) / kRadiansPerTenth + (dy < 0 ? mFULLTURN : 0);
            ASSERT_NEAR(mAtan2(dy, dx), exact, 0.7) << dy << ", " << dx;
        }
    }
}

TEST(IntMath, TellsWhetherAnAngleLiesOnAnArc) {
    // The arc runs upwards from a1 to a2 and includes both ends. From 3000 to 600 it passes
    // through 0, so -300, which is 3300, lies on it. Equal ends leave a single angle, but 0 to
    // 3600 is a whole circle.
    const struct {
        int a1, b, a2;
        bool on;
    } cases[] = {{0, 2700, 3600, true},
                 {0, 900, 900, true},
                 {0, 901, 900, false},
                 {900, 900, 900, true},
                 {900, 1800, 900, false},
                 {3000, 0, 600, true},
                 {3000, 3300, 600, true},
                 {3000, -300, 600, true},
                 {3000, 900, 600, false},
                 {300, 0, -300, false},
                 {INT_MAX, INT_MAX, INT_MAX - 1, true}};
    for (const auto& c : cases)
        EXPECT_EQ(mInArc(c.a1, c.b, c.a2), c.on) << c.a1 << ", " << c.b << ", " << c.a2;
}

TEST(IntMath, FindsTheFirstNearestValue) {
    // INT_MIN would catch an overflow, as INT_MAX - INT_MIN wraps to -1 and would look nearest.
    // For 25, both 20 and 30 are 5 away, and the first 20 wins.
    const int values[] = {10, 20, 20, 30, INT_MIN};
    for (const auto& [v, index] : {std::pair{10, 0}, {21, 1}, {25, 1}, {26, 3}, {INT_MAX, 3}})
        EXPECT_EQ(mNearestIndex(values, 5, v), index) << v;
}

TEST(IntMath, FindsPrimesAndBitLengths) {
    for (const auto& [n, prime] :
         {std::pair{INT_MIN, 2}, {49, 53}, {122, 127}, {127, 127}, {INT_MAX - 1, INT_MAX}})
        EXPECT_EQ(mNextPrime(n), prime) << n;
    for (const auto& [v, bits] : {std::pair{0U, 0}, {255U, 8}, {256U, 9}, {UINT_MAX, 32}})
        EXPECT_EQ(mBitLength(v), bits) << v;
}

TEST(Ratio, ComparesWithTolerance) {
    EXPECT_TRUE(mRatio(1, 2) == mRatio(2, 4));
    EXPECT_TRUE(mRatio(-1, 2) == mRatio(1, -2));
    // The cross products 3 and 2 differ by one and are let through, but the 0 and 1 of the next
    // pair are not.
    EXPECT_TRUE(mRatio(1, 2) == mRatio(1, 3));
    EXPECT_FALSE(mRatio(0, 1) == mRatio(1, 1));
    EXPECT_FALSE(mRatio(100, 300) == mRatio(100, 200));
    // The cross products of these two agree in their low 32 bits.
    EXPECT_FALSE(mRatio(65536, 65536) == mRatio(65536, 131072));
    EXPECT_FALSE(mRatio(INT_MIN, INT_MIN) == mRatio(INT_MAX, INT_MIN));
}

TEST(Ratio, CombinesWithoutReducing) {
    const mRatio a(2, 4);
    const mRatio b(3, -5);
    // (2 * -5 + 3 * 4) / (4 * -5) gives 2/-20: no common factor is taken out, and the sign stays
    // in the denominator.
    EXPECT_EQ(Members(mRatio(a) += b), std::pair(2, -20));
    EXPECT_EQ(Members(mRatio(a) -= b), std::pair(-22, -20));
    EXPECT_EQ(Members(mRatio(a) *= b), std::pair(6, -20));
    EXPECT_EQ(Members(mRatio(a) /= b), std::pair(-10, 12));
    EXPECT_EQ(Members(mRatio(a) += 3), std::pair(14, 4));
    EXPECT_EQ(Members(mRatio(a) -= 3), std::pair(-10, 4));
    EXPECT_EQ(Members(mRatio(a) *= 3), std::pair(6, 4));
    EXPECT_EQ(Members(mRatio(a) /= 3), std::pair(2, 12));
}

TEST(Ratio, RoundsWhenItMeetsAnInt) {
    const mRatio a(7, 2);
    // 7/2 is 3.5, so the sum 4.5 rounds to 5, and 1 - 3.5 rounds away from zero to -3.
    EXPECT_EQ(1 + a, 5);
    EXPECT_EQ(a - 1, 3);
    EXPECT_EQ(1 - a, -3);
    EXPECT_EQ(3 * a, 11);
    EXPECT_EQ(a / 2, 2);
    EXPECT_EQ(3 / mRatio(1, -3), -9);
    EXPECT_EQ(a / 0, 0);
    EXPECT_EQ(mRatio(7, 0) + 1, 0);
}

TEST(Ratio, KeepsItsValueWhenProductsOutgrowAnInt) {
    const mRatio half(100000, 200000);
    EXPECT_EQ(half + 100000, 100001);
    // The denominator of the product is 40000000000, too large for an int, yet the value must
    // remain a quarter.
    EXPECT_EQ(half * half * 1000000, 250000);
    EXPECT_EQ((mRatio(INT_MIN, INT_MIN) + mRatio(INT_MIN, INT_MIN)) * 1000, 2000);
    // The value, about -8.6 billion, is beyond an int, so it stops at INT_MIN over 1.
    EXPECT_EQ(Members(mRatio(INT_MAX, 1) * mRatio(4, -1)), std::pair(INT_MIN, 1));
}

} // namespace
