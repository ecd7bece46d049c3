#pragma once

#include <cstdint>
#include <utility>

#include "kernel/attributes/packed_color.h"

/// Patterns. The indexes 6, 8 and 14 show the same as the one before them.
inline constexpr int mPATSOLID = 0;
inline constexpr int mPATDENSE = 1;  ///< Three quarters in the brush's colour.
inline constexpr int mPATMEDIUM = 2; ///< One half.
inline constexpr int mPATSPARSE = 3; ///< One quarter.
inline constexpr int mPATBLANK = 4;
inline constexpr int mPATHORIZONTAL = 5;
inline constexpr int mPATVERTICAL = 7;
inline constexpr int mPATDIAGONAL1 = 9;
inline constexpr int mPATDIAGONAL2 = 10;
inline constexpr int mPATDIAGONAL3 = 11;
inline constexpr int mPATDIAGONAL4 = 12;
inline constexpr int mPATHATCH = 13;
inline constexpr int mPATHALFTONE = 15;

/// What Paint fills with.
class mBrush {
public:
    /// Solid. The back colour is the complement of the colour, which is white by default.
    constexpr mBrush() = default;
    constexpr explicit mBrush(int c) : color(c), backColor(mComplement(c)) {}
    /// The pattern keeps its low 8 bits, unchecked.
    constexpr mBrush(int c, int back, int pat) : color(c), backColor(back), pattern(pat) {}
    virtual ~mBrush() = default;

    /// Shared brushes: all zeros, and that of the default constructor.
    static const mBrush& Null();
    static const mBrush& Default();

    /// As the constructors.
    void Set(int c) { *this = mBrush(c); }
    void Set(int c, int back, int pat) { *this = mBrush(c, back, pat); }

    void SwapColors() { std::swap(color, backColor); }

    bool operator==(const mBrush&) const = default;

    int color = mRGBWHITE;
    /// The colour behind the pattern.
    int backColor = mRGBBLACK;
    std::uint8_t pattern = mPATSOLID;
};
