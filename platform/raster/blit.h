#pragma once

// Copies of the pixels `from` of an image to the pixels `to` of a target, stretched by the nearest
// pixel. What lies outside the image is left out.

#include "platform/raster/packed_image.h"
#include "platform/raster/target.h"

namespace platform {

/// The image must not be the target's own surface.
void Blit(const Target& target, const Extent& to, const Surface& image, const Extent& from);
void Blit(const Target& target, const Extent& to, const PackedImage& image, const Extent& from);

/// A copy of a part of a surface. It has no pixels if the box is empty or memory runs out.
Surface CopyOf(const Surface& surface, const Box& box);

} // namespace platform
