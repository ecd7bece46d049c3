#pragma once

#include "kernel/geometry/rect.h"

/// Where the edges of a rectangle go when its parent changes size, by the anchor bits. The result
/// is not normalised, so that (x1, y1) stays the corner that the left and bottom anchors govern.
mRect mAnchoredRect(const mRect& rect, int anchors, const mSize& oldSize, const mSize& newSize);
