#pragma once

#include <cstdint>
#include <utility>

#include "kernel/attributes/packed_color.h"

/// Line styles.
inline constexpr int mLINESOLID = 0;
inline constexpr int mLINEALTERNATE = 1; ///< Every other pixel.
inline constexpr int mLINEDOT = 2;
inline constexpr int mLINESHORTDASH = 3;
inline constexpr int mLINELONGDASH = 4;
inline constexpr int mLINEDASHDOT = 5;
inline constexpr int mLINEDASHDOUBLEDOT = 6;
inline constexpr int mLINEDOUBLEDOT = 7;

/// What Trace and Frame draw with.
class mPen {
public:
    /// Solid and one pixel wide. The second colour is the complement of the first, black by
    /// default.
    constexpr mPen() = default;
    constexpr explicit mPen(int c) : color(c), color2(mComplement(c)) {}
    /// The style and the width keep their low 8 bits, unchecked.
    constexpr mPen(int c, int c2, int style, int w)
        : color(c), color2(c2), lineStyle(style), width(w) {}
    virtual ~mPen() = default;

    /// Shared pens: all zeros, and that of the default constructor.
    static const mPen& Null();
    static const mPen& Default();

    /// As the constructors.
    void Set(int c) { *this = mPen(c); }
    void Set(int c, int c2, int style, int w) { *this = mPen(c, c2, style, w); }

    void SwapColors() { std::swap(color, color2); }

    bool operator==(const mPen&) const = default;

    /// The colour of Trace, and of the edges of a Frame that face down or right.
    int color = mRGBBLACK;
    /// The colour of the edges of a Frame that face up or left.
    int color2 = mRGBWHITE;
    std::uint8_t lineStyle = mLINESOLID;
    /// In pixels.
    std::uint8_t width = 1;
};
