/*
 * Draws the outline of a box as four filled strips, or as a single bar when the box is too narrow.
 * The strips share no pixel, and their dashes run on from one to the next, counter-clockwise from
 * the lower left corner.
 */
#include "platform/raster/box_outline.h"

namespace platform {
namespace {

struct Side {
    Extent pixels;
    bool level;
    int sign; // of the direction in which its dashes run

    Span Along() const { return level ? pixels.columns : pixels.rows; }
};

void DrawSide(const Painter& painter, const Side& side, const Stroke& stroke, Coord phase) {
    if (stroke.dashes.IsSolid())
        return painter.Fill(side.pixels);
    const Span along = side.Along();
    const Span shown =
        Intersection(along, side.level ? Columns(painter.Clip()) : Rows(painter.Clip()));
    for (Coord at = shown.first; at <= shown.last; ++at) {
        // Distance counts from the start of the side, not of its visible part, so clipping does
        // not move the dashes.
        const Coord distance = phase + (side.sign > 0 ? at - along.first : along.last - at);
        // Dashes grow with the stroke: at width 3, a distance of 7 falls in unit 2.
        if (stroke.dashes.Shows(distance / stroke.width))
            painter.Fill(side.level ? Extent{{at, at}, side.pixels.rows}
                                    : Extent{side.pixels.columns, {at, at}});
    }
}

} // namespace

void DrawBoxOutline(const Painter& painter, const Extent& box, const Stroke& stroke) {
    const Coord width = stroke.width;
    // An even width has its extra pixel outside the low edges: width 4 reaches 2 pixels below
    // `first` and 1 beyond `last`.
    const Span x{box.columns.first - width / 2, box.columns.last + (width - 1) / 2};
    const Span y{box.rows.first - width / 2, box.rows.last + (width - 1) / 2};
    if (std::min(x.Length(), y.Length()) < 2 * width)
        return DrawSide(painter, {{x, y}, x.Length() >= y.Length(), 1}, stroke, 0);

    // Each side has the corner that it starts from.
    const Side sides[] = {
        {{{x.first, x.last - width}, {y.first, y.first + width - 1}}, true, 1},
        {{{x.last - width + 1, x.last}, {y.first, y.last - width}}, false, 1},
        {{{x.first + width, x.last}, {y.last - width + 1, y.last}}, true, -1},
        {{{x.first, x.first + width - 1}, {y.first + width, y.last}}, false, -1},
    };
    // With width 2 and both spans from 0 to 9, each side is 8 long, so the phases are 0, 8, 16 and
    // 24.
    Coord phase = 0;
    for (const Side& side : sides) {
        DrawSide(painter, side, stroke, phase);
        phase += side.Along().Length();
    }
}

} // namespace platform
