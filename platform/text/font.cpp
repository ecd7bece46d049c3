/*
 * Holds the measures of the typefaces and the list of fonts as constant tables, and works out
 * cells from them. Entries are found by the value of Typeface, so the measures must keep the order
 * of that enumeration. The spans and references handed out point into the tables and stay valid
 * for the whole run.
 */
#include "platform/text/font.h"

#include "platform/raster/geometry.h"

namespace platform {
namespace {

// Those of the Liberation fonts, in the order of Typeface. Substitutes are fitted to them.
constexpr Proportions kProportions[kTypefaceCount] = {
    {0.905, 0.212, 0.725, 0.529, 0.489, 1.0},
    {0.905, 0.212, 0.725, 0.529, 0.538, 1.0},
    {0.891, 0.216, 0.694, 0.459, 0.459, 1.0},
    {0.833, 0.300, 0.725, 0.529, 0.600, 0.6},
};

// clang-format off
constexpr Font kPublicFonts[] = {
    // name         typeface         width, ascent, descent; em width, em height
    {"Tms Rmn",     Typeface::Serif, {14, 12, 4}, 14, 14},
    {"Tms Rmn",     Typeface::Serif, {20, 17, 4}, 19, 19},
    {"Helv",        Typeface::Sans,  {14, 12, 4}, 13, 13},
    {"Helv",        Typeface::Sans,  {20, 16, 4}, 17, 17},
    {"Courier",     Typeface::Mono,  { 9, 12, 4}, 15, 15},
    {"Courier",     Typeface::Mono,  {12, 16, 4}, 20, 19},
    {"System VIO",  Typeface::Mono,  { 8, 11, 3}, 13, 13},
    {"System VIO",  Typeface::Mono,  { 8,  6, 2}, 13,  8},
    {"Helvetica",      Typeface::Sans},
    {"Helvetica Bold", Typeface::SansBold},
    {"Tms Rmn",        Typeface::Serif},
    {"Courier",        Typeface::Mono},
};
// clang-format on

constexpr Font kDefaultFont{"Default", Typeface::Sans, {16, 12, 4}, 13, 13};

} // namespace

const Proportions& ProportionsOf(Typeface typeface) {
    return kProportions[static_cast<int>(typeface)];
}

// Each measure is rounded up by itself, so that no letter is cut off. Sans at an em of 13 has an
// ascent of 11.77 and a descent of 2.76, which gives a cell 13 wide, 12 up and 3 down.
Cell CellOf(Typeface typeface, double emWidth, double emHeight) {
    const Proportions& proportions = ProportionsOf(typeface);
    return {static_cast<int>(Ceiling(proportions.widestAdvance * emWidth)),
            static_cast<int>(Ceiling(proportions.ascent * emHeight)),
            static_cast<int>(Ceiling(proportions.descent * emHeight))};
}

// A name does not identify a font: "Courier" stands for two raster fonts and an outline font.
// Those without a cell are the outline fonts.
std::span<const Font> PublicFonts() {
    return kPublicFonts;
}

const Font& DefaultFont() {
    return kDefaultFont;
}

} // namespace platform
