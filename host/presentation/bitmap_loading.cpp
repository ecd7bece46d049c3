#include <algorithm>
#include <bit>
#include <climits>
#include <memory>
#include <new>
#include <utility>

#include "host/presentation/bitmap_manager.h"
#include "host/presentation/host_bitmap.h"
#include "host/windows/session.h"
#include "kernel/attributes/packed_color.h"
#include "kernel/foundation/bin_file.h"

using namespace detail;

namespace {

constinit int bufferSize = 16384;

void mBmpFreeWork(mBitmap* bitmap) {
    ReleaseHandles(*bitmap);
    delete bitmap;
}

// The descriptor under construction. Unless it is finished, it goes with its host objects.
using Work = std::unique_ptr<mBitmap, decltype(&mBmpFreeWork)>;

// Null without memory for any part of it.
Work mBmpNewWork(const mString& name) {
    Work work(new (std::nothrow) mBitmap(name, mBitmapFormat()), mBmpFreeWork);
    if (work && (work->name != name || work->handles.count != mBMPSLOTS))
        work.reset();
    return work;
}

Work mBmpNewWorkFromImage(const mBitmap& image) {
    Work work = mBmpNewWork(image.name);
    if (work) {
        work->format = image.format;
        work->bits = image.bits;
    }
    return work;
}

std::unique_ptr<mBitmap> Finish(Work work) {
    return std::unique_ptr<mBitmap>(work.release());
}

LHANDLE Keep(mBitmap& bitmap, int slot, LHANDLE handle) {
    bitmap.handles.data[slot] = handle;
    return handle;
}

HPS CreateSpace(mBitmap& bitmap, const SIZEL& size) {
    constexpr LONG kOpenFields = 4;
    const DEVOPENSTRUC display{.pszLogAddress = "Display"};
    const HDC device = DevOpenDC(mAnchorBlock, OD_MEMORY, "*", kOpenFields, &display, NULLHANDLE);
    if (!Keep(bitmap, mBMPSLOTDC, device))
        return NULLHANDLE;
    return Keep(bitmap, mBMPSLOTPS,
                GpiCreatePS(mAnchorBlock, device, &size, PU_PELS | GPIT_MICRO | GPIA_ASSOC));
}

bool SetPixels(mBitmap& bitmap, HBITMAP pixels) {
    if (!Keep(bitmap, mBMPSLOTBITMAP, pixels))
        return false;
    GpiSetBitmap(HandleOf(bitmap, mBMPSLOTPS), pixels);
    return true;
}

bool CreateBlank(mBitmap& bitmap, const BITMAPINFO2& info) {
    const HPS hps = CreateSpace(bitmap, {bitmap.format.width, bitmap.format.height});
    return hps && SetPixels(bitmap, GpiCreateBitmap(hps, &info.header, 0, nullptr, nullptr));
}

bool SetRows(const mBitmap& bitmap, int y, int count, const BYTE* bits, const BITMAPINFO2& info) {
    return GpiSetBitmapBits(HandleOf(bitmap, mBMPSLOTPS), y, count, bits, &info) == count;
}

// Negative for a file that cannot tell.
long BytesLeft(mBinFile& file) {
    const long here = file.Tell();
    if (here < 0 || file.Seek(0, mSEEKEND) != 0)
        return -1;
    const long end = file.Tell();
    return file.Seek(here, mSEEKSTART) == 0 ? end - here : -1;
}

// The bytes of a row that hold no pixel. Some writers leave out those of the last row.
int RowPadding(const mBitmapHeader& header) {
    const std::int64_t bits = mWide(header.Width()) * header.BitsPerPixel();
    return header.RowBytes() - static_cast<int>((bits + CHAR_BIT - 1) / CHAR_BIT);
}

// True only of a header whose rows are all there, so no size in it needs to be trusted.
bool ReadHeader(mBinFile& file, mBitmapHeader& header) {
    return header.Read(file) == mBMPOK && header.Compression() == mBMPUNCOMPRESSED &&
           IsSupported(mBmpFormatFromHeader(header)) &&
           mWide(header.RowBytes()) * header.Height() - RowPadding(header) <= BytesLeft(file);
}

bool ReadRows(mBinFile& file, const mBitmapHeader& header, mBitmap& bitmap) {
    const BITMAPINFO2 info = HostInfo(header);
    const int rowBytes = header.RowBytes();
    const int chunk = std::clamp(bufferSize / rowBytes, 1, header.Height());
    const std::unique_ptr<BYTE[]> rows(new (std::nothrow) BYTE[mWide(chunk) * rowBytes]);
    if (!rows || !CreateBlank(bitmap, info))
        return false;
    for (int y = 0; y < header.Height();) {
        const int count = std::min(chunk, header.Height() - y);
        const bool last = y + count == header.Height();
        const int bytes = count * rowBytes - (last ? RowPadding(header) : 0);
        if (file.Read(rows.get(), bytes) != bytes || !SetRows(bitmap, y, count, rows.get(), info))
            return false;
        y += count;
    }
    return file.IsGood();
}

// Gives the transparent entry the caller's colour, and takes its index out of the identifier.
void FillTransparent(mBitmapHeader& header, int color) {
    const std::uint32_t identifier = header.infoHeader.identifier;
    if (const std::uint32_t index = (identifier & kTransparentMask) >> kTransparentShift)
        header.palette[index] = color & mRGBWHITE;
    header.infoHeader.identifier = identifier & ~kTransparentMask;
}

bool HasIcons(const mBitmapHeader& header) {
    return mBmpIconSize(mBitmap(mEmptyString(), mBmpFormatFromHeader(header))).w > 0;
}

using Register = void (*)(std::unique_ptr<mBitmap>);

int LoadRows(mBinFile& file, const mBitmapHeader& header, const mString& name, Register add) {
    Work work = mBmpNewWork(name);
    if (!work)
        return mBMPFAILED;
    work->format = mBmpFormatFromHeader(header);
    if (!ReadRows(file, header, *work))
        return mBMPFAILED;
    add(Finish(std::move(work)));
    return mBMPOK;
}

} // namespace

