#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "platform/raster/box.h"

namespace platform {

/// 0x00RRGGBB.
using Pixel = std::uint32_t;

/// A block of pixels. y grows upward, but memory holds the top row first, as displays want it.
class Surface {
public:
    /// A surface without pixels.
    Surface() = default;

    /// A black surface. It has no pixels if a side is not positive, or if it would be absurdly
    /// large, or if memory runs out.
    Surface(int width, int height);

    int Width() const { return pixels_ ? width_ : 0; }
    int Height() const { return pixels_ ? height_ : 0; }
    Box Bounds() const { return {0, 0, Width(), Height()}; }
    bool IsEmpty() const { return !pixels_; }

    /// The pixels from one row in memory to the next, which lies below it.
    std::ptrdiff_t Stride() const { return width_; }

    Pixel* Row(int y) { return pixels_.get() + (height_ - 1 - y) * Stride(); }
    const Pixel* Row(int y) const { return pixels_.get() + (height_ - 1 - y) * Stride(); }

private:
    struct Free {
        void operator()(Pixel* pixels) const { std::free(pixels); }
    };

    int width_ = 0;
    int height_ = 0;
    std::unique_ptr<Pixel, Free> pixels_;
};

} // namespace platform
