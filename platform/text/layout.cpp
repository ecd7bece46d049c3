/*
 * Works out the geometry of one text style once, so that placing glyphs is simple arithmetic. The
 * constructor finds the two axes and the cell, and SetDirection turns them into the pen's step,
 * the glyph origin's offset and the sides of the box. Measure and ForEachGlyph only read these.
 */
#include "platform/text/layout.h"

namespace platform {
namespace {

// A vector without length gives the x axis instead of dividing by zero; (3, 4) gives (0.6, 0.8).
Place UnitVector(Place vector) {
    const double length = std::hypot(vector.x, vector.y);
    return length > 0 ? Place{vector.x / length, vector.y / length} : Place{1, 0};
}

} // namespace

Layout::Layout(const TextStyle& style) : style_(style), face_(Face::Of(style.font->typeface)) {
    const Font& font = *style.font;
    const bool outline = font.IsOutline();
    const Place em = outline ? style.box : PlaceOf({font.emWidth, font.emHeight});
    const Place right = outline ? UnitVector(style.baseline) : Place{1, 0};
    const Place up{-right.y, right.x};
    strike_ = {font.typeface, !outline, right * em.x, up * em.y};
    emWidth_ = std::abs(em.x);
    cell_ = outline ? CellOf(font.typeface, emWidth_, std::abs(em.y)) : font.cell;
    // The sizes kept above are absolute, so a mirrored box shows only in the signs put on the axes
    // here.
    SetDirection(right * std::copysign(1, em.x), up * std::copysign(1, em.y));
}

void Layout::SetDirection(Place right, Place up) {
    const Direction direction = style_.direction;
    inColumn_ = direction == Direction::TopToBottom || direction == Direction::BottomToTop;
    if (inColumn_) {
        const int sign = direction == Direction::BottomToTop ? 1 : -1;
        forward_ = up * sign;
        cellOrigin_ = up * (sign > 0 ? cell_.descent : -cell_.ascent);
        // Half the width back centres each glyph on the pen's line.
        perWidth_ = right * -0.5;
        // Rounded up, so a cell 9 wide reaches 5 pixels to either side.
        top_ = right * (-sign * std::ceil(cell_.width / 2.0));
        bottom_ = top_ * -1;
    } else {
        const bool backward = direction == Direction::RightToLeft;
        forward_ = backward ? right * -1 : right;
        // The pen stands at the glyph's right edge, so the origin lies a whole width further on.
        perWidth_ = backward ? forward_ : Place{};
        top_ = up * cell_.ascent;
        bottom_ = up * -cell_.descent;
    }
}

TextBox Layout::Measure(std::string_view text) const {
    const Point end = End(ForEachGlyph(text, [](std::uint32_t, Place) {}));
    // The sides are rounded before they are added, so start and end edges differ by exactly the
    // whole-pixel step to the next text.
    const Point top = Rounded(top_);
    const Point bottom = Rounded(bottom_);
    return {top, bottom, end + top, end + bottom, end};
}

} // namespace platform
