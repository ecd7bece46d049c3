#pragma once

#include "kernel/geometry/rect.h"

namespace typedemo {

/// Draws the specimens and the explanation into the open drawing bracket, and leaves the default
/// font specification applied.
void Paint(const mRect& client);

} // namespace typedemo
