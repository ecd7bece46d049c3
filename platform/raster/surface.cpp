/*
 * Allocates zeroed, hence black, pixels, or leaves the pointer null.
 */
#include "platform/raster/surface.h"

namespace platform {
namespace {

constexpr std::int64_t kMaxPixels = std::int64_t{1} << 27;

} // namespace

Surface::Surface(int width, int height) : width_(width), height_(height) {
    // Widened before multiplying, since the product of two large sides can overflow an int.
    const std::int64_t count = std::int64_t{width} * height;
    if (width > 0 && height > 0 && count <= kMaxPixels)
        pixels_.reset(static_cast<Pixel*>(std::calloc(count, sizeof(Pixel))));
}

} // namespace platform
