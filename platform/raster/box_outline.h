#pragma once

#include "platform/raster/painter.h"
#include "platform/raster/stroke.h"

namespace platform {

/// Outlines a rectangle with square corners, each pixel once. Dashes run counter-clockwise from the
/// lower left corner.
void DrawBoxOutline(const Painter& painter, const Extent& box, const Stroke& stroke);

} // namespace platform
