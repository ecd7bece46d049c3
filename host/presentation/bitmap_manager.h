#pragma once

// The Bitmap Manager: bitmaps and icon strips, loaded once, found by name and drawn into the
// current presentation space. Loading needs a session. The manager never deletes a descriptor, not
// even as the process ends.

#include <cstdint>

#include "kernel/attributes/bitmap.h"
#include "kernel/attributes/bitmap_header.h"
#include "kernel/attributes/color_array.h"
#include "kernel/geometry/rect.h"

/// The loaders' results, besides mBMPOK and mBMPFAILED. A load that fails registers nothing.
inline constexpr int mBMPCANNOTOPEN = 1;
inline constexpr int mBMPNOTSTRIP = 5;

/// Loads a whole, uncompressed BMP file of 1, 4, 8 or 24 bits per pixel, bottom row first.
int mBmpLoadFile(const mString& file, const mString& name);
/// Loads a bitmap that is compiled into the program. It takes the same files as mBmpLoadFile.
int mBmpLoadResource(int id, const mString& name);
/// Loads the pixels that `image` points at, under its name.
int mBmpLoadImage(const mBitmap& image, const mColorArray& palette);
/// Loads a BMP file that is marked as a row of equal icons. Their transparent pixels take the
/// packed colour given.
int mBmpLoadIconStrip(const mString& file, const mString& name, int color);

/// The bytes that the file loaders read at a time, but a row at least. Setting gives the old size.
int mBmpBufferSize();
int mBmpSetBufferSize(int size);

/// The first that was registered under the name, or null. Moves the list's cursor.
mBitmap* mBmpFind(const mString& name);
mBitmap* mBmpFindIconStrip(const mString& name);

/// Steps of a walk over the bitmaps.
inline constexpr int mBMPCURRENT = 0;
inline constexpr int mBMPFIRST = 1;
inline constexpr int mBMPNEXT = 2;
/// Null at the end and for any other code.
mBitmap* mBmpBitmap(int code);

/// Steps of a walk over the icon strips, and the system's own strips.
inline constexpr int mBMPCURRENTSTRIP = 3;
inline constexpr int mBMPFIRSTSTRIP = 4;
inline constexpr int mBMPNEXTSTRIP = 5;
inline constexpr int mBMPSYS16 = 6;
inline constexpr int mBMPSYS32 = 7;
/// A system strip is found by mBmpSearchPath and loaded when first asked for, and only then does
/// the colour count. Null if that fails, at the end of a walk and for any other code.
mBitmap* mBmpIconStrip(int code, int color);

/// Releases the first that is registered under the descriptor's name: mBMPOK, or mBMPFAILED if
/// there is none. That descriptor draws nothing from then on, and is left to whoever found it, who
/// may keep it or delete it.
int mBmpUnload(const mBitmap& bitmap);
int mBmpUnloadIconStrip(const mBitmap& strip);

/// Looks in the current folder, along PATH, then along ZDPATH. The full name is valid until the
/// next search; null if there is no such file.
const char* mBmpSearchPath(const char* file);

/// The format that a header describes, and the colorClass of a depth.
mBitmapFormat mBmpFormatFromHeader(const mBitmapHeader& header);
int mBmpColorClass(int bitsPerPixel);

/// Of one icon. A plain bitmap has no icons, and their size is (0, 0).
mSize mBmpIconSize(const mBitmap& strip);
mRect mBmpIconRect(const mBitmap& strip);
int mBmpIconCount(const mBitmap& strip);

/// Copies from another presentation space, stretching as needed. Both rectangles are in device
/// coordinates. Tells whether the GPI agreed.
bool mBmpBlit(std::uint32_t source, const mRect& src, const mRect& dst);

/// Draws the bitmap, or its part `src`, with the bitmap's lower left corner at `at`; or that part
/// stretched over `dst`. A descriptor that is not loaded draws nothing.
void mBmpDraw(const mBitmap& bitmap, const mPoint& at);
void mBmpDraw(const mBitmap& bitmap, const mRect& src, const mPoint& at);
void mBmpDraw(const mBitmap& bitmap, const mRect& src, const mRect& dst);

/// Draws icon n, counted from 0: 0, or -1 if the bitmap is no icon strip.
int mBmpDrawIcon(const mBitmap& strip, int n, const mPoint& at);

/// Draws what mBmpLoadImage would load, without loading it.
void mBmpDrawImage(const mBitmap& image, const mColorArray& palette, const mPoint& at);
