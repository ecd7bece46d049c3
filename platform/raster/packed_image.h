#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/raster/ink.h"

namespace platform {

/// Pixels in someone else's memory: rows from the bottom up, each padded to 32 bits, of palette
/// indices with the leftmost in the high bits, or of blue, green and red bytes.
struct PackedImage {
    static constexpr int kByteDepth = 8;
    static constexpr int kTrueColorDepth = 24;

    const std::uint8_t* bits = nullptr;
    int width = 0;
    int height = 0;
    int depth = 0; ///< 1, 4, 8 or 24
    std::array<Pixel, 256> palette{};

    Box Bounds() const { return {0, 0, width, height}; }
    int PaletteSize() const { return depth == kTrueColorDepth ? 0 : 1 << depth; }
    std::int64_t RowBytes() const { return (std::int64_t{width} * depth + 31) / 32 * 4; }

    /// The bytes that are ever read: all but the padding of the last row.
    std::int64_t ByteCount() const {
        return RowBytes() * (height - 1) + (std::int64_t{width} * depth + 7) / 8;
    }

    Pixel At(std::int64_t x, std::int64_t y) const {
        const std::int64_t bit = x * depth;
        const std::uint8_t* byte = bits + y * RowBytes() + bit / 8;
        if (depth == kTrueColorDepth)
            return byte[2] << 16 | byte[1] << 8 | byte[0];
        return palette[*byte >> (8 - depth - bit % 8) & (PaletteSize() - 1)] & kColorBits;
    }

    /// Stores a row's `width` pixels.
    void Unpack(int y, Pixel* __restrict pixels) const {
        // Programs unpack their pictures as they start, and those have this depth.
        if (depth == kByteDepth) {
            const std::uint8_t* row = bits + y * RowBytes();
            std::transform(row, row + width, pixels,
                           [this](int i) { return palette[i] & kColorBits; });
            return;
        }
        for (int x = 0; x < width; ++x)
            pixels[x] = At(x, y);
    }
};

} // namespace platform
