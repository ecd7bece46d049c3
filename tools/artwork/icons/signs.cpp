/*
 * Draws signs and symbols and gathers their drawers into a theme. Most are one bold solid, with
 * flat marks on top where the sign carries a figure. Shapes used by more than one sign are built
 * by helpers in a plain position, and the drawers mirror, tilt or colour them. Joining shapes
 * before they are painted gives them a single outline.
 */
#include "tools/artwork/icons/themes.h"

namespace artwork {
namespace {

// The growth of 1 belongs to the measurements: a shaft from 13 to 19 becomes 12 to 20, which is
// sharp at 16 pixels.
Shape Arrow() {
    return Polygon({{3, 13}, {17, 13}, {17, 4}, {29.5, 16}, {17, 28}, {17, 19}, {3, 19}}).Grown(1);
}

// The bar is centred on the grid, and its quarter turns make the cross. A reach of 14 and a half
// width of 4 give a bar from 2 to 30 and from 12 to 20.
Shape Crossed(double reach, double halfWidth) {
    return Box(16 - reach, 16 - halfWidth, 16 + reach, 16 + halfWidth, 1.5).Repeated(4, kCentre);
}

void Information(Icon& icon) {
    icon.Solid(icon.Round(), kBlue);
    icon.Flat(Disc({16, 8.5}, 2.5) | Box(14, 14, 18, 26), kWhite);
    // Without these serifs the small icon still has a complete letter from the mark above.
    icon.Detail(Box(12, 14, 16, 16) | Box(12, 24, 20, 26), kWhite);
}

void Question(Icon& icon) {
    icon.Solid(icon.Round(), kViolet);
    // The end angle is 400 and not 40, so that the sweep rises from 190 over the top of the hook;
    // falling angles would take it round the bottom.
    const Path hook = Path::Arc({16, 12}, 4.8, 190, 400).Curve({18, 17}, {16, 16.5}, {16, 18.8});
    icon.Flat(hook.Stroked(3.4) | Disc({16, 24.3}, 2.2), kWhite);
}

void Warning(Icon& icon) {
    icon.Solid(Polygon({{16, 4}, {29.5, 28}, {2.5, 28}}).Grown(2), kYellow);
    // The polygon tapers the bar downwards, while the box supplies its rounded ends.
    icon.Flat(Box(14, 10, 18, 22, 1.8) & Polygon({{13, 8}, {19, 8}, {17.3, 22}, {14.7, 22}}), kInk);
    icon.Flat(Box(14, 23.5, 18, 27.5, 2), kInk);
}

void NoEntry(Icon& icon) {
    icon.Solid(icon.Round(), kRed);
    // Growth makes the bar 6 units high when large. When small it stays at 14 to 18, two whole
    // pixels.
    icon.Flat(Box(6, 14, 26, 18).Grown(icon.IsLarge() ? 1 : 0), kWhite);
}

void Tick(Icon& icon) {
    icon.Solid(Polygon({{2, 17}, {6, 13}, {12, 19}, {26, 5}, {30, 9}, {12, 27}}).Grown(1), kGreen);
}

void Saltire(Icon& icon) {
    // After the turn the arms reach about (16 + 4.3) x 0.71 = 14.4 units across and down, close to
    // the 14 of the plus sign.
    icon.Solid(Tilted(Crossed(16, 4.3)), kRed);
}

void Plus(Icon& icon) {
    icon.Solid(Crossed(14, 4), kGreen);
}

void ArrowLeft(Icon& icon) {
    icon.Solid(Arrow().Mirrored(kCentre.x), kTeal);
}

void ArrowRight(Icon& icon) {
    icon.Solid(Arrow(), kTeal);
}

void Star(Icon& icon) {
    std::vector<Vec> corners;
    // Outer and inner corners must alternate, since the polygon joins them in order. The inner
    // ones lie half a step of 72 degrees further on. With the centre at 17 the top point is at 2
    // and the lowest at about 29, which balances the margins.
    for (int point = 0; point < 5; ++point) {
        corners.push_back(Vec{16, 17} + Polar(15, 72 * point - 90));
        corners.push_back(Vec{16, 17} + Polar(6.6, 72 * point - 54));
    }
    icon.Solid(Polygon(corners).Grown(1), kYellow);
}

void Heart(Icon& icon) {
    const Shape heart = Path({16, 8.5})
                            .Curve({12, 0}, {1, 2.5}, {1, 11.5})
                            .Curve({1, 19}, {10, 24}, {16, 30})
                            .Curve({22, 24}, {31, 19}, {31, 11.5})
                            .Curve({31, 2.5}, {20, 0}, {16, 8.5})
                            .Filled();
    icon.Solid(heart, kRed);
    icon.Flat(Path::Arc({9, 11.5}, 4.3, 180, 265).Stroked(1.8), Mix(kRed, kWhite, 0.7));
}

void Flag(Icon& icon) {
    const Shape cloth = Path({6, 5})
                            .Curve({15, -1}, {20, 9}, {30, 4})
                            .Line({30, 19})
                            .Curve({20, 24}, {15, 14}, {6, 20})
                            .Filled();
    icon.Solid(cloth, kBlue);
    // The pole covers the left edge of the cloth, which starts at 6, behind its middle.
    icon.Solid(Box(4, 1, 8, 31, 1.5), kBrown);
}

void SpeechBubble(Icon& icon) {
    // Box and tail form one solid, so no outline runs between them.
    icon.Solid(Box(0, 2, 32, 24, 6) | Polygon({{8, 18}, {21, 20}, {6, 31.5}}), kWhite);
    for (const double x : {9, 16, 23})
        icon.Flat(Disc({x, 13}, 2.3), kBlue * 0.9);
}

void Bell(Icon& icon) {
    const Shape body = Path({2, 26})
                           .Line({2, 24})
                           .Curve({11, 18}, {3, 4}, {16, 4})
                           .Curve({29, 4}, {21, 18}, {30, 24})
                           .Line({30, 26})
                           .Filled();
    // Knob and clapper go first. The bell hides their inner parts, and it must also be the latest
    // solid when the band is inlaid.
    icon.Solid(Disc({16, 27}, 4) | Disc({16, 3.6}, 2.8), kBrown);
    icon.Solid(body, kYellow);
    icon.Inlay(Box(0, 22, 32, 26), kOrange);
}

void Music(Icon& icon) {
    const Shape note = Oval({8, 26}, 6, 4.6).Turned(-20, {8, 26}) | Box(10, 7, 14, 25);
    const Shape beam = Polygon({{10, 5}, {30, 1}, {30, 8}, {10, 12}});
    // The second note is the first moved 16 right and 3 up. The beam rises at a similar slope and
    // covers the tops of both stems.
    icon.Solid(note | note.Moved({16, -3}) | beam, kViolet);
}

} // namespace

Theme SignIcons() {
    return {Information, Question, Warning, NoEntry, Tick,         Saltire, Plus, ArrowLeft,
            ArrowRight,  Star,     Heart,   Flag,    SpeechBubble, Bell,    Music};
}

} // namespace artwork
