#pragma once

// Devices, presentation spaces, their colours and their clip regions.

#include "platform/types.h"

using HDC = LHANDLE;  ///< a device context
using HRGN = LHANDLE; ///< a region

/// What a call that answers with a number gives when it fails.
inline constexpr LONG GPI_ERROR = -1;

struct SIZEL {
    LONG cx;
    LONG cy;
};

struct DEVOPENSTRUC {
    const char* pszLogAddress = nullptr;
    const char* pszDriverName = nullptr;
    const void* pdriv = nullptr;
    const char* pszDataType = nullptr;
};

inline constexpr LONG OD_MEMORY = 8;

/// Opens a device that draws into a bitmap. OD_MEMORY is the only type, and as all memory devices
/// are alike the other arguments are not looked at.
HDC DevOpenDC(HAB hab, LONG type, const char* token, LONG count, const DEVOPENSTRUC* data,
              HDC compatible);

/// Fails while a space is associated with the device.
BOOL DevCloseDC(HDC hdc);

inline constexpr ULONG PU_PELS = 0x0008;
inline constexpr ULONG GPIT_MICRO = 0x1000;
inline constexpr ULONG GPIA_ASSOC = 0x4000; ///< associate the new space with the device

/// A space with default attributes: black on white, solid, overpaint, the background left alone.
/// It draws nowhere until it has a device and a bitmap, and then on the whole bitmap, whatever
/// its size, which must not be negative.
HPS GpiCreatePS(HAB hab, HDC hdc, const SIZEL* size, ULONG options);

/// Ties the space to a free device, or with the null handle unties it and lets go of its bitmap.
BOOL GpiAssociate(HPS hps, HDC hdc);

/// Destroys a space that GpiCreatePS made, and its clip region. Its bitmap and device live on.
BOOL GpiDestroyPS(HPS hps);

inline constexpr ULONG LCOL_PURECOLOR = 4;
inline constexpr LONG LCOLF_RGB = 3;

/// Accepts the format LCOLF_RGB alone, which every space has from the start. Surfaces show every
/// colour as it is, so the options make no difference and no table is read.
BOOL GpiCreateLogColorTable(HPS hps, ULONG options, LONG format, LONG start, LONG count,
                            const LONG* table);

/// Stores up to `count` of 256 evenly spread colours, from index `start` on, and tells how many.
LONG GpiQueryRealColors(HPS hps, ULONG options, LONG start, LONG count, LONG* colors);

/// The colour of lines, text and a pattern's set bits; the colour of a pattern's clear bits.
BOOL GpiSetColor(HPS hps, LONG color);
BOOL GpiSetBackColor(HPS hps, LONG color);

inline constexpr LONG FM_OR = 1;
inline constexpr LONG FM_OVERPAINT = 2;
inline constexpr LONG FM_XOR = 4;
inline constexpr LONG FM_AND = 6;

inline constexpr LONG BM_OR = 1;
inline constexpr LONG BM_OVERPAINT = 2;
inline constexpr LONG BM_XOR = 4;
inline constexpr LONG BM_LEAVEALONE = 5;
inline constexpr LONG BM_AND = 6;

/// How the colour, and how the back colour, combines with the pixel that is there.
BOOL GpiSetMix(HPS hps, LONG mix);
BOOL GpiSetBackMix(HPS hps, LONG mix);

/// The union of `count` rectangles, each with inclusive corners in either order.
HRGN GpiCreateRegion(HPS hps, LONG count, const RECTL* rects);

/// Fails while the region clips a space.
BOOL GpiDestroyRegion(HPS hps, HRGN region);

/// Confines drawing to the region, or with the null handle lifts the limit. `previous`, unless
/// null, receives the region that was set, which is the caller's again.
BOOL GpiSetClipRegion(HPS hps, HRGN region, HRGN* previous);

/// The null handle if there is none.
HRGN GpiQueryClipRegion(HPS hps);
