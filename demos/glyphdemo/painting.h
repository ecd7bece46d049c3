#pragma once

#include "kernel/attributes/bitmap.h"
#include "kernel/geometry/rect.h"

namespace glyphdemo {

/// Draws the icons of the strip and the explanation into the open drawing bracket. For a null strip
/// the room of the icons stays empty.
void Paint(const mRect& client, const mBitmap* strip);

} // namespace glyphdemo
