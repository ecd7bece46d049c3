#pragma once

#include "tools/artwork/paint/canvas.h"

namespace artwork {

/// All the system icons side by side, each `size` pixels square.
Canvas IconStrip(int size);

} // namespace artwork
