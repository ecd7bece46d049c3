/*
 * Makes repeatable randomness for patterns from a hash of grid squares, with no stored state.
 * Noise blends the random values at the corners of a square and adds finer layers; PatchAt
 * scatters one seed in each square and measures how far a point is from the border of the nearest
 * seed's patch. Both rest on CellAt and Cell::Random, so the same point gives the same result on
 * each run.
 */
#include "tools/artwork/paint/noise.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace artwork {
namespace {

// Unsigned arithmetic wraps by definition. Adding 1 keeps a state and value of 0 from hashing to
// 0.
std::uint32_t Stirred(std::uint32_t state, int value) {
    constexpr std::uint32_t kGoldenRatio = 0x9E3779B1;
    state = (state + static_cast<std::uint32_t>(value) + 1) * kGoldenRatio;
    state = (state ^ state >> 15) * kGoldenRatio;
    return state ^ state >> 13;
}

// The remainder of a negative number is negative in C++: for -1 and a period of 16 it is -1, which
// becomes 15 here.
int Modulo(int value, int period) {
    return (value % period + period) % period;
}

// The place is kept relative to the new square, so it may leave 0 to 1: 0.3 becomes -0.7 one
// square to the right.
Cell Neighbour(const Cell& cell, int right, int down) {
    const Vec step{static_cast<double>(right), static_cast<double>(down)};
    return {cell.column + right, cell.row + down, cell.within - step};
}

double Eased(double t) {
    return t * t * (3 - 2 * t);
}

// Easing flattens the slope at the sides of a square, so no crease shows where two squares meet.
double Octave(Vec point) {
    const Cell cell = CellAt(point);
    const auto along = [&](int down) {
        return std::lerp(Neighbour(cell, 0, down).Random(), Neighbour(cell, 1, down).Random(),
                         Eased(cell.within.x));
    };
    return std::lerp(along(0), along(1), Eased(cell.within.y));
}

std::array<Patch, 9> PatchesAround(const Cell& cell) {
    std::array<Patch, 9> patches;
    for (int i = 0; i < 9; ++i) {
        const Cell home = Neighbour(cell, i % 3 - 1, i / 3 - 1);
        const Vec seed{0.15 + 0.7 * home.Random(1), 0.15 + 0.7 * home.Random(2)};
        patches[i] = {home, home.within - seed};
    }
    return patches;
}

// Projects the point's offset from the midpoint of the two seeds onto the line between them. With
// seeds 1 apart and the point 0.3 from its own, the result is 0.2.
double DistanceToBorder(const Patch& own, const Patch& other) {
    const Vec across = other.fromSeed - own.fromSeed;
    return Dot((own.fromSeed + other.fromSeed) * 0.5, across) / Length(across);
}

} // namespace

double Cell::Random(int seed) const {
    return Stirred(Stirred(Stirred(0, seed), column), row) / static_cast<double>(UINT32_MAX);
}

Cell Cell::Wrapped(int columns, int rows) const {
    return {Modulo(column, columns), Modulo(row, rows), within};
}

Cell CellAt(Vec point) {
    const Vec corner{std::floor(point.x), std::floor(point.y)};
    return {static_cast<int>(corner.x), static_cast<int>(corner.y), point - corner};
}

Cell BrickAt(Vec point) {
    return CellAt({point.x + 0.5 * Modulo(CellAt(point).row, 2), point.y});
}

double Noise(Vec point, int octaves) {
    double sum = 0;
    double total = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        const double weight = 1.0 / (1 << octave);
        sum += weight * Octave(point);
        total += weight;
        // The shift keeps the layers' grids from lining up.
        point = point * 2 + Vec{17.3, 5.7};
    }
    return sum / total;
}

Patch PatchAt(Vec point) {
    constexpr double kSharpness = 16;
    const auto patches = PatchesAround(CellAt(point));
    const Patch& own = *std::ranges::min_element(
        patches, {}, [](const Patch& patch) { return Length(patch.fromSeed); });
    double nearness = 0;
    // The patch itself is left out, as its distance to itself would be 0 / 0.
    for (const Patch& other : patches)
        if (&other != &own)
            nearness += std::exp(-kSharpness * DistanceToBorder(own, other));
    // A smooth minimum, never above the true one: two borders both 0.2 away give about 0.157,
    // which rounds the corners.
    return {own.home, own.fromSeed, -std::log(nearness) / kSharpness};
}

} // namespace artwork
