#pragma once

// Bitmap headers and files, checked before anything in them is trusted.

#include <cstdint>
#include <optional>
#include <span>

#include "platform/gpi.h"
#include "platform/raster/packed_image.h"

namespace platform {

/// The length that a caller's header gives itself, or 0 if it is null or that is no valid length.
ULONG HeaderLength(const void* header);

/// A caller's header made whole, if it describes a bitmap that we can hold.
std::optional<BITMAPINFOHEADER2> ReadHeader(const void* header);

/// The image that a caller's header and palette describe.
std::optional<PackedImage> ReadImage(const void* bits, const BITMAPINFO2* info);

struct BitmapFile {
    BITMAPINFOHEADER2 header;
    PackedImage image; ///< points into the file's bytes
};

/// Reads a whole, uncompressed BMP file, plain or scrambled, whose info header has 12 to 64 bytes.
std::optional<BitmapFile> ReadBitmapFile(std::span<const std::uint8_t> bytes);

} // namespace platform
