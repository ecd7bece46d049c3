#pragma once

#include <array>
#include <cstdint>

#include "platform/raster/geometry.h"
#include "platform/text/code_page.h"
#include "platform/text/font.h"

struct FT_FaceRec_;

namespace platform {

/// A typeface in one size and attitude.
struct Strike {
    Typeface typeface;
    bool hinted; ///< fitted to the pixel grid, which needs an upright em square of whole pixels

    /// The sides of the em square, in pixels.
    Place along;
    Place up;

    friend constexpr bool operator==(const Strike&, const Strike&) = default;
};

/// A font file opened with FreeType, and fitted to the typeface that it serves for: glyphs that are
/// too wide or too tall for its measures are shrunk.
class Face {
public:
    struct Character {
        std::uint32_t glyph = 0; ///< the Unicode character that is shown
        float advance = -1;      ///< in ems; negative until looked up
    };

    /// Opens the typeface at first use. If there is no font for it, that is said once on standard
    /// error, and the face has glyphs of average width that cover nothing.
    static Face& Of(Typeface typeface);

    /// A character that the font lacks is a blank.
    Character Find(CodePage page, unsigned char code) {
        Character& character = characters_[static_cast<int>(page)][code];
        if (character.advance < 0)
            character = LookUp(ToUnicode(page, code));
        return character;
    }

    /// The typeface's proportions with the heights of this file's letters, which can be lower.
    /// It replaces the glyph last loaded.
    Proportions DrawnProportions();

    /// Loads a glyph, its origin moved by `shift`, and gives the pixels that it touches.
    Box Load(std::uint32_t glyph, const Strike& strike, Place shift);

    /// Renders a part of the glyph last loaded into zeroed memory, the top row first.
    void Render(const Box& part, std::uint8_t* coverage);

private:
    explicit Face(Typeface typeface);

    Character LookUp(char32_t unicode) const;
    double AdvanceOf(char32_t unicode) const;
    bool LoadHinted(std::uint32_t glyph, const Strike& strike, double widthScale, Place shift);
    bool LoadUnhinted(std::uint32_t glyph, const Strike& strike, double widthScale, Place shift);

    Typeface typeface_;
    FT_FaceRec_* face_;
    double heightScale_;
    std::array<std::array<Character, 256>, kCodePageCount> characters_;
};

} // namespace platform
