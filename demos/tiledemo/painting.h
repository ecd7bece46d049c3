#pragma once

#include "kernel/attributes/bitmap.h"
#include "kernel/geometry/rect.h"

namespace tiledemo {

/// Draws the sheet of textures, the explanation and a cowl that is filled with the strip into the
/// open drawing bracket. A null bitmap is left out, and the layout stays as it is.
void Paint(const mRect& client, const mBitmap* sheet, const mBitmap* strip);

} // namespace tiledemo
