#pragma once

// The Gpi and Dev calls: drawing into a presentation space.
//
// Coordinates are pixels with y upward, and colours are 0x00RRGGBB. A call that fails gives false,
// the null handle or GPI_ERROR, and leaves a code for WinGetLastError.

#include "platform/gpi/api/bitmaps.h"
#include "platform/gpi/api/fonts.h"
#include "platform/gpi/api/shapes.h"
#include "platform/gpi/api/spaces.h"
