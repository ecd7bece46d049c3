/*
 * Saves a picture of palette indices as a BMP file of 8 bits per pixel. The header is built first
 * from the picture's size and palette, then gives the row length to which the pixel rows are
 * padded. Header and rows go to one open file in that order, and the result is true only if both
 * writes succeed.
 */
#include "tools/artwork/bmp_file.h"

#include <cstddef>

#include "kernel/attributes/bitmap_format.h"
#include "kernel/attributes/bitmap_header.h"
#include "kernel/attributes/color_array.h"
#include "kernel/foundation/bin_file.h"

namespace artwork {
namespace {

constexpr int kBitsPerPixel = 8;

mBitmapHeader HeaderOf(const IndexedPicture& picture, BmpKind kind) {
    const mColorArray colours(static_cast<int>(picture.palette.size()), picture.palette.data());
    mBitmapHeader header(mBitmapFormat(picture.width, picture.height, kBitsPerPixel), colours);
    if (kind == BmpKind::kIconStrip) {
        const int count = picture.width / picture.height;
        // The count takes the low byte, below the index of the clear entry, so it must stay under
        // 256. A strip 960 wide and 16 high holds 60.
        header.InfoHeader()->identifier = mBMPSTRIPMARK << 16 | kClearIndex << 8 | count;
    }
    return header;
}

/// The rows as a file holds them: padded, and from the bottom up.
std::vector<std::uint8_t> StoredRows(const IndexedPicture& picture, int rowBytes) {
    std::vector<std::uint8_t> rows;
    for (std::ptrdiff_t y = picture.height - 1; y >= 0; --y) {
        const auto row = picture.pixels.begin() + y * picture.width;
        rows.insert(rows.end(), row, row + picture.width);
        rows.resize(rows.size() + rowBytes - picture.width);
    }
    return rows;
}

} // namespace

bool WriteBmp(const std::string& path, const IndexedPicture& picture, BmpKind kind) {
    const mBitmapHeader header = HeaderOf(picture, kind);
    // Only the long form has room for the mark of an icon strip.
    const bool shortForm = kind == BmpKind::kPlain;
    mBinFile file(mString(path.c_str()), mFILEWRITE);
    // The temporary rows live until the whole expression ends, so their pointer stays valid during
    // the write.
    return header.Write(file, shortForm, /*scramble=*/false) == mBMPOK &&
           mWriteBmpImage(file, header, StoredRows(picture, header.RowBytes()).data()) == mBMPOK;
}

} // namespace artwork
