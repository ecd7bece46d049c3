#include <algorithm>
#include <climits>
#include <cstddef>

#include "kernel/attributes/bitmap_header.h"
#include "kernel/foundation/bin_file.h"

namespace {

/// Bitmap array, icon, colour icon, colour pointer and pointer: "BA", "IC", "CI", "CP" and "PT".
constexpr std::uint16_t kRelatedTypes[] = {0x4142, 0x4349, 0x4943, 0x5043, 0x5450};

/// The lengths of the info header: with 16-bit sizes and 3-byte colours, the usual, and the
/// longest.
constexpr std::uint32_t kCompactLength = 12;
constexpr std::uint32_t kShortLength = offsetof(mBmpInfoHeader, units);
constexpr std::uint32_t kLongLength = sizeof(mBmpInfoHeader);

constexpr std::uint32_t kCompactColorBytes = 3;
constexpr std::uint32_t kColorBytes = 4;

// Stored files depend on both.
constexpr std::uint16_t kScrambledMark = 0x8080;
constexpr unsigned char kScrambleMask = 0xA5;

/// Scrambles the bytes from begin up to end of a record, or restores them.
void Mask(void* record, std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i)
        static_cast<unsigned char*>(record)[i] ^= kScrambleMask;
}

void Mask(mBmpFileHeader& header) {
    Mask(&header, sizeof header.type, sizeof header);
}

/// Fills the bytes from begin up to end of a record.
bool ReadPart(mBinFile& file, void* record, std::size_t begin, std::size_t end) {
    const auto n = static_cast<int>(end - begin);
    return file.Read(static_cast<unsigned char*>(record) + begin, n) == n;
}

bool WriteAll(mBinFile& file, const void* bytes, std::size_t size) {
    const auto n = static_cast<int>(size);
    return file.Write(bytes, n) == n;
}

/// A seek beyond the end succeeds, so the last byte is read to see that it is there.
bool SkipAll(mBinFile& file, long n) {
    return n == 0 || (file.Skip(n - 1) == 0 && file.ReadByte() != mFILEFAILED);
}

/// The fields after the length, in the compact form, which is never scrambled.
bool ReadCompactFields(mBinFile& file, mBmpInfoHeader& info) {
    struct {
        std::uint16_t width, height, planes, bitCount;
    } fields{};
    const bool whole = ReadPart(file, &fields, 0, sizeof fields);
    info.width = fields.width;
    info.height = fields.height;
    info.planes = fields.planes;
    info.bitCount = fields.bitCount;
    return whole;
}

int ReadInfoHeader(mBinFile& file, mBmpInfoHeader& info, bool scrambled) {
    if (!ReadPart(file, &info, 0, sizeof info.length))
        return mBMPFAILED;
    if (scrambled)
        Mask(&info, 0, sizeof info.length);
    if (info.length < kCompactLength || info.length > kLongLength)
        return mBMPNOTBITMAP;
    if (info.length == kCompactLength)
        return ReadCompactFields(file, info) ? mBMPOK : mBMPFAILED;
    if (!ReadPart(file, &info, sizeof info.length, info.length))
        return mBMPFAILED;
    if (scrambled)
        Mask(&info, sizeof info.length, std::min(info.length, kShortLength));
    return mBMPOK;
}

bool SizesFit(const mBitmapHeader& header) {
    return detail::BytesOfRows(header) && header.infoHeader.imageSize <= INT_MAX;
}

void Shorten(mBmpFileHeader& header, mBmpInfoHeader& info) {
    constexpr std::uint32_t kLeftOut = kLongLength - kShortLength;
    header.fileSize -= kLeftOut;
    header.bitsOffset -= kLeftOut;
    info.length -= kLeftOut;
}

void Scramble(mBmpFileHeader& header, mBmpInfoHeader& info) {
    header.type |= kScrambledMark;
    Mask(header);
    Mask(&info, 0, kShortLength);
}

} // namespace

int mBitmapHeader::Read(mBinFile& file) {
    *this = mBitmapHeader();
    infoHeader = {};
    if (const int result = ReadHeaders(file); result != mBMPOK)
        return result;
    const std::uint32_t headersEnd = sizeof fileHeader + infoHeader.length;
    if (fileHeader.bitsOffset < headersEnd || !SizesFit(*this))
        return mBMPNOTBITMAP;
    if (!ReadPalette(file, fileHeader.bitsOffset - headersEnd) || !file.IsGood())
        return mBMPFAILED;
    if (infoHeader.length == kCompactLength)
        infoHeader.imageSize = ImageSize();
    if (infoHeader.length != kLongLength)
        PlacePixels();
    infoHeader.length = kLongLength;
    return mBMPOK;
}

int mBitmapHeader::ReadHeaders(mBinFile& file) {
    if (!ReadPart(file, &fileHeader, 0, sizeof fileHeader.type))
        return mBMPFAILED;
    const bool scrambled = (fileHeader.type & kScrambledMark) != 0;
    fileHeader.type &= ~kScrambledMark;
    if (fileHeader.type != mBMPTYPE)
        return std::ranges::count(kRelatedTypes, fileHeader.type) ? mBMPUNSUPPORTED : mBMPNOTBITMAP;
    if (!ReadPart(file, &fileHeader, sizeof fileHeader.type, sizeof fileHeader))
        return mBMPFAILED;
    if (scrambled)
        Mask(fileHeader);
    return ReadInfoHeader(file, infoHeader, scrambled);
}

bool mBitmapHeader::ReadPalette(mBinFile& file, std::uint32_t bytes) {
    const std::uint32_t each =
        infoHeader.length == kCompactLength ? kCompactColorBytes : kColorBytes;
    paletteCount = static_cast<int>(std::min<std::uint32_t>(bytes / each, mBMPMAXCOLORS));
    for (int i = 0; i < paletteCount; ++i) {
        if (!ReadPart(file, &palette[i], 0, each))
            return false;
    }
    return SkipAll(file, bytes - paletteCount * each);
}

int mBitmapHeader::Write(mBinFile& file, bool shortForm, bool scramble) const {
    mBmpFileHeader header = fileHeader;
    mBmpInfoHeader info = infoHeader;
    if (shortForm)
        Shorten(header, info);
    if (scramble && (shortForm || info.length == kLongLength))
        Scramble(header, info);
    bool written = WriteAll(file, &header, sizeof header) &&
                   WriteAll(file, &info, shortForm ? kShortLength : kLongLength) &&
                   WriteAll(file, palette, paletteCount * sizeof *palette);
    // A header that was read may leave a gap before the pixels, and they must land where it says.
    for (std::uint32_t at = HeldBytes(); written && at < fileHeader.bitsOffset; ++at)
        written = file.WriteByte(0) != mFILEFAILED;
    return written && file.Flush() ? mBMPOK : mBMPFAILED;
}

mBinFile& operator>>(mBinFile& file, mBitmapHeader& header) {
    header.Read(file);
    return file;
}

mBinFile& operator<<(mBinFile& file, const mBitmapHeader& header) {
    header.Write(file, false, false);
    return file;
}
