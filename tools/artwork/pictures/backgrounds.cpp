#include "tools/artwork/pictures/backgrounds.h"

#include "tools/artwork/paint/noise.h"

namespace artwork {
namespace {

// The rows are even in number, so that staggered ones stay in step from one tile to the next.
constexpr int kColumns = 16;
constexpr int kRows = 12;

/// Stretches a pattern of unit cells so that a whole number of them fills the picture.
Canvas Tiled(int width, int height, Colour (*pattern)(Vec)) {
    return Canvas::Shaded(width, height, [=](Vec p) {
        return pattern({p.x * kColumns / width, p.y * kRows / height});
    });
}

double Chance(const Cell& cell, int seed = 0) {
    return cell.Wrapped(kColumns, kRows).Random(seed);
}

double OffCentre(const Cell& cell) {
    return std::abs(cell.within.x - 0.5);
}

/// The cell of the row above that lies over this point, stretched down to hold it.
Cell Overhang(Vec p) {
    Cell cell = BrickAt(p - Vec{0, 1});
    cell.within.y += 1;
    return cell;
}

Colour BlockPattern(Vec p) {
    constexpr double kSlope = 2.0 / 3;
    Cell block = BrickAt(p);
    if (block.within.y < kSlope * OffCentre(block))
        block = Overhang(p);
    const bool top = block.within.y < kSlope * (1 - OffCentre(block));
    const double light = top ? 0.75 : block.within.x < 0.5 ? 0.38 : 0;
    return Ramp({0x23406A, 0x38608F}, light + 0.25 * Chance(block));
}

Colour FacetPattern(Vec p) {
    const Cell cell = BrickAt(p);
    const bool upright = cell.within.y > 2 * OffCentre(cell);
    const double tone =
        upright ? 0.3 + 0.7 * Chance(cell) : 0.7 * Chance(BrickAt(p + Vec{0.5, 0}), 1);
    return Ramp({0x1F6272, 0x36848F}, tone);
}

Colour ScalePattern(Vec p) {
    // Each scale is two rows high, and hangs over the upper half of the two below it.
    const auto reach = [](const Cell& cell) {
        return Length({2 * OffCentre(cell), cell.within.y - 1});
    };
    const Vec halved{p.x, p.y * 2};
    const Cell scale = reach(Overhang(halved)) < 1 ? Overhang(halved) : BrickAt(halved);
    const double tint = scale.Wrapped(kColumns, 2 * kRows).Random();
    return Ramp({0x38396C, 0x45487F, 0x62649C}, 0.42 * scale.within.y + 0.16 * tint);
}

} // namespace

Canvas TumblingBlocks(int width, int height) {
    return Tiled(width, height, BlockPattern);
}

Canvas Facets(int width, int height) {
    return Tiled(width, height, FacetPattern);
}

Canvas Scales(int width, int height) {
    return Tiled(width, height, ScalePattern);
}

} // namespace artwork
