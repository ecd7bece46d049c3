#pragma once

#include <concepts>
#include <cstdint>
#include <utility>

#include "kernel/attributes/brush.h"
#include "kernel/attributes/packed_color.h"
#include "kernel/geometry/alignment.h"

/// The colour of an underline. Any other value acts as mUNDERLINEFG.
inline constexpr int mUNDERLINENONE = 0;
inline constexpr int mUNDERLINEFG = 1;
inline constexpr int mUNDERLINEBG = 2;

/// The colours and the alignment of text. No constructor, and no Set, gives it an underline.
class mTextStyle {
public:
    /// Left, on the baseline. The background is the complement of the text, black by default.
    constexpr mTextStyle() = default;
    constexpr explicit mTextStyle(int fg) : fgColor(fg), bgColor(mComplement(fg)) {}
    /// The alignments keep their low 8 bits, unchecked.
    constexpr mTextStyle(int fg, int bg, int horizontal, int vertical)
        : fgColor(fg), bgColor(bg), hAlign(horizontal), vAlign(vertical) {}

    /// Shared styles: all zeros, and black on white centred both ways.
    static const mTextStyle& Null();
    static const mTextStyle& Default();

    /// As the constructors.
    void Set(int fg) { *this = mTextStyle(fg); }
    void Set(int fg, int bg, int horizontal, int vertical) {
        *this = mTextStyle(fg, bg, horizontal, vertical);
    }

    /// The brush's two colours; left, on the baseline. It takes nothing but a plain brush, so that
    /// an attribute set, which is a text style as well, is assigned as one.
    template <std::same_as<mBrush> Brush>
    mTextStyle& operator=(const Brush& brush) {
        Set(brush.color, brush.backColor, mALIGNLEFT, mALIGNBASELINE);
        return *this;
    }

    /// These leave the other members alone.
    void SetColors(int fg, int bg) {
        fgColor = fg;
        bgColor = bg;
    }
    void SetAlignment(int horizontal, int vertical) {
        hAlign = horizontal;
        vAlign = vertical;
    }
    void SwapColors() { std::swap(fgColor, bgColor); }

    int fgColor = mRGBBLACK;
    int bgColor = mRGBWHITE;
    std::uint8_t hAlign = mALIGNLEFT;
    std::uint8_t vAlign = mALIGNBASELINE;
    std::uint8_t underline = mUNDERLINENONE;
};
