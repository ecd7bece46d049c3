#pragma once

// Colours travel as ints of the form 0x00RRGGBB.

inline constexpr int mRGBBLACK = 0x000000;
inline constexpr int mRGBWHITE = 0xFFFFFF;

/// The opposite colour. It never has a top byte.
constexpr int mComplement(int rgb) {
    return ~rgb & mRGBWHITE;
}
