#include <algorithm>
#include <climits>
#include <optional>

#include "kernel/attributes/bitmap_header.h"
#include "kernel/foundation/bin_file.h"

namespace {

/// A number of bytes to move; none when the header's figures make no sense.
using Amount = std::optional<int>;

Amount ImageAmount(const mBitmapHeader& header) {
    const Amount rows = detail::BytesOfRows(header);
    if (rows && header.Compression() == mBMPUNCOMPRESSED)
        return std::min(*rows, header.ImageSize());
    return rows && header.infoHeader.imageSize <= INT_MAX ? header.ImageSize() : Amount();
}

int ReadPixels(mBinFile& file, void* buffer, Amount n) {
    return n && file.Read(buffer, *n) == *n && file.IsGood() ? mBMPOK : mBMPFAILED;
}

int WritePixels(mBinFile& file, const void* buffer, Amount n) {
    return n && file.Write(buffer, *n) == *n && file.Flush() ? mBMPOK : mBMPFAILED;
}

} // namespace

int mReadBmpRow(mBinFile& file, const mBitmapHeader& header, void* buffer) {
    return ReadPixels(file, buffer, detail::BytesOfRow(header));
}

int mReadBmpImage(mBinFile& file, const mBitmapHeader& header, void* buffer) {
    return ReadPixels(file, buffer, ImageAmount(header));
}

int mWriteBmpRow(mBinFile& file, const mBitmapHeader& header, const void* buffer) {
    return WritePixels(file, buffer, detail::BytesOfRow(header));
}

int mWriteBmpImage(mBinFile& file, const mBitmapHeader& header, const void* buffer) {
    return WritePixels(file, buffer, ImageAmount(header));
}
