#pragma once

#include <string_view>

#include "platform/text/face.h"

namespace platform {

enum class Direction { LeftToRight, TopToBottom, RightToLeft, BottomToTop };

/// All that decides where the glyphs of a text stand.
struct TextStyle {
    const Font* font;
    CodePage codePage;
    Place box;      ///< an outline font's em square; a negative side mirrors it
    Place baseline; ///< an outline font's direction, of any length; (0, 0) is along the x axis
    Direction direction;
    double extra;      ///< added to every advance
    double blankExtra; ///< added on top to a blank's
};

/// The corners of a text, from where it starts. Bottom and top lie across its direction.
struct TextBox {
    Point startTop;
    Point startBottom;
    Point endTop;
    Point endBottom;
    Point next; ///< where a further text would start
};

/// Sets text in one style. Measuring and drawing both go through it, so they agree.
class Layout {
public:
    explicit Layout(const TextStyle& style);

    const Strike& GlyphStrike() const { return strike_; }

    TextBox Measure(std::string_view text) const;

    /// Calls `visit` with each glyph and the place of its origin, counted from the text's start.
    /// Gives the length of the text.
    template <typename Function>
    double ForEachGlyph(std::string_view text, Function visit) const {
        double length = 0;
        for (const char code : text) {
            const Face::Character character = face_.Find(style_.codePage, code);
            const double width = WidthOf(character);
            visit(character.glyph, forward_ * length + cellOrigin_ + perWidth_ * width);
            length += (inColumn_ ? cell_.Height() : width) + style_.extra +
                      (code == ' ' ? style_.blankExtra : 0);
        }
        return length;
    }

    /// Where the text after one of that length starts.
    Point End(double length) const { return Rounded(forward_ * length); }

private:
    void SetDirection(Place right, Place up);

    double WidthOf(Face::Character character) const {
        const double width = character.advance * emWidth_;
        return strike_.hinted ? static_cast<double>(std::lrint(width)) : width;
    }

    TextStyle style_;
    Face& face_;
    Strike strike_;
    double emWidth_;
    Cell cell_;
    bool inColumn_ = false;
    Place forward_; // one pixel along the text

    // A glyph's origin lies at cellOrigin_ from the pen, and perWidth_ further for each pixel of
    // its width.
    Place cellOrigin_;
    Place perWidth_;

    Place top_; // the sides of the text box, from the pen
    Place bottom_;
};

} // namespace platform
