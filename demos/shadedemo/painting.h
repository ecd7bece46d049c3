#pragma once

#include "kernel/geometry/rect.h"

namespace shadedemo {

/// Draws the figures and the explanation into the open drawing bracket. A panel that lies outside
/// the clip area is skipped.
void Paint(const mRect& client);

} // namespace shadedemo
