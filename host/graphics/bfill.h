#pragma once

#include "kernel/attributes/bitmap.h"
#include "kernel/geometry/border.h"
#include "kernel/geometry/cowl.h"
#include "kernel/geometry/rect.h"

/// Tiles a loaded bitmap over the pixels that the shape's Paint covers. The tiles are laid from the
/// origin of the window area, not from the shape, so neighbouring fills join without a seam. With a
/// non-zero `stagger` every other row moves half a tile to the left, as bricks do. Like every
/// bitmap, the tiles are copied whatever the mix.
void mGpiBFill(const mRect& rect, const mBitmap& bitmap, int stagger);
void mGpiBFill(const mBorder& border, const mBitmap& bitmap, int stagger);
void mGpiBFill(const mCowl& cowl, const mBitmap& bitmap, int stagger);
