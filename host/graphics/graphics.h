#pragma once

// The Graphics API. Every operation draws into the current presentation space, so it belongs
// between mPsBeginDrawing and mPsEndDrawing; none reports anything. The gradient fill is apart, in
// gfill.h.

#include "host/graphics/bfill.h"
#include "host/graphics/shapes.h"
#include "host/graphics/text.h"
