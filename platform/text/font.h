#pragma once

// The fonts on offer. They are described by tables, so listing them opens no file.

#include <span>
#include <string_view>

namespace platform {

enum class Typeface { Sans, SansBold, Serif, Mono };
inline constexpr int kTypefaceCount = 4;

/// A typeface's measures, as fractions of its em. No letter reaches beyond the ascent or descent.
struct Proportions {
    double ascent;
    double descent;
    double tallHeight; ///< of letters like d
    double xHeight;
    double averageAdvance; ///< of the small letters
    double widestAdvance;
};

const Proportions& ProportionsOf(Typeface typeface);

/// The room that a font gives a character, in pixels.
struct Cell {
    int width = 0;
    int ascent = 0;
    int descent = 0;

    constexpr int Height() const { return ascent + descent; }
};

/// The cell of a typeface with an em square of that size, which is not negative.
Cell CellOf(Typeface typeface, double emWidth, double emHeight);

inline constexpr int kDefaultEm = 16;

/// A raster font is a typeface at one size, in a fixed cell. An outline font has no cell.
struct Font {
    std::string_view name;
    Typeface typeface;
    Cell cell = {};
    int emWidth = kDefaultEm;
    int emHeight = kDefaultEm;

    constexpr bool IsOutline() const { return cell.width == 0; }
};

std::span<const Font> PublicFonts();

/// The raster font that a space starts with. It is not among the public ones.
const Font& DefaultFont();

} // namespace platform
