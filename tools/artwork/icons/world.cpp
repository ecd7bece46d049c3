/*
 * Draws nature, buildings, food and vehicles and gathers their drawers into a theme. Many outlines
 * come from simple shapes that are cut, joined, mirrored or repeated, and reach past the part that
 * stays visible. Painting runs from back to front, and colour bands are inlaid straight after the
 * solid they belong to, before another solid takes over the clipping.
 */
#include "tools/artwork/icons/themes.h"

namespace artwork {
namespace {

void House(Icon& icon) {
    icon.Solid(Box(22, 4, 26, 14), kBrown);
    icon.Solid(Polygon({{4, 16}, {16, 5}, {28, 16}, {28, 30}, {4, 30}}), Mix(kTan, kWhite, 0.55));
    // The roof is a thick stroke along the gable, painted after the walls to cover their slanting
    // top edges and the foot of the chimney.
    icon.Solid(Stroke({{2.5, 16}, {16, 3.5}, {29.5, 16}}, 4.6), kRed);
    icon.Solid(Box(8, 18, 16, 30), kBrown);
    icon.Solid(Box(18, 18, 24, 24), kSky);
}

void Person(Icon& icon) {
    // The box runs on to 44 so that only its rounded top, the shoulders, is left above the level
    // cut at 30.
    icon.Solid(Box(2, 20, 30, 44, 10) & Box(0, 0, 32, 30), kBlue);
    icon.Inlay(Polygon({{11, 19}, {21, 19}, {16, 27}}), kWhite);
    icon.Solid(Oval({16, 11}, 8, 9.5), kTan);
    // The second oval removes the face from the hair, and its tilt makes the parting uneven.
    icon.Flat(Oval({16, 10}, 8.3, 9) - Oval({14, 16}, 12, 9.5).Turned(-18, {16, 8}), kBrown * 0.6);
    icon.Flat(Box(12, 10, 14, 12) | Box(18, 10, 20, 12), kInk);
    icon.Detail(Path::Arc({16, 13.2}, 3.2, 45, 135).Stroked(1), kBrown * 0.8);
}

void Globe(Icon& icon) {
    const Shape north = Polygon({{2, 8}, {9, 2}, {16, 4}, {13, 8}, {9, 11}, {10, 15}, {5, 12}});
    const Shape south =
        Polygon({{10, 16}, {14, 16}, {17, 19}, {14, 24}, {12, 28}, {11, 22}, {9, 19}});
    const Shape east = Polygon(
        {{22, 4}, {32, 6}, {32, 18}, {26, 24}, {25, 17}, {21, 15}, {22, 11}, {25, 10}, {21, 8}});
    icon.Solid(icon.Round(), kBlue);
    // The land may run past the disc, as the east does at 32, because the inlay stops at the
    // outline of the sea.
    icon.Inlay((north | south | east).Grown(0.8), Mix(kGreen, kYellow, 0.2));
}

void Sun(Icon& icon) {
    icon.Flat(Stroke({{16, 1.5}, {16, 3.7}}, 3).Repeated(8, kCentre), kOrange * 0.95);
    icon.Solid(Disc(kCentre, 9.6), kYellow);
}

void Moon(Icon& icon) {
    // One triangle with its base on the centre 23, 9 gives a star of four points in quarter turns.
    const Shape twinkle = Polygon({{20.5, 9}, {23, 2}, {25.5, 9}}).Repeated(4, {23, 9});
    icon.Solid(Disc({15, 16}, 14) - Disc({23, 10}, 11.5), kYellow);
    // The points are 7 units long and taper to nothing, too thin for the small size, where the
    // star is cut to 3.4 units around its centre.
    icon.Flat(icon.IsLarge() ? twinkle : twinkle & Disc({23, 9}, 3.4), kBlue);
}

void RainCloud(Icon& icon) {
    icon.Solid(Box(0, 10, 32, 22, 6) | Disc({13, 10}, 8) | Disc({22, 12}, 6), kWhite);
    icon.Inlay(Box(0, 18, 32, 22), kSky);
    for (const double x : {9, 17, 25})
        icon.Flat(Stroke({{x, 25}, {x - 2, 30}}, 2.2), kBlue * 0.9);
}

void Umbrella(Icon& icon) {
    Shape canopy = Oval({16, 18}, 15.5, 15) & Box(0, 0, 32, 18);
    // Each disc rises to 21.5 - 6 = 15.5 and so bites 2.5 units out of the level edge at 18. At
    // that edge a bite is nearly 10 units wide, which leaves narrow tips between neighbours.
    for (const double x : {6, 16, 26})
        canopy = canopy - Disc({x, 21.5}, 6);
    // Falling from 180 to 0, the arc passes below its centre and ends at 16, 26.5, right under the
    // shaft that continues it.
    icon.Flat(Path::Arc({12.5, 26.5}, 3.5, 180, 0).Line({16, 1.5}).Stroked(2.2), kSlate);
    icon.Solid(canopy, kViolet);
    icon.Inlay(Oval({16, 18}, 5.5, 15), Mix(kViolet, kWhite, 0.6));
}

void Tree(Icon& icon) {
    const auto tier = [](double top, double bottom, double reach) {
        return Polygon({{16, top}, {16 + reach, bottom}, {16 - reach, bottom}}).Grown(1);
    };
    icon.Solid(Box(12, 22, 20, 32, 1), kBrown);
    // The tiers overlap in height and form one solid, so the whole crown is the interior for the
    // shading of its right half.
    icon.Solid(tier(9, 25, 13) | tier(5, 17, 10) | tier(1, 9, 6.5), kGreen);
    icon.Inlay(Box(16, 0, 32, 32), Mix(kGreen, kTeal, 0.3) * 0.82);
}

void Flower(Icon& icon) {
    constexpr Vec kEye{16, 11.5};
    const Shape leaf = Oval({22, 27}, 6, 3).Turned(-30, {22, 27});
    icon.Flat(Box(14.8, 18, 17.2, 32), kGreen * 0.6);
    icon.Solid(leaf | leaf.Mirrored(kCentre.x), kGreen);
    // The petals are centred 6.5 units from the eye and about 7.6 from each other. With a radius
    // of 4.7 they overlap, and the middle disc fills what is left between them.
    icon.Solid(Disc({16, 5}, 4.7).Repeated(5, kEye) | Disc(kEye, 6), Mix(kRed, kWhite, 0.3));
    icon.Flat(Disc(kEye, 3.6), Mix(kYellow, kWhite, 0.2));
}

void Apple(Icon& icon) {
    const Shape fruit = Path({16, 10})
                            .Curve({9, 5}, {2, 9}, {3, 18})
                            .Curve({4, 27}, {10, 33}, {16, 30})
                            .Curve({22, 33}, {28, 27}, {29, 18})
                            .Curve({30, 9}, {23, 5}, {16, 10})
                            .Filled();
    icon.Solid(fruit, kRed);
    icon.Flat(Path({16, 11}).Curve({16, 7}, {15, 5}, {13, 3}).Stroked(2), kBrown * 0.6);
    icon.Solid(Oval({21.5, 4.5}, 5.5, 3).Turned(-25, {21.5, 4.5}), kGreen);
    icon.Flat(Path::Arc({12, 17}, 5, 175, 240).Stroked(1.8), Mix(kRed, kWhite, 0.7));
}

void Cup(Icon& icon) {
    for (const double x : {9, 17})
        icon.Flat(Path({x, 9}).Curve({x + 4, 5}, {x - 3, 5}, {x + 1, 1}).Stroked(1.7), kSlate);
    icon.Solid(Disc({25, 19}, 4.3).Edge(3.4), kTeal);
    // The box starts far above the rim so that the cut at 12 leaves a straight top and a rounded
    // bottom. The cup also hides the inner side of the handle.
    icon.Solid(Box(2, 0, 24, 30, 7) & Box(0, 12, 32, 32), kTeal);
    icon.Inlay(Box(0, 16, 32, 20), kWhite);
    icon.Solid(Box(0, 28, 28, 32, 2), kSteel);
}

void Car(Icon& icon) {
    const Shape cabin = Polygon({{9, 8}, {19, 8}, {25, 17}, {5, 17}});
    icon.Solid(cabin.Grown(2) | Box(0, 14, 32, 24, 3), kOrange);
    // The windows use the cabin before its growth, which leaves a frame of 2 units, and the box
    // takes out the post between them.
    icon.Flat((cabin & Box(0, 0, 32, 14)) - Box(14, 0, 16, 32), Mix(kSky, kWhite, 0.5));
    // The flat windows did not change the interior, so the lamp is still clipped to the bodywork.
    icon.Inlay(Box(28, 16, 32, 19), kWhite);
    for (const double x : {8, 24}) {
        icon.Flat(Disc({x, 24}, 4.4), kInk);
        icon.Flat(Disc({x, 24}, 1.9), kSteel);
    }
}

void SailingBoat(Icon& icon) {
    icon.Solid(Polygon({{14, 0}, {16, 0}, {30, 22}, {14, 22}}), kWhite);
    // The stripe has to come before the second sail, or it would be clipped to that one.
    icon.Inlay(Box(0, 12, 32, 16), kRed);
    icon.Solid(Polygon({{12, 5}, {12, 22}, {1, 22}}), kYellow);
    icon.Line({{14, 0}, {14, 24}}, kSlate);
    icon.Solid(Polygon({{0, 24}, {32, 24}, {26, 32}, {5, 32}}), kBlue);
}

void Rocket(Icon& icon) {
    // Two large discs overlap between 9 and 23, which gives the curved sides. They meet in a point
    // at about -3.5, the nose, and the box cuts the tail at 25.
    const Shape hull = Disc({-5, 15}, 28) & Disc({37, 15}, 28) & Box(0, -9, 32, 25);
    icon.Solid(Tilted(Polygon({{12.5, 24}, {19.5, 24}, {20, 28}, {16, 36}, {12, 28}})), kYellow);
    icon.Solid(Tilted(Polygon({{16, 9}, {27, 21}, {27, 28}, {16, 22}, {5, 28}, {5, 21}})), kRed);
    // The hull follows the flame and the fins, so that it covers where they are attached.
    icon.Solid(Tilted(hull), kWhite);
    icon.Inlay(Tilted(Box(0, -9, 32, 4)), kRed);
    icon.Solid(Tilted(Disc({16, 11.5}, 3.6)), kBlue);
}

void Gift(Icon& icon) {
    const Shape loop = Oval({10.5, 6}, 6, 3.8).Turned(30, {10.5, 6});
    icon.Solid(loop, kYellow);
    icon.Solid(loop.Mirrored(kCentre.x), kYellow);
    // Box and lid each get their ribbon before the next part is painted. A single inlay at the end
    // would reach only the lid.
    for (const Shape& part : {Box(4, 14, 28, 30, 1), Box(2, 10, 30, 16, 1)}) {
        icon.Solid(part, kViolet);
        icon.Inlay(Box(14, 0, 18, 32), kYellow);
    }
}

} // namespace

Theme WorldIcons() {
    return {House,  Person, Globe, Sun, Moon,        RainCloud, Umbrella, Tree,
            Flower, Apple,  Cup,   Car, SailingBoat, Rocket,    Gift};
}

} // namespace artwork
