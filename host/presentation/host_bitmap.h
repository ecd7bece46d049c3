#pragma once

// What the parts of the Bitmap Manager share. Not for applications.

#include <cstddef>
#include <memory>

#include "kernel/attributes/bitmap.h"
#include "kernel/attributes/bitmap_header.h"
#include "platform/gpi.h"

namespace detail {

/// An icon strip's identifier, from the low byte up: the count, the transparent index, the mark.
inline constexpr int kIconCountMask = 0x00FF;
inline constexpr int kTransparentShift = 8;
inline constexpr int kTransparentMask = 0xFF << kTransparentShift;
inline constexpr int kStripMarkShift = 16;

/// The header as the GPI takes it.
BITMAPINFO2 HostInfo(const mBitmapHeader& header);

/// Whether the size is positive and the depth one that the GPI has.
bool IsSupported(const mBitmapFormat& format);

/// One of the descriptor's handles, or the null handle if it has no room for them.
LHANDLE HandleOf(const mBitmap& bitmap, int slot);

/// Releases whichever of its host objects the descriptor has.
void ReleaseHandles(mBitmap& bitmap);

/// Take a loaded descriptor over.
void RegisterBitmap(std::unique_ptr<mBitmap> bitmap);
void RegisterIconStrip(std::unique_ptr<mBitmap> strip);

/// Calls use(y, count, bits) on runs of the image's rows that lie as the GPI wants them, padded and
/// bottom first: on all at once if they happen to, or else on one at a time.
template <class Use>
void ForEachRun(const mBitmap& image, Use use) {
    const mBitmapFormat& format = image.format;
    const auto* bits = static_cast<const BYTE*>(image.bits);
    const std::ptrdiff_t rowBytes = (std::ptrdiff_t{format.width} * format.bitsPerPixel + 7) / 8;
    const bool topFirst = format.flags & mBMPFLAGTOPDOWN;
    if (!topFirst && rowBytes % sizeof(ULONG) == 0) {
        use(0, format.height, bits);
        return;
    }
    for (int row = 0; row < format.height; ++row)
        use(topFirst ? format.height - 1 - row : row, 1, bits + row * rowBytes);
}

} // namespace detail
