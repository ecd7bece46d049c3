#pragma once

// What showcase draws, into the open drawing bracket.

#include "kernel/attributes/bitmap.h"
#include "kernel/geometry/rect.h"

namespace showcase {

/// The heading and the introduction, over the panel's background.
void DrawIntroduction(const mRect& area);

/// The logo may be null: it then keeps its room, and nothing is drawn.
int LogoHeight(const mBitmap* logo);
void DrawLogo(const mRect& area, const mBitmap* logo);

/// A groove along the edge of the main window's client.
void DrawOutline(const mRect& client);

} // namespace showcase
