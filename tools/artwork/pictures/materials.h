#pragma once

#include "tools/artwork/paint/colour.h"
#include "tools/artwork/paint/vec.h"

namespace artwork {

/// Shaders of materials, measured in pixels and lit from the upper left.
Colour Brick(Vec p);
Colour Marble(Vec p);
Colour Planks(Vec p);
Colour Water(Vec p);
Colour Wicker(Vec p);
Colour Cobbles(Vec p);
Colour Tartan(Vec p);
Colour TreadPlate(Vec p);
Colour Rope(Vec p);
/// Its joints fall on every eighth pixel, so a strip of it tiles, staggered or not.
Colour Mosaic(Vec p);

} // namespace artwork
