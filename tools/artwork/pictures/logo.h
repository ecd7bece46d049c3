#pragma once

#include "tools/artwork/paint/canvas.h"

namespace artwork {

/// 137 x 150 pixels: a block whose tiled faces spell T, Z and D, over the name.
Canvas Logo();

} // namespace artwork
