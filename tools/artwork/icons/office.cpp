/*
 * Draws stationery and office furnishings and gathers their drawers into a theme. Overlapping
 * parts are painted from the back forwards, each solid bringing its own outline, so separate
 * solids show an edge where a union would merge them. Inlays belong to the solid painted last and
 * must come before the next one. Ruled lines and dots adapt their spacing or size to the pixels,
 * so most drawers need no case for the small size.
 */
#include "tools/artwork/icons/themes.h"

namespace artwork {
namespace {

void Document(Icon& icon) {
    icon.Solid(Polygon({{4, 2}, {20, 2}, {28, 10}, {28, 30}, {4, 30}}), kWhite);
    // The folded corner shares the slanting edge of the sheet, from 20, 2 to 28, 10; the two must
    // change together.
    icon.Solid(Polygon({{18, 2}, {20, 2}, {28, 10}, {28, 12}, {18, 12}}), kSky);
    // The short height gives two lines when large, at 8 and 11, and a single one when small.
    icon.Ruled(8, 8, 14, 12, kBlue);
    icon.Ruled(8, 16, 24, 26, kSlate);
}

void Folder(Icon& icon) {
    icon.Solid(Box(0, 4, 14, 20, 2) | Box(0, 8, 28, 28, 2), kOrange);
    if (icon.IsLarge())
        icon.Solid(Box(3, 10, 26, 24), kWhite);
    // The front goes last and leaves only the top of the back, and of any paper, in view.
    icon.Solid(Polygon({{5, 15}, {31, 15}, {27, 27}, {1, 27}}).Grown(1), kYellow);
}

void Floppy(Icon& icon) {
    icon.Solid(Polygon({{3, 3}, {25, 3}, {29, 7}, {29, 29}, {3, 29}}).Grown(1), kBlue);
    icon.Inlay(Box(8, 2, 24, 12, 1), Mix(kSteel, kWhite, 0.5));
    icon.Flat(Box(18, 4, 22, 10), kInk);
    // The flat mark above leaves the interior alone, so this label is still clipped to the disk,
    // although its box runs on to 32.
    icon.Inlay(Box(6, 16, 26, 32, 1), kWhite);
    icon.Ruled(9, 20, 23, 27, kSteel);
}

void Printer(Icon& icon) {
    // The body hides the lower 4 units of this sheet, which makes it seem to stand in the printer.
    // The sheet coming out is painted after its slot for the opposite effect.
    icon.Solid(Box(8, 2, 24, 14), kWhite);
    icon.Solid(Box(0, 10, 32, 24, 3), kSlate);
    icon.Flat(Box(26, 14, 28, 16), Mix(kGreen, kWhite, 0.4));
    icon.Flat(Box(6, 18, 26, 20), kInk);
    icon.Solid(Box(8, 18, 24, 30), kWhite);
    icon.Ruled(11, 22, 21, 26, kBlue);
}

void Clipboard(Icon& icon) {
    icon.Solid(Box(4, 4, 28, 32, 2), kBrown);
    icon.Inlay(Box(8, 8, 24, 28), kWhite);
    icon.Ruled(11, 14, 21, 25, kSlate);
    icon.Solid(Box(10, 4, 22, 10, 1) | Box(13, 0, 19, 8, 3), kSteel);
}

void Scissors(Icon& icon) {
    const Shape blade = Path({7, 1}).Curve({6, 7}, {11, 14}, {19, 23}).Line({22, 21}).Filled();
    const Shape bow = Disc({23.5, 25}, 4.4).Edge(3.4);
    icon.Solid(blade.Grown(0.7), kSteel);
    // The second blade is a solid of its own, so that its outline shows where it crosses the
    // first. The handles do not touch each other and can share one call.
    icon.Solid(blade.Grown(0.7).Mirrored(kCentre.x), kSteel);
    icon.Solid(bow | bow.Mirrored(kCentre.x), kRed);
    icon.Detail(Disc({16, 16}, 1.2), kInk);
}

void Pencil(Icon& icon) {
    const Shape point = Polygon({{11, 20}, {21, 20}, {21, 26}, {16, 36.5}, {11, 26}});
    icon.Solid(Tilted(Box(11, -2, 21, 25, 2) | point), kYellow);
    icon.Inlay(Tilted(Box(17.2, 0, 22, 26)), kOrange);
    // The boxes are wider than the pencil and rely on the clipping. The metal band runs down to 7
    // and the rubber then covers it to 4, leaving 3 units of metal.
    icon.Inlay(Tilted(Box(10, -4, 22, 7)), kSteel);
    icon.Inlay(Tilted(Box(10, -4, 22, 4)), kRed);
    icon.Inlay(Tilted(Box(10, 25, 22, 38)), Mix(kTan, kWhite, 0.4));
    // A flat mark, unlike an inlay, also covers the outline, so the lead is dark right to its
    // edge.
    icon.Flat(Tilted(point & Box(10, 31, 22, 38)), kInk);
}

void Envelope(Icon& icon) {
    icon.Solid(Box(0, 6, 32, 28, 2), kWhite);
    icon.Inlay(Stroke({{1, 27}, {16, 14}, {31, 27}}, 1.1), kSteel);
    // The flap reaches down to 20.5 and hides the peak at 14 where the two folds meet.
    icon.Solid(Polygon({{1, 6}, {31, 6}, {31, 8}, {16, 20.5}, {1, 8}}), kSky);
    icon.Detail(Disc({16, 18.5}, 3), kRed);
}

void Calendar(Icon& icon) {
    icon.Solid(Box(2, 4, 30, 30, 2), kWhite);
    // Cutting the sheet's own box at 12 keeps its rounded upper corners and gives the band a
    // straight lower edge.
    icon.Solid(Box(2, 4, 30, 16, 2) & Box(0, 0, 32, 12), kRed);
    icon.Flat(Box(8, 1, 10, 8, 0.5) | Box(22, 1, 24, 8, 0.5), kInk);
    for (const double y : {15, 19, 23})
        for (const double x : {7, 11, 15, 19, 23})
            icon.Dot({x, y}, Mix(kSteel, kSlate, 0.3));
    // Repaints one of the days, so its corner must be one that the loops use.
    icon.Dot({19, 19}, kRed);
}

void Book(Icon& icon) {
    const Shape page = Path({17, 8})
                           .Curve({13, 4}, {8, 4}, {2, 5})
                           .Line({2, 24})
                           .Curve({8, 23}, {13, 23}, {17, 27})
                           .Filled();
    icon.Solid(Box(0, 8, 32, 28, 1.5), kTeal);
    icon.Solid(page, kWhite);
    // The left page ends at 17 and its mirror image starts at 15, so they overlap at the spine.
    // When large, the cut trims the right page to the middle; when small, 14 lies outside the page
    // and nothing is trimmed.
    icon.Solid(page.Mirrored(kCentre.x) - Box(0, 0, icon.IsLarge() ? 16 : 14, 32), kWhite);
    icon.Ruled(6, 10, 13, 20, kSteel);
    icon.Ruled(20, 10, 27, 20, kSteel);
}

void Calculator(Icon& icon) {
    icon.Solid(Box(4, 0, 28, 32, 3), kSlate);
    icon.Flat(Box(8, 4, 24, 10), Mix(kGreen, kWhite, 0.6));
    icon.Detail(Box(20, 5, 23, 9) - Box(21, 6, 22, 8), kSlate);
    // Buttons of 4 units every 6 leave gaps of 2, a whole pixel at the small size. Only the last
    // column, at 20, is orange.
    for (const double y : {12, 18, 24})
        for (const double x : {8, 14, 20})
            icon.Flat(Box(x, y, x + 4, y + 4, 0.7), x < 20 ? kWhite : kOrange);
}

void BarChart(Icon& icon) {
    icon.Solid(Box(2, 18, 10, 30), kTeal);
    icon.Solid(Box(12, 10, 20, 30), kYellow);
    icon.Solid(Box(22, 2, 30, 30), kRed);
    // The base line comes last and covers the lower outlines of the bars.
    icon.Flat(Box(0, 28, 32, 30), kSlate);
}

void Briefcase(Icon& icon) {
    icon.Flat(Box(11, 3, 21, 14, 2).Edge(2), kBrown * 0.55);
    icon.Solid(Box(0, 8, 32, 28, 3), kBrown);
    icon.Inlay(Box(0, 0, 32, 18), Mix(kBrown, kTan, 0.3));
    // The seam follows the lower edge of the lighter half and must precede the clasp, which sits
    // on top of it.
    icon.Line({{1, 18}, {30, 18}}, kBrown * 0.55);
    icon.Solid(Box(12, 14, 20, 22, 1), kYellow);
}

void DrawingPin(Icon& icon) {
    const Shape base = Disc({16, 21}, 9) & Box(0, 0, 32, 21);
    // The needle starts at 20, just inside the base that ends at 21, so no gap opens between them.
    icon.Flat(Tilted(Polygon({{14.4, 20}, {17.6, 20}, {17, 32}, {16, 36}, {15, 32}})), kSlate);
    icon.Solid(Tilted(base | Box(12, 2, 20, 18)), kRed);
    icon.Solid(Tilted(Box(9, 0, 23, 5.5, 2.5)), kRed);
}

void Dustbin(Icon& icon) {
    icon.Flat(Box(13, 3, 19, 10, 1).Edge(2), kSlate);
    icon.Solid(Polygon({{7, 9}, {25, 9}, {23.5, 29}, {8.5, 29}}).Grown(1), kSteel);
    // Three ribs put the middle one at 15 to 17, which would blur across pixels 2 units wide. The
    // small size has two ribs instead, each exactly one pixel wide.
    if (icon.IsLarge()) {
        for (const double x : {11, 16, 21})
            icon.Flat(Box(x - 1, 14, x + 1, 27, 1), kSlate);
    } else {
        icon.Flat(Box(12, 14, 14, 26) | Box(18, 14, 20, 26), kSlate);
    }
    icon.Solid(Box(4, 6, 28, 12, 1.5), kSteel);
}

} // namespace

Theme OfficeIcons() {
    return {Document, Folder, Floppy,     Printer,  Clipboard, Scissors,   Pencil, Envelope,
            Calendar, Book,   Calculator, BarChart, Briefcase, DrawingPin, Dustbin};
}

} // namespace artwork
