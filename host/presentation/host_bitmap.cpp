/*
 * Translates the kernel's bitmap headers into the GPI's structure and into format descriptors, and
 * looks up and releases the host handles that a bitmap carries. Releasing also clears the handles,
 * so a second release finds nothing to do.
 */
#include "host/presentation/host_bitmap.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "host/presentation/bitmap_manager.h"

namespace {

constexpr int kDirectDepth = 24;

} // namespace

BITMAPINFO2 detail::HostInfo(const mBitmapHeader& header) {
    BITMAPINFO2 info;
    info.header = std::bit_cast<BITMAPINFOHEADER2>(header.infoHeader);
    static_assert(sizeof info.argbColor == sizeof header.palette);
    std::memcpy(info.argbColor, header.palette, sizeof header.palette);
    return info;
}

bool detail::IsSupported(const mBitmapFormat& format) {
    const int depth = format.bitsPerPixel;
    return format.width > 0 && format.height > 0 &&
           (depth == 1 || depth == 4 || depth == 8 || depth == kDirectDepth);
}

LHANDLE detail::HandleOf(const mBitmap& bitmap, int slot) {
    return slot < bitmap.handles.count ? static_cast<LHANDLE>(bitmap.handles.data[slot])
                                       : NULLHANDLE;
}

void detail::ReleaseHandles(mBitmap& bitmap) {
    const HPS hps = HandleOf(bitmap, mBMPSLOTPS);
    if (const HBITMAP pixels = HandleOf(bitmap, mBMPSLOTBITMAP)) {
        // The ties are undone before the objects go: the bitmap leaves the presentation space
        // before it is deleted, and the space leaves its device before that is closed.
        GpiSetBitmap(hps, NULLHANDLE);
        GpiDeleteBitmap(pixels);
    }
    if (hps) {
        GpiAssociate(hps, NULLHANDLE);
        GpiDestroyPS(hps);
    }
    if (const HDC device = HandleOf(bitmap, mBMPSLOTDC))
        DevCloseDC(device);
    std::fill_n(bitmap.handles.data, bitmap.handles.count, NULLHANDLE);
}

// Depths other than 1 and 24 count as indexed, even one that IsSupported refuses, such as 16.
int mBmpColorClass(int bitsPerPixel) {
    if (bitsPerPixel == 1)
        return mBMPMONOCHROME;
    return bitsPerPixel == kDirectDepth ? mBMPDIRECT : mBMPINDEXED;
}

mBitmapFormat mBmpFormatFromHeader(const mBitmapHeader& header) {
    mBitmapFormat format(header.Width(), header.Height(), header.BitsPerPixel());
    format.colorClass = mBmpColorClass(format.bitsPerPixel);
    const std::uint32_t identifier = header.infoHeader.identifier;
    // The shift drops the icon count and the transparent index, so a low half of 0x0205, 5 icons
    // and index 2, has no effect on the test.
    const bool strip = identifier >> detail::kStripMarkShift == mBMPSTRIPMARK;
    format.identifier = strip ? static_cast<int>(identifier) : mBMPNOIDENTIFIER;
    format.kind = strip ? mBMPKINDSTRIP : mBMPKINDPLAIN;
    format.flags = strip ? mBMPFLAGSTRIP : mBMPFLAGPLAIN;
    return format;
}
