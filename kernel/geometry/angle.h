#pragma once

#include "kernel/foundation/int_math.h"
#include "kernel/foundation/wrapping.h"

inline constexpr int mEIGHTHTURN = mQUARTERTURN / 2;

/// Light comes from the upper left: it falls on what faces an angle between these two.
inline constexpr int mLITFROM = 450;
inline constexpr int mLITTO = 2250;

/// The same direction, in 0..3599.
constexpr int mFoldAngle(int a) {
    const int rest = a % mFULLTURN;
    return rest < 0 ? rest + mFULLTURN : rest;
}

/// The turn counter-clockwise from a1 to a2: their difference, plus one full turn unless a2 is the
/// greater. So equal angles make a full turn.
constexpr int mSweep(int a1, int a2) {
    return mWrap(mWide(a2) - a1 + (a1 < a2 ? 0 : mFULLTURN));
}
