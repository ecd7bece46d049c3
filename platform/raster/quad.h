#pragma once

// Four pixels at a time, in the compiler's portable vector types.

#include <cstdint>
#include <cstring>

#include "platform/raster/surface.h"

namespace platform {

using Quad [[gnu::vector_size(16)]] = Pixel;
inline constexpr int kQuadSize = 4;

inline Quad LoadQuad(const Pixel* pixels) {
    Quad quad;
    std::memcpy(&quad, pixels, sizeof quad);
    return quad;
}

inline void StoreQuad(Pixel* pixels, Quad quad) {
    std::memcpy(pixels, &quad, sizeof quad);
}

} // namespace platform
