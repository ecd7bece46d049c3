#pragma once

#include "kernel/attributes/bitmap_format.h"
#include "kernel/foundation/int_array.h"
#include "kernel/foundation/list_node.h"
#include "kernel/foundation/string.h"

/// The elements of mBitmap::handles.
inline constexpr int mBMPSLOTDC = 0;     ///< The memory device context.
inline constexpr int mBMPSLOTPS = 1;     ///< The presentation space that holds the bitmap.
inline constexpr int mBMPSLOTBITMAP = 2; ///< The host's bitmap.
inline constexpr int mBMPSLOTS = 3;

/// A named bitmap. It owns neither the host's objects nor the pixels, and a copy shares both.
class mBitmap : public mListNode {
public:
    mBitmap() = default;
    mBitmap(const mString& name, const mBitmapFormat& format, void* bits = nullptr)
        : name(name), format(format), bits(bits) {}

    mString name;
    mBitmapFormat format;
    /// Zeros until the Bitmap Manager sets them; empty if there was no memory.
    mIntArray handles{mBMPSLOTS};
    /// The rows of an image in memory, each padded to a whole byte only; the bottom row first,
    /// unless the format has mBMPFLAGTOPDOWN. Null for any other bitmap.
    void* bits = nullptr;
};
