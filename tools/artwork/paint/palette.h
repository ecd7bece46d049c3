#pragma once

#include <cstdint>
#include <vector>

#include "tools/artwork/paint/canvas.h"

namespace artwork {

/// The palette entry of clear pixels. In an icon strip, 0 would mean that there is none.
inline constexpr int kClearIndex = 255;

/// A picture of 8 bits per pixel.
struct IndexedPicture {
    int width = 0;
    int height = 0;
    std::vector<int> palette;         ///< 256 colours, as 0x00RRGGBB.
    std::vector<std::uint8_t> pixels; ///< Row by row from the top.
};

/// Reduces a canvas to the 255 colours that suit it best. Each pixel becomes either opaque or
/// clear, since the colour behind it is not known.
IndexedPicture Quantise(const Canvas& canvas);

} // namespace artwork
