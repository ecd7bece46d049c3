#include "kernel/attributes/bitmap_header.h"

#include <algorithm>
#include <bit>
#include <climits>

#include "kernel/attributes/bitmap_format.h"
#include "kernel/attributes/color_array.h"
#include "kernel/foundation/int_math.h"
#include "kernel/foundation/wide_math.h"
#include "kernel/foundation/wrapping.h"

namespace {

constexpr int kDefaultResolution = 3000;
constexpr int kDeepestIndexed = std::countr_zero(unsigned{mBMPMAXCOLORS});

int PerInch(int perMetre) {
    constexpr int kMetres = 100;
    constexpr int kInches = 3937;
    return mMulDiv(perMetre, kMetres, kInches);
}

std::optional<int> IfCountable(std::int64_t bytes) {
    return bytes <= INT_MAX ? std::optional(static_cast<int>(bytes)) : std::nullopt;
}

} // namespace

mBitmapHeader::mBitmapHeader() {
    fileHeader.type = mBMPTYPE;
    infoHeader.length = sizeof infoHeader;
    infoHeader.xResolution = infoHeader.yResolution = kDefaultResolution;
}

mBitmapHeader::mBitmapHeader(const mBitmapFormat& format, const mColorArray& colors)
    : mBitmapHeader() {
    infoHeader.width = format.width;
    infoHeader.height = format.height;
    infoHeader.planes = 1;
    infoHeader.bitCount = format.bitsPerPixel;
    infoHeader.imageSize = ImageSize();
    if (format.bitsPerPixel >= 0 && format.bitsPerPixel <= kDeepestIndexed)
        paletteCount = 1 << format.bitsPerPixel;
    for (int i = 0; i < std::min(paletteCount, colors.count); ++i)
        palette[i] = colors.items[i].Rgb();
    PlacePixels();
}

void mBitmapHeader::Set(const mBitmapFormat& format, const mColorArray& colors) {
    *this = mBitmapHeader(format, colors);
}

int mBitmapHeader::BitsPerPixel() const {
    return mWrapMul(Planes(), BitCount());
}

int mBitmapHeader::RowBytes() const {
    return detail::BytesOfRow(*this).value_or(INT_MAX);
}

int mBitmapHeader::ImageSize() const {
    if (infoHeader.imageSize == 0)
        return detail::BytesOfRows(*this).value_or(INT_MAX);
    // Read as negative, a huge claim would pass a caller's check that the image fits its buffer.
    return static_cast<int>(std::min<std::uint32_t>(infoHeader.imageSize, INT_MAX));
}

int mBitmapHeader::XResolutionPerInch() const {
    return PerInch(XResolution());
}

int mBitmapHeader::YResolutionPerInch() const {
    return PerInch(YResolution());
}

std::uint32_t mBitmapHeader::HeldBytes() const {
    return sizeof fileHeader + sizeof infoHeader + paletteCount * sizeof *palette;
}

void mBitmapHeader::PlacePixels() {
    fileHeader.bitsOffset = HeldBytes();
    fileHeader.fileSize = fileHeader.bitsOffset + ImageSize();
}

std::optional<int> detail::BytesOfRow(const mBitmapHeader& header) {
    constexpr int kWordBytes = 4;
    constexpr int kWordBits = kWordBytes * CHAR_BIT;
    if (header.Width() < 0)
        return std::nullopt;
    const std::int64_t bits = Product(header.Planes(), header.BitCount()) * header.Width();
    return IfCountable((bits + kWordBits - 1) / kWordBits * kWordBytes);
}

std::optional<int> detail::BytesOfRows(const mBitmapHeader& header) {
    const std::optional<int> row = BytesOfRow(header);
    // A negative height stands for rows that are stored top first.
    return row ? IfCountable(Magnitude(Product(*row, header.Height()))) : std::nullopt;
}
