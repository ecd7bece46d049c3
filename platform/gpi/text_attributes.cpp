/*
 * Turns the attributes as callers set them into the style that text layout works with. Style does
 * this afresh on each call and stores nothing, so a changed attribute counts from the next use.
 */
#include "platform/gpi/text_attributes.h"

namespace platform {
namespace {

constexpr double PixelsOf(FIXED value) {
    return static_cast<double>(value) / FIXED_ONE;
}

Direction DirectionOf(LONG code) {
    switch (code) {
    case CHDIRN_TOPBOTTOM:
        return Direction::TopToBottom;
    case CHDIRN_RIGHTLEFT:
        return Direction::RightToLeft;
    case CHDIRN_BOTTOMTOP:
        return Direction::BottomToTop;
    default:
        // CHDIRN_DEFAULT ends here too, along with any code not listed.
        return Direction::LeftToRight;
    }
}

} // namespace

TextStyle TextAttributes::Style() const {
    const auto found = fonts.find(selected);
    // A selected id with no entry in the map gives the default font in the code page of the space.
    const LogicalFont logical = found != fonts.end() ? found->second : LogicalFont{};
    return {.font = logical.font,
            .codePage = logical.codePage.value_or(codePage),
            .box = {PixelsOf(box.cx), PixelsOf(box.cy)},
            .baseline = PlaceOf({angle.x, angle.y}),
            .direction = DirectionOf(direction),
            .extra = PixelsOf(extra),
            .blankExtra = PixelsOf(breakExtra)};
}

} // namespace platform
