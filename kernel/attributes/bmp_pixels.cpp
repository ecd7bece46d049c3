#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>

#include "kernel/attributes/bitmap_header.h"
#include "kernel/foundation/bin_file.h"
#include "kernel/foundation/wide_math.h"

namespace {

/// A number of bytes to move; none when the header's figures make no sense.
using Amount = std::optional<int>;

Amount RowAmount(const mBitmapHeader& header) {
    const std::int64_t bits = detail::Product(header.Planes(), header.BitCount()) * header.Width();
    const bool wrapped = bits < 0 || bits > detail::Product(header.RowBytes(), CHAR_BIT);
    return wrapped ? Amount() : header.RowBytes();
}

Amount ImageAmount(const mBitmapHeader& header) {
    const Amount row = RowAmount(header);
    if (!row)
        return {};
    const std::int64_t rows = detail::Product(*row, header.Height());
    std::int64_t bytes = header.infoHeader.imageSize != 0 ? header.infoHeader.imageSize : rows;
    // A negative height stands for rows that are stored top first.
    if (header.Compression() == mBMPUNCOMPRESSED)
        bytes = std::min(bytes, detail::Magnitude(rows));
    return bytes < 0 || bytes > INT_MAX ? Amount() : static_cast<int>(bytes);
}

int ReadPixels(mBinFile& file, void* buffer, Amount n) {
    return n && file.Read(buffer, *n) == *n && file.IsGood() ? mBMPOK : mBMPFAILED;
}

int WritePixels(mBinFile& file, const void* buffer, Amount n) {
    return n && file.Write(buffer, *n) == *n && file.Flush() ? mBMPOK : mBMPFAILED;
}

} // namespace

int mReadBmpRow(mBinFile& file, const mBitmapHeader& header, void* buffer) {
    return ReadPixels(file, buffer, RowAmount(header));
}

int mReadBmpImage(mBinFile& file, const mBitmapHeader& header, void* buffer) {
    return ReadPixels(file, buffer, ImageAmount(header));
}

int mWriteBmpRow(mBinFile& file, const mBitmapHeader& header, const void* buffer) {
    return WritePixels(file, buffer, RowAmount(header));
}

int mWriteBmpImage(mBinFile& file, const mBitmapHeader& header, const void* buffer) {
    return WritePixels(file, buffer, ImageAmount(header));
}