int mBmpLoadFile(const mString& file, const mString& name) {
    mBinFile stream(file, mFILEREAD);
    if (!stream.IsGood())
        return mBMPCANNOTOPEN;
    mBitmapHeader header;
    return ReadHeader(stream, header) ? LoadRows(stream, header, name, RegisterBitmap) : mBMPFAILED;
}

int mBmpLoadIconStrip(const mString& file, const mString& name, int color) {
    mBinFile stream(file, mFILEREAD);
    if (!stream.IsGood())
        return mBMPCANNOTOPEN;
    mBitmapHeader header;
    if (!ReadHeader(stream, header))
        return mBMPFAILED;
    if (!HasIcons(header))
        return mBMPNOTSTRIP;
    FillTransparent(header, color);
    return LoadRows(stream, header, name, RegisterIconStrip);
}

int mBmpLoadResource(int id, const mString& name) {
    Work work = mBmpNewWork(name);
    const HPS hps = work ? CreateSpace(*work, {0, 0}) : NULLHANDLE;
    if (!hps || !SetPixels(*work, GpiLoadBitmap(hps, NULLHANDLE, id, 0, 0)))
        return mBMPFAILED;
    mBitmapHeader header;
    BITMAPINFOHEADER2 info = HostInfo(header).header;
    GpiQueryBitmapInfoHeader(HandleOf(*work, mBMPSLOTBITMAP), &info);
    header.infoHeader = std::bit_cast<mBmpInfoHeader>(info);
    work->format = mBmpFormatFromHeader(header);
    RegisterBitmap(Finish(std::move(work)));
    return mBMPOK;
}

int mBmpLoadImage(const mBitmap& image, const mColorArray& palette) {
    if (!image.bits || !IsSupported(image.format))
        return mBMPFAILED;
    const BITMAPINFO2 info = HostInfo(mBitmapHeader(image.format, palette));
    Work work = mBmpNewWorkFromImage(image);
    if (!work || !CreateBlank(*work, info))
        return mBMPFAILED;
    ForEachRun(image,
               [&](int y, int count, const BYTE* bits) { SetRows(*work, y, count, bits, info); });
    RegisterBitmap(Finish(std::move(work)));
    return mBMPOK;
}

int mBmpBufferSize() {
    return bufferSize;
}

int mBmpSetBufferSize(int size) {
    return std::exchange(bufferSize, size);
}
