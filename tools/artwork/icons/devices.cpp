/*
 * Draws the equipment and tools among the icons and gathers their drawers into a theme. A drawer
 * paints from back to front, so a later part hides what it overlaps. Inlays are clipped to the
 * interior of the latest solid, which ties them to the solid before them and lets their shapes
 * overshoot it. Where a width depends on the icon's size, it keeps edges on whole pixels or gaps
 * one pixel wide.
 */
#include "tools/artwork/icons/themes.h"

namespace artwork {
namespace {

void Monitor(Icon& icon) {
    icon.Solid(Box(12, 20, 20, 28) | Box(8, 26, 24, 30, 1.5), kSteel);
    icon.Solid(Box(0, 2, 32, 24, 2), kSlate);
    // At 16 pixels the outline alone is 2 units wide and frames the screen. At 32 it is 1 unit, so
    // the screen shrinks by 1 to leave a frame of the same 2 units.
    const Shape screen = Box(2, 4, 30, 20).Grown(icon.IsLarge() ? -1 : 0);
    icon.Inlay(screen, kBlue);
    icon.Inlay(screen & Polygon({{0, 0}, {23, 0}, {9, 24}, {0, 24}}), Mix(kBlue, kSky, 0.4));
}

void Keyboard(Icon& icon) {
    icon.Flat(Path({15, 11}).Curve({15, 2}, {24, 10}, {25, 2}).Stroked(1.9), kSlate);
    // The right edge follows the keys, which are 3 units wide at the large size and 2 at the
    // small. The last column starts at 24 and ends at 27 or 26, so 31 or 30 leaves 4 units, as on
    // the left.
    icon.Solid(Box(0, 10, icon.IsLarge() ? 31 : 30, 28, 2), kSlate);
    for (const double y : {14, 18, 22})
        for (const double x : {4, 8, 12, 16, 20, 24})
            icon.Dot({x, y}, kWhite);
    // These squares bridge the gaps between the keys at 8, 12, 16 and 20 of the bottom row, which
    // turns them into one space bar.
    for (const double x : {10, 14, 18})
        icon.Dot({x, 22}, kWhite);
    icon.Dot({24, 18}, kYellow);
}

void Mouse(Icon& icon) {
    icon.Flat(Path({16, 8}).Curve({16, -3}, {25, 7}, {29, 1.5}).Stroked(1.6), kSlate);
    icon.Solid(Box(6, 6, 26, 32, 9.5), kWhite);
    icon.Inlay(Box(0, 0, 16, 18), kSky);
    // The cross line is one pixel high at either size: 18 to 19, or 18 to 20.
    icon.Inlay(Box(0, 18, 32, icon.IsLarge() ? 19 : 20) | Box(15.3, 0, 16.7, 19), kSlate);
    icon.Flat(Box(14, 10, 18, 16, 1.5), kSlate);
}

void Camera(Icon& icon) {
    // The body starts at 8 and hides the lower half of this button.
    icon.Flat(Box(4, 6, 8, 10), kRed);
    icon.Solid(Box(0, 8, 32, 28, 3) | Box(10, 4, 22, 14, 2), kSlate);
    icon.Flat(Box(26, 12, 29, 14), kYellow);
    icon.Flat(Disc({16, 18}, 7.8), Mix(kSteel, kWhite, 0.7));
    icon.Solid(Disc({16, 18}, 5.8), kBlue);
    icon.Detail(Disc({14.5, 16.5}, 1.3), kWhite);
}

void Telephone(Icon& icon) {
    // The box cuts the oval off level at 14. The hollow taken out below then leaves the two ends
    // hanging, with the body showing between them.
    const Shape handset = Oval({16, 12}, 15.5, 9) & Box(0, 0, 32, 14, 2);
    icon.Solid(Polygon({{12, 12}, {20, 12}, {27, 23}, {27, 28}, {5, 28}, {5, 23}}).Grown(2), kRed);
    icon.Solid(handset - Box(9, 8, 23, 20, 2), kRed);
    icon.Flat(Disc({16, 21}, 6), kWhite);
    // One hole, 4 units above the centre of the dial, is repeated around that centre.
    icon.Detail(Disc({16, 17}, 1).Repeated(8, {16, 21}), kSlate);
    icon.Flat(Disc({16, 21}, 1.9), kRed * 0.8);
}

void Loudspeaker(Icon& icon) {
    icon.Solid(Polygon({{6, 12}, {16, 3}, {18, 3}, {18, 29}, {16, 29}, {6, 20}}), kSteel);
    icon.Solid(Box(0, 10, 8, 22, 1.5), kSlate);
    // The outer wave ends at 16.5 + 13 + 1.2 = 30.7, still within the grid.
    for (const double radius : {7, 13})
        icon.Flat(Path::Arc({16.5, 16}, radius, -45, 45).Stroked(2.4), kBlue * 0.85);
}

void Battery(Icon& icon) {
    icon.Solid(Box(24, 12, 32, 20, 1), kSteel);
    icon.Solid(Box(0, 8, 28, 24, 2.5), kSlate);
    icon.Inlay(Box(2, 10, 26, 22), kWhite);
    // The cells start 6 units apart, so widths of 5 and 4 leave a gap of 1 or 2 units, one pixel
    // at either size.
    for (const double x : {4, 10, 16})
        icon.Flat(Box(x, 12, x + (icon.IsLarge() ? 5 : 4), 20), kGreen * 0.9);
}

void LightBulb(Icon& icon) {
    icon.Solid(Box(12, 20, 20, 32, 3), kSteel);
    icon.Detail(Box(12, 26, 20, 27) | Box(12, 28, 20, 29), kSlate);
    icon.Solid(Disc({16, 10.5}, 10.2) | Polygon({{8, 14}, {24, 14}, {20.5, 24}, {11.5, 24}}),
               kYellow);
    icon.Inlay(Disc({15, 9}, 6), Mix(kYellow, kWhite, 0.55));
    icon.Detail(Stroke({{14.5, 22}, {12.5, 12}, {16, 14.5}, {19.5, 12}, {17.5, 22}}, 1.1), kOrange);
}

void Clock(Icon& icon) {
    icon.Solid(icon.Round(), kBlue);
    icon.Inlay(icon.Round().Grown(-3.3), kWhite);
    icon.Detail(Disc({16, 6.5}, 0.8).Repeated(12, kCentre), kSlate);
    // At 16 pixels the point 16, 16 is a corner between pixels, and hands 2 units wide would smear
    // over two of them. 15, 17 is the middle of a pixel, so each hand fills a single row or
    // column; the second hand also lies level there for that reason.
    const Vec hub = icon.IsLarge() ? kCentre : Vec{15, 17};
    icon.Flat(Stroke({{hub.x, 9}, hub, hub + Vec{6, icon.IsLarge() ? 3.0 : 0}}, 2), kInk);
    icon.Detail(Disc(kCentre, 1.7), kRed);
}

void Hourglass(Icon& icon) {
    // This is the upper bulb with a neck that runs past the centre to 22, so it overlaps its own
    // half turn and the two join into one glass.
    const Shape bulb = Path({6, 2})
                           .Curve({5, 12}, {12, 13}, {13, 16})
                           .Line({14, 22})
                           .Line({18, 22})
                           .Line({19, 16})
                           .Curve({20, 13}, {27, 12}, {26, 2})
                           .Filled();
    icon.Solid(bulb | bulb.Turned(180, kCentre), Mix(kSky, kWhite, 0.5));
    // The sand comes before the caps, because the next solid replaces the interior that shapes it.
    // The heap is the top of a disc centred below the grid: 33 - 11 puts its peak at 22.
    icon.Inlay(Box(0, 8, 32, 16) | Box(15.2, 14, 16.8, 28) | Disc({16, 33}, 11), kOrange);
    icon.Solid(Box(4, 0, 28, 4, 1.5) | Box(4, 28, 28, 32, 1.5), kBrown);
}

void Padlock(Icon& icon) {
    icon.Solid(Box(10, 4, 22, 26, 6).Edge(4), kSteel);
    icon.Solid(Box(4, 14, 28, 30, 2.5), kYellow);
    icon.Flat(Disc({16, 20}, 2.6) | Box(15, 20, 17, 26), kInk);
}

void Key(Icon& icon) {
    const Shape bow = Disc({16, 7}, 8.5);
    // Lengths beyond the grid fit once tilted: half the diagonal is about 22.6 units, so an
    // upright design may run from about -6 to 38 along its middle.
    const Shape blade = Box(13, 10, 19, 35, 2) | Box(14, 23, 23, 27) | Box(14, 29.5, 23, 33.5);
    icon.Solid(Tilted((bow | blade) - Disc({16, 5}, 2.6)), kYellow);
}

void Magnifier(Icon& icon) {
    // The handle goes first, so that the rim covers its inner end.
    icon.Solid(Stroke({{22, 22}, {28.5, 28.5}}, 6), kBrown);
    icon.Solid(Disc({14, 14}, 12), kSlate);
    icon.Inlay(Disc({14, 14}, 9), kSky);
    icon.Flat(Path::Arc({14, 14}, 6, 185, 265).Stroked(1.8), kWhite);
}

void Cog(Icon& icon) {
    // The foot of the tooth lies 5 units from the centre, well inside the disc of 11, so the teeth
    // join the wheel without a seam.
    const Shape tooth = Polygon({{13.6, 0.8}, {18.4, 0.8}, {20.5, 11}, {11.5, 11}});
    icon.Solid((Disc(kCentre, 11) | tooth.Repeated(8, kCentre)) - Disc(kCentre, 4), kSteel);
    icon.Detail(Disc(kCentre, 7).Edge(1), Mix(kSteel, kSlate, 0.5));
}

void PaintPalette(Icon& icon) {
    const Shape board = Path({16, 2})
                            .Curve({25, 2}, {31, 8}, {31, 15})
                            .Curve({31, 24}, {19, 18}, {20, 25})
                            .Curve({21, 29}, {18, 30}, {15, 30})
                            .Curve({7, 30}, {1, 24}, {1, 16})
                            .Curve({1, 8}, {8, 2}, {16, 2})
                            .Filled();
    // The thumb hole is cut from the shape and not painted over it, so it gets an outline and the
    // background shows through.
    icon.Solid(board - Disc({13.5, 23.5}, 2), kTan);
    icon.Flat(Disc({7, 17}, 3), kViolet);
    icon.Flat(Disc({11, 9}, 3), kBlue);
    icon.Flat(Disc({19, 8}, 3), kGreen * 0.9);
    icon.Flat(Disc({25, 14}, 3), kRed);
}

} // namespace

// The array has room for exactly 15 drawers. A shorter list would still compile and leave null
// pointers, which the strip would then call.
Theme DeviceIcons() {
    return {Monitor, Keyboard,  Mouse,   Camera, Telephone, Loudspeaker, Battery,     LightBulb,
            Clock,   Hourglass, Padlock, Key,    Magnifier, Cog,         PaintPalette};
}

} // namespace artwork
