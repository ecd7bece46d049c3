#include <array>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "kernel/foundation/int_math.h"
#include "kernel/foundation/wide_math.h"

namespace {

constexpr int kUnit = 32767;

// kUnit times the function of each whole degree. Neither table mirrors the other exactly: the half
// at sin 30 is rounded down, and the one at cos 60 up.
constexpr std::array<int, 91> kSines = {
    0,     572,   1144,  1715,  2286,  2856,  3425,  3993,  4560,  5126,  5690,  6252,  6813,
    7371,  7927,  8481,  9032,  9580,  10126, 10668, 11207, 11743, 12275, 12803, 13328, 13848,
    14364, 14876, 15383, 15886, 16383, 16876, 17364, 17846, 18323, 18794, 19260, 19720, 20173,
    20621, 21062, 21497, 21925, 22347, 22762, 23170, 23571, 23964, 24351, 24730, 25101, 25465,
    25821, 26169, 26509, 26841, 27165, 27481, 27788, 28087, 28377, 28659, 28932, 29196, 29451,
    29697, 29934, 30162, 30381, 30591, 30791, 30982, 31163, 31335, 31498, 31650, 31794, 31927,
    32051, 32165, 32269, 32364, 32448, 32523, 32587, 32642, 32687, 32722, 32747, 32762, 32767};
constexpr std::array<int, 91> kCosines = {
    32767, 32762, 32747, 32722, 32687, 32642, 32587, 32523, 32448, 32364, 32269, 32165, 32051,
    31927, 31794, 31650, 31498, 31335, 31163, 30982, 30791, 30591, 30381, 30162, 29934, 29697,
    29451, 29196, 28932, 28659, 28377, 28087, 27788, 27481, 27165, 26841, 26509, 26169, 25821,
    25465, 25101, 24730, 24351, 23964, 23571, 23170, 22762, 22347, 21925, 21497, 21062, 20621,
    20173, 19720, 19260, 18794, 18323, 17846, 17364, 16876, 16384, 15886, 15383, 14876, 14364,
    13848, 13328, 12803, 12275, 11743, 11207, 10668, 10126, 9580,  9032,  8481,  7927,  7371,
    6813,  6252,  5690,  5126,  4560,  3993,  3425,  2856,  2286,  1715,  1144,  572,   0};

// The angle whose tangent is k / 50, in hundredths of a degree.
constexpr std::array<int, 51> kArcTangents = {
    0,    115,  229,  343,  457,  571,  684,  797,  909,  1020, 1131, 1241, 1350,
    1457, 1564, 1670, 1774, 1878, 1980, 2081, 2180, 2278, 2375, 2470, 2564, 2657,
    2747, 2837, 2925, 3011, 3096, 3180, 3262, 3342, 3422, 3499, 3575, 3650, 3723,
    3795, 3866, 3935, 4003, 4070, 4135, 4199, 4261, 4323, 4383, 4442, 4500};
constexpr int kFineDegree = 100;
constexpr int kSlopeSteps = 100;
constexpr int kUnitSlope = 50 * kSlopeSteps;

constexpr auto kArcCotangents = [] {
    auto angles = kArcTangents;
    for (int& angle : angles)
        angle = 90 * kFineDegree - angle;
    return angles;
}();

/// The table's value at a position that counts the given number of steps to each entry.
int Interpolate(std::span<const int> table, int position, int steps) {
    const int k = position / steps;
    const int rest = position % steps;
    return rest == 0 ? table[k] : table[k] + mMulDiv(table[k + 1] - table[k], rest, steps);
}

/// The angle between the x axis and a direction of 0..3599.
int FromXAxis(int a) {
    const int folded = a % mHALFTURN;
    return folded > mQUARTERTURN ? mHALFTURN - folded : folded;
}

/// The direction of a vector of the first quadrant, axes included.
int AcuteAngle(std::int64_t rise, std::int64_t run) {
    if (rise == 0)
        return 0;
    const bool steep = rise > run;
    const auto slope = static_cast<int>(steep ? kUnitSlope * run / rise : kUnitSlope * rise / run);
    const int fine = Interpolate(steep ? kArcCotangents : kArcTangents, slope, kSlopeSteps);
    return mMulDiv(fine, mDEGREE, kFineDegree);
}

} // namespace

int mSin(int r, int a) {
    const int turn = std::abs(a % mFULLTURN);
    const int sine = Interpolate(kSines, FromXAxis(turn), mDEGREE);
    const bool below = (turn >= mHALFTURN) != (a < 0);
    return mMulDiv(r, below ? -sine : sine, kUnit);
}

int mCos(int r, int a) {
    const int turn = std::abs(a % mFULLTURN);
    const int cosine = Interpolate(kCosines, FromXAxis(turn), mDEGREE);
    const bool left = turn > mQUARTERTURN && turn < mFULLTURN - mQUARTERTURN;
    return mMulDiv(r, left ? -cosine : cosine, kUnit);
}

int mAtan2(int dy, int dx) {
    const int acute = AcuteAngle(detail::Gap(dy, 0), detail::Gap(dx, 0));
    const int upper = dx < 0 ? mHALFTURN - acute : acute;
    return dy < 0 ? mFULLTURN - upper : upper;
}
