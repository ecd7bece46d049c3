#pragma once

#include "tools/artwork/paint/canvas.h"

namespace artwork {

/// Window backgrounds, which tile without a seam at any size. They show only in the narrow margins
/// round pale panels, so their patterns are small, dark and low in contrast.
Canvas TumblingBlocks(int width, int height);
Canvas Facets(int width, int height);
Canvas Scales(int width, int height);

} // namespace artwork
