#pragma once

#include "tools/artwork/paint/vec.h"

namespace artwork {

/// One square of the unit grid, and a place within it.
struct Cell {
    int column = 0;
    int row = 0;
    Vec within; ///< From (0, 0) at the upper left to (1, 1).

    /// A number from 0 to 1 that looks random but depends only on the square and the seed.
    double Random(int seed = 0) const;
    /// The same square of a grid that repeats, so that what is drawn from it tiles.
    Cell Wrapped(int columns, int rows) const;
};

Cell CellAt(Vec point);
/// As `CellAt`, with the odd rows shifted by half a square, as bricks are laid.
Cell BrickAt(Vec point);

/// Smooth noise from 0 to 1 with features about one unit across, and `octaves` - 1 finer layers.
double Noise(Vec point, int octaves = 1);

/// One of the irregular patches, about one unit across, that grow round scattered seeds.
struct Patch {
    Cell home;      ///< The square that holds the seed.
    Vec fromSeed;   ///< The step from the seed to the point.
    double rim = 0; ///< The distance to the patch's edge, with its corners worn round.
};

Patch PatchAt(Vec point);

} // namespace artwork
