#pragma once

#include "tools/artwork/paint/canvas.h"

namespace artwork {

/// A sample card of 322 x 346 pixels: six swatches over four strips.
Canvas TextureSheet();

/// A strip of 320 x 32 pixels that tiles, also with every other row shifted by half its width.
Canvas TextureStrip();

} // namespace artwork
