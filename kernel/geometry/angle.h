#pragma once

#include "kernel/foundation/wrapping.h"

/// Angles are in tenths of a degree, counter-clockwise from the positive x axis.
inline constexpr int mDEGREE = 10;
inline constexpr int mEIGHTHTURN = 450;
inline constexpr int mQUARTERTURN = 900;
inline constexpr int mHALFTURN = 1800;
inline constexpr int mFULLTURN = 3600;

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
