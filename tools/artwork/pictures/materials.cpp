/*
 * Each material turns a pixel position into a colour. The usual path divides the point by a
 * feature's size, finds the cell, brick or patch it falls in, blends that cell's random number
 * with noise into one tone, and lets Ramp colour it. Brick, Planks and Mosaic then pass through
 * Laid for their joints and bevels. The only thing kept between calls is TreadPlate's stud shapes.
 */
#include "tools/artwork/pictures/materials.h"

#include "tools/artwork/paint/canvas.h"
#include "tools/artwork/paint/noise.h"

namespace artwork {
namespace {

/// The point in units of a feature's width and height.
Vec Per(Vec p, Vec size) {
    return {p.x / size.x, p.y / size.y};
}

/// A factor near 1 that roughens a colour from pixel to pixel.
double Grit(Vec p, double depth) {
    return 1 + depth * (CellAt(p).Random() - 0.5);
}

/// The point pushed about by up to half of `reach`, in swirls about `size` across.
Vec Warped(Vec p, double size, double reach) {
    const Vec q = p * (1 / size);
    return p + Vec{Noise(q, 2) - 0.5, Noise(q + Vec{31, 47}, 2) - 0.5} * reach;
}

/// Rises from 0 to 1 and falls again as `t` runs from one whole number to the next.
double Hump(double t) {
    return std::abs(std::sin(t * std::numbers::pi));
}

/// A slab with a bevelled edge, and a joint along its right and lower sides.
Colour Laid(const Cell& slab, Vec size, double joint, Colour face, Colour mortar) {
    const Vec at{slab.within.x * size.x, slab.within.y * size.y};
    // Pixels left before the joint begins, negative inside it. For a 30 x 13 brick with a joint of
    // 2, mortar starts at x = 28 and the darkened edge at x = 27. Testing this before the light
    // edge lets shadow win where the two meet in a corner.
    const double toJoint = std::min(size.x - at.x, size.y - at.y) - joint;
    if (toJoint < 0)
        return mortar;
    if (toJoint < 1)
        return face * 0.82;
    return std::min(at.x, at.y) < 1 ? Mix(face * 1.1, kWhite, 0.1) : face;
}

bool IsOdd(const Cell& cell) {
    // Comparing with 0 rather than 1 matters, since a negative odd sum leaves a remainder of -1.
    return (cell.column + cell.row) % 2 != 0;
}

/// The colour of a tartan's thread, which is the same along the cloth and across it.
Colour Thread(double place) {
    // The sett repeats every 48 threads and mirrors about its middle. Places 23 and 24 both give
    // 0.5, the bright stripe, while place 0 gives 23.5, a dark line between the red bands. Places
    // must not be negative: fmod keeps the sign, so they would all come out dark blue.
    const double fromStripe = std::abs(std::fmod(std::floor(place) + 0.5, 48) - 24);
    if (fromStripe < 1)
        return Rgb(0xF2CB55);
    if (fromStripe < 9)
        return Rgb(0x17503C);
    return fromStripe < 13 || fromStripe > 23 ? Rgb(0x182444) : Rgb(0xC02B32);
}

} // namespace

Colour Brick(Vec p) {
    constexpr Vec kSize{30, 13};
    const Cell brick = BrickAt(Per(p, kSize));
    const double firing = 0.6 * brick.Random() + 0.4 * Noise(p * 0.2, 3);
    const Colour clay = Ramp({0x7A2E24, 0xAE4A31, 0xD57C50}, firing);
    return Laid(brick, kSize, 2, clay, Rgb(0xD2C7B4)) * Grit(p, 0.14);
}

Colour Marble(Vec p) {
    const auto vein = [p](Vec across, double size, double sharpness) {
        const double turbulence = Noise(p * (1 / size) + across * 900, 5);
        // Peaks at 1 where the phase is a whole number and drops quickly beside it, so a higher
        // sharpness gives thinner veins. The length of `across` sets their spacing: {0.014, 0.018}
        // puts them about 44 pixels apart before turbulence bends them.
        return std::exp(-sharpness * Hump(Dot(p, across) + 1.7 * turbulence));
    };
    const double veins = 0.75 * vein({0.014, 0.018}, 42, 7) + 0.4 * vein({0.03, -0.008}, 30, 12);
    return Ramp({0xF8F6F1, 0xBDBFC4, 0x596272}, veins + 0.2 * Noise(p * 0.06, 4));
}

Colour Planks(Vec p) {
    constexpr Vec kSize{130, 26};
    const Cell plank = BrickAt(Per(p + Vec{30, 0}, kSize));
    // Moves each plank to its own place in the noise, so that the grain breaks off at the joints.
    const Vec q = p + Vec{900 * plank.Random(1), 900 * plank.Random(2)};
    // A sawtooth across the grain, one ring per 9 pixels, bent by noise stretched along the plank.
    // Squaring it below keeps a ring pale until near its end.
    const double rings = CellAt({0, q.y / 9 + 5 * Noise(Per(q, {70, 17}))}).within.y;
    const double tone = 0.36 * rings * rings + 0.36 * Noise(Per(q, {16, 1}), 2);
    const Colour wood = Ramp({0xDCA868, 0xB07238, 0x6B3C1A}, tone + 0.25 * plank.Random());
    return Laid(plank, kSize, 1, wood, Rgb(0x45260F));
}

Colour Water(Vec p) {
    const auto glint = [p](double size) {
        // Cells are flatter than wide, and warping the point first bends their straight borders.
        // Light is strongest on a border, where rim is 0.
        const Patch patch = PatchAt(Per(Warped(p, 0.7 * size, 0.8 * size), {size, 0.7 * size}));
        return std::exp(-11 * std::max(patch.rim, 0.0));
    };
    const double light = 0.48 * glint(27) + 0.16 * glint(15) + 0.42 * Noise(p * 0.025, 2);
    return Ramp({0x0A67A8, 0x1B9CCB, 0x63CFE2, 0xEDFDFF}, light);
}

Colour Wicker(Vec p) {
    const Cell cell = CellAt(p * (1.0 / 15));
    // Swapping the axes in alternate cells turns the reeds, so at.x always runs along a reed and
    // at.y across the three in a cell.
    const Vec at = IsOdd(cell) ? cell.within : Vec{cell.within.y, cell.within.x};
    // Gives each reed its own cell to draw a random shade from; the multipliers 7 and 131 keep
    // neighbouring cells from sharing one.
    const Cell reed = CellAt({cell.column * 7.0 + cell.row * 131, at.y * 3});
    const double light = std::sqrt(Hump(at.y * 3)) * (0.35 + 0.65 * std::sqrt(Hump(at.x)));
    return Ramp({0x3F2810, 0xB08640, 0xF3DA9A}, light * (0.85 + 0.2 * reed.Random())) *
           Grit(p, 0.06);
}

Colour Cobbles(Vec p) {
    const Patch stone = PatchAt(Per(p, {23, 19}));
    const Colour rock = Ramp({0x76808C, 0xA3A5A5, 0xBBAD98}, stone.home.Random());
    const double slope = std::exp(-7 * stone.rim);
    // The slope counts only near the rim. There the side facing the lower right loses light and
    // the opposite side gains it.
    const double light = 1.05 - slope * (0.25 + 0.75 * Dot(stone.fromSeed, {0.6, 0.8}));
    const Colour face = rock * (light + 0.2 * (Noise(p * 0.25, 2) - 0.5));
    // The gap colour holds up to a rim of 0.02, and the stone has taken over fully by about 0.053.
    return Mix(Rgb(0x393A33), face, 30 * stone.rim - 0.6) * Grit(p, 0.12);
}

Colour Tartan(Vec p) {
    const Cell stitch = CellAt(p);
    const bool warpOnTop = (stitch.column + stitch.row) % 4 < 2;
    // The 8 brings the bright stripe at place 24 to y = 16, the middle of a strip 32 pixels high.
    return Mix(Thread(p.x), Thread(p.y + 8), warpOnTop ? 0.25 : 0.75) * (warpOnTop ? 1.06 : 0.96);
}

Colour TreadPlate(Vec p) {
    static const Shape stud = Oval({}, 5.2, 1.6);
    static const Shape rising = stud.Turned(-45, {});
    static const Shape falling = stud.Turned(45, {});
    // Three studs fit exactly into a strip's height of 32.
    constexpr double kPitch = 32.0 / 3;

    const Cell cell = CellAt(p * (1 / kPitch));
    const Vec at = (cell.within - Vec{0.5, 0.5}) * kPitch;
    const auto height = [&](Vec q) {
        return Coverage((IsOdd(cell) ? rising : falling).Distance(q));
    };
    const double sheen = 0.25 * Hump((p.x + p.y) / 150) + 0.2 * Noise(Per(p, {30, 0.8}));
    // Compares the stud with itself shifted down and right: its upper edge gains 0.5, the ground
    // just below it loses 0.42, and its top keeps 0.08.
    const double relief = 0.5 * height(at) - 0.42 * height(at - Vec{0.5, 1.2});
    return Ramp({0x434B56, 0x9CA6B2, 0xF6F9FC}, 0.3 + sheen + relief);
}

Colour Rope(Vec p) {
    const Cell coil = CellAt({0, p.y / 16});
    // asin gives the angle around the coil, so strands bunch up towards its edges as on a real
    // cylinder. From edge to edge they shift by 7 * pi, or 22 pixels, which is two strands.
    const double twist = (p.x + 7 * std::asin(2 * coil.within.y - 1)) / 11;
    const double round = std::pow(Hump(coil.within.y), 0.6) * (1.15 - 0.4 * coil.within.y);
    const double strand = 0.3 + 0.7 * std::sqrt(Hump(twist));
    const double fibre = 0.8 + 0.3 * Noise({twist * 7, p.y / 6});
    return Ramp({0x2E2012, 0xA3824F, 0xF0DDB0}, round * strand * fibre);
}

Colour Mosaic(Vec p) {
    constexpr Vec kSize{8, 8};
    const Cell tile = CellAt(Per(p, kSize));
    const Colour glaze = tile.Random(3) < 0.07
                             ? Rgb(0xF0B840)
                             : Ramp({0x1C4C96, 0x1B84B4, 0x2BB3B1, 0x86D8CC}, tile.Random());
    const double gloss = 1.1 - 0.1 * (tile.within.x + tile.within.y);
    return Laid(tile, kSize, 1, glaze * gloss, Rgb(0x16304C));
}

} // namespace artwork
