#pragma once

#include <string_view>

#include "platform/raster/target.h"
#include "platform/text/layout.h"

namespace platform {

/// Draws text from the lower left corner of the pixel `start`, and gives where it ends.
Point DrawText(const Target& target, const Ink& ink, const TextStyle& style, Point start,
               std::string_view text);

} // namespace platform
