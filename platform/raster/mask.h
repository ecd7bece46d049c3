#pragma once

#include <cstdint>

#include "platform/raster/painter.h"

namespace platform {

/// How much of each pixel a glyph covers, 0 to 255, in someone else's memory. The top row comes
/// first. Rows of a multiple of four pixels are the fastest to draw.
struct Mask {
    const std::uint8_t* coverage;
    Extent extent;
};

/// Draws the part in the painter's clip box, which must lie within the mask. An opaque foreground
/// is blended in; any other goes on the pixels that are at least half covered.
void DrawMask(const Painter& painter, const Mask& mask);

} // namespace platform
