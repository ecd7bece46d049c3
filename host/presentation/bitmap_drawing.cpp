#include <array>

#include "host/presentation/bitmap_manager.h"
#include "host/presentation/drawing_surface.h"
#include "host/presentation/host_bitmap.h"
#include "host/presentation/ps_state.h"

using namespace detail;

namespace {

// The GPI's upper corners are exclusive.
std::array<POINTL, 4> BlitPoints(const mRect& src, const mRect& dst) {
    return {{{dst.x1, dst.y1},
             {mWrapAdd(dst.x2, 1), mWrapAdd(dst.y2, 1)},
             {src.x1, src.y1},
             {mWrapAdd(src.x2, 1), mWrapAdd(src.y2, 1)}}};
}

} // namespace

int mBmpIconCount(const mBitmap& strip) {
    return strip.format.kind == mBMPKINDSTRIP ? strip.format.identifier & kIconCountMask : 0;
}

mSize mBmpIconSize(const mBitmap& strip) {
    const int count = mBmpIconCount(strip);
    return count == 0 ? mSize() : mSize(strip.format.width / count, strip.format.height);
}

mRect mBmpIconRect(const mBitmap& strip) {
    return mRect(mBmpIconSize(strip));
}

bool mBmpBlit(std::uint32_t source, const mRect& src, const mRect& dst) {
    const auto points = BlitPoints(src, dst);
    return GpiBitBlt(mPsState.hps, source, points.size(), points.data(), ROP_SRCCOPY, BBO_IGNORE);
}

void mBmpDraw(const mBitmap& bitmap, const mPoint& at) {
    mBmpDraw(bitmap, mRect(mSize(bitmap.format.width, bitmap.format.height)), at);
}

void mBmpDraw(const mBitmap& bitmap, const mRect& src, const mPoint& at) {
    mBmpDraw(bitmap, src, src + at);
}

void mBmpDraw(const mBitmap& bitmap, const mRect& src, const mRect& dst) {
    if (const HPS source = HandleOf(bitmap, mBMPSLOTPS))
        mBmpBlit(source, src, mPsConvertRect(dst, mPSTODEVICE));
}

int mBmpDrawIcon(const mBitmap& strip, int n, const mPoint& at) {
    const mSize size = mBmpIconSize(strip);
    if (size.w <= 0)
        return -1;
    mBmpDraw(strip, mRect(mPoint(mWrapMul(n, size.w), 0), size), mRect(at, size));
    return 0;
}

void mBmpDrawImage(const mBitmap& image, const mColorArray& palette, const mPoint& at) {
    if (!image.bits || !IsSupported(image.format))
        return;
    BITMAPINFO2 info = HostInfo(mBitmapHeader(image.format, palette));
    ForEachRun(image, [&](int y, int count, const BYTE* bits) {
        info.header.cy = count;
        const mRect src(mSize(image.format.width, count));
        const auto points = BlitPoints(src, mPsConvertRect(src + (at + mPoint(0, y)), mPSTODEVICE));
        GpiDrawBits(mPsState.hps, bits, &info, points.size(), points.data(), ROP_SRCCOPY,
                    BBO_IGNORE);
    });
}
