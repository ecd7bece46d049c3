#pragma once

// Bitmaps and blits.
//
// Bits in the caller's memory are rows from the bottom up, each padded to 32 bits, of 1, 4 or 8
// bits of palette index or of blue, green and red bytes to a pixel. The padding of the last row is
// never read.

#include "platform/types.h"

using HBITMAP = LHANDLE;

// Packed, because callers keep these as they lie in a file, at any address.
#pragma pack(push, 1)

struct BITMAPINFOHEADER2 {
    ULONG cbFix; ///< the header's length, 16 to 64; fields beyond it count as 0
    ULONG cx;
    ULONG cy;
    USHORT cPlanes;
    USHORT cBitCount;
    ULONG ulCompression; ///< only 0, none, is supported
    ULONG cbImage;
    ULONG cxResolution;
    ULONG cyResolution;
    ULONG cclrUsed;
    ULONG cclrImportant;
    USHORT usUnits;
    USHORT usReserved;
    USHORT usRecording;
    USHORT usRendering;
    ULONG cSize1;
    ULONG cSize2;
    ULONG ulColorEncoding;
    ULONG ulIdentifier;
};

/// A header with the palette right behind its cbFix bytes. Only as many entries are read as the
/// depth can index.
struct BITMAPINFO2 {
    BITMAPINFOHEADER2 header;
    ULONG argbColor[256];
};

#pragma pack(pop)

static_assert(sizeof(BITMAPINFOHEADER2) == 64);

/// A black bitmap of the header's size and depth. `options` must be 0; `bits` and `info` are not
/// read.
HBITMAP GpiCreateBitmap(HPS hps, const BITMAPINFOHEADER2* header, ULONG options, const BYTE* bits,
                        const BITMAPINFO2* info);

/// A bitmap from the program's resources, stretched to the given size; 0 keeps a side as it is.
HBITMAP GpiLoadBitmap(HPS hps, HMODULE module, ULONG id, LONG width, LONG height);

/// Fails while the bitmap is set in a space.
BOOL GpiDeleteBitmap(HBITMAP bitmap);

/// Makes a memory space draw on the bitmap, or with the null handle on none, and gives the bitmap
/// that was set before. A bitmap can be set in one space at a time.
HBITMAP GpiSetBitmap(HPS hps, HBITMAP bitmap);

/// Fills in as much of the header as its cbFix says.
BOOL GpiQueryBitmapInfoHeader(HBITMAP bitmap, BITMAPINFOHEADER2* header);

/// Sets up to `count` rows of the space's bitmap, from row `start` upward, and tells how many.
/// `info` describes the bits, which must be as wide as the bitmap.
LONG GpiSetBitmapBits(HPS hps, LONG start, LONG count, const BYTE* bits, const BITMAPINFO2* info);

inline constexpr LONG ROP_SRCCOPY = 0xCC;
inline constexpr ULONG BBO_IGNORE = 2;

/// Copies a rectangle of pixels, stretching it by the nearest pixel. The four points are the
/// target's lower left and upper right corners, then the source's; upper corners are exclusive.
/// What lies outside the source is not drawn. Only the operation and the option above exist.
BOOL GpiBitBlt(HPS target, HPS source, LONG count, const POINTL* points, LONG rop, ULONG options);

/// The same from bits in memory.
BOOL GpiDrawBits(HPS hps, const void* bits, const BITMAPINFO2* info, LONG count,
                 const POINTL* points, LONG rop, ULONG options);
