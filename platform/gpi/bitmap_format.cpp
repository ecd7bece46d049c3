/*
 * Turns callers' bitmap headers and whole BMP files into a completed header and an image that
 * points at the pixels. Lengths are checked before bytes are copied into a zeroed header, and
 * CanHold then judges the result. Callers' memory goes through ReadHeader to ImageOf; a file is
 * first judged by an unscrambled copy of its start, while its palette and pixels come from the
 * original bytes. Pixels are not copied, so the source must outlive the image. Failure is an empty
 * result without an error code, which is left to the caller to set.
 */
#include "platform/gpi/bitmap_format.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>

namespace platform {
namespace {

// A header may stop just before its compression field, which then reads as 0.
constexpr std::size_t kShortestHeader = offsetof(BITMAPINFOHEADER2, ulCompression);
// Keeps the sides within an int, and a row too: 16777216 pixels of 24 bits take about 50 million
// bytes.
constexpr ULONG kLongestSide = 1 << 24;

// Of a file: its own header, and the info header with 16-bit sizes and 3-byte colours.
constexpr std::size_t kFileHeader = 14;
constexpr std::size_t kBitsOffsetField = 10;
constexpr std::size_t kCompactHeader = 12;
constexpr std::size_t kCompactColor = 3;

// A scrambled file has a mark in its two type bytes, and a mask on what follows up to a limit.
constexpr std::size_t kTypeBytes = 2;
constexpr std::size_t kScrambledEnd = kFileHeader + offsetof(BITMAPINFOHEADER2, usUnits);
constexpr std::uint8_t kScrambledMark = 0x80;
constexpr std::uint8_t kScrambleMask = 0xA5;

using FileStart = std::array<std::uint8_t, kFileHeader + sizeof(BITMAPINFOHEADER2)>;

// Copies because the fields of a file, at offsets such as 10 and 14, need not be aligned for a
// ULONG.
ULONG ReadLong(const void* bytes) {
    ULONG value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// Fields beyond `length` stay zero. The length must not exceed the header's size; callers check
// that first. As the result is whole, cbFix is set to the full size.
BITMAPINFOHEADER2 Completed(const void* bytes, std::size_t length) {
    BITMAPINFOHEADER2 header{};
    std::memcpy(&header, bytes, length);
    header.cbFix = sizeof header;
    return header;
}

BITMAPINFOHEADER2 Widened(const std::uint8_t* bytes) {
    // Must match the file's layout byte for byte: 4 for the length and four times 2 make the 12
    // that are copied.
    struct {
        ULONG length;
        USHORT cx, cy, planes, bitCount;
    } compact{};
    std::memcpy(&compact, bytes, kCompactHeader);
    BITMAPINFOHEADER2 header = Completed(bytes, 0);
    header.cx = compact.cx;
    header.cy = compact.cy;
    header.cPlanes = compact.planes;
    header.cBitCount = compact.bitCount;
    return header;
}

bool CanHold(const BITMAPINFOHEADER2& header) {
    const int depth = header.cBitCount;
    const bool knownDepth = depth == 1 || depth == 4 || depth == 8 || depth == 24;
    // The sides are unsigned, so a negative height is refused as too long: -100 reads as
    // 4294967196.
    const bool saneSize =
        header.cx > 0 && header.cy > 0 && header.cx <= kLongestSide && header.cy <= kLongestSide;
    return knownDepth && saneSize && header.cPlanes == 1 && header.ulCompression == 0;
}

/// Colours that are not wholly in `palette` are black.
PackedImage ImageOf(const BITMAPINFOHEADER2& header, const void* bits,
                    std::span<const std::uint8_t> palette, std::size_t colorBytes) {
    PackedImage image{static_cast<const std::uint8_t*>(bits), static_cast<int>(header.cx),
                      static_cast<int>(header.cy), header.cBitCount};
    // Takes whole entries only, and no more than the image's palette has: 10 bytes at 3 per colour
    // give 3 colours.
    const auto count = std::min<std::size_t>(palette.size() / colorBytes, image.PaletteSize());
    for (std::size_t i = 0; i < count; ++i)
        std::memcpy(&image.palette[i], &palette[i * colorBytes], colorBytes);
    return image;
}

/// As many bytes as the two headers can take, in the plain.
FileStart Unscrambled(std::span<const std::uint8_t> bytes) {
    // A file shorter than this leaves zeros at the end, so the fields can be read before the
    // file's size is checked.
    FileStart start{};
    std::copy_n(bytes.begin(), std::min(bytes.size(), start.size()), start.begin());
    // The letters B and M are 0x42 and 0x4D, both without the high bit, so a plain file returns
    // here.
    if (((start[0] | start[1]) & kScrambledMark) == 0)
        return start;
    // Of a compact header only the length is masked.
    const bool compact = (start[kFileHeader] ^ kScrambleMask) == kCompactHeader;
    const std::size_t end = compact ? kFileHeader + sizeof(ULONG) : kScrambledEnd;
    for (std::size_t i = 0; i < end; ++i)
        start[i] = i < kTypeBytes ? start[i] & ~kScrambledMark : start[i] ^ kScrambleMask;
    return start;
}

} // namespace

ULONG HeaderLength(const void* header) {
    const ULONG length = header ? ReadLong(header) : 0;
    // The upper limit is what keeps Completed from copying past the end of its header.
    return length >= kShortestHeader && length <= sizeof(BITMAPINFOHEADER2) ? length : 0;
}

std::optional<BITMAPINFOHEADER2> ReadHeader(const void* header) {
    const ULONG length = HeaderLength(header);
    if (length == 0)
        return std::nullopt;
    const BITMAPINFOHEADER2 whole = Completed(header, length);
    return CanHold(whole) ? std::optional(whole) : std::nullopt;
}

std::optional<PackedImage> ReadImage(const void* bits, const BITMAPINFO2* info) {
    const auto header = ReadHeader(info);
    if (!header || !bits)
        return std::nullopt;
    // The palette follows the header at the length the caller gave, not at the offset of
    // argbColor: with a cbFix of 16 it starts at byte 16.
    const BYTE* palette = reinterpret_cast<const BYTE*>(info) + HeaderLength(info);
    return ImageOf(*header, bits, {palette, sizeof info->argbColor}, sizeof(Pixel));
}

std::optional<BitmapFile> ReadBitmapFile(std::span<const std::uint8_t> bytes) {
    const FileStart start = Unscrambled(bytes);
    const std::size_t length = ReadLong(&start[kFileHeader]);
    const std::size_t paletteAt = kFileHeader + length;
    const std::size_t bitsAt = ReadLong(&start[kBitsOffsetField]);
    // Limiting paletteAt to the copied start also limits the header length to what Completed can
    // take. With paletteAt <= bitsAt < size, the subspans below stay inside the file. A compact
    // file with 256 colours has its palette at 14 + 12 = 26 and its pixels at 26 + 768 = 794 or
    // later.
    if (start[0] != 'B' || start[1] != 'M' || length < kCompactHeader || paletteAt > start.size() ||
        paletteAt > bitsAt || bitsAt >= bytes.size())
        return std::nullopt;

    const bool compact = length == kCompactHeader;
    const BITMAPINFOHEADER2 header =
        compact ? Widened(&start[kFileHeader]) : Completed(&start[kFileHeader], length);
    if (!CanHold(header) || header.cbImage > INT_MAX)
        return std::nullopt;
    const PackedImage image =
        ImageOf(header, &bytes[bitsAt], bytes.subspan(paletteAt, bitsAt - paletteAt),
                compact ? kCompactColor : sizeof(Pixel));
    // The room needed is worked out from the image itself, not from cbImage, so a file whose
    // pixels are cut short is refused.
    if (image.ByteCount() > std::ssize(bytes.subspan(bitsAt)))
        return std::nullopt;
    return BitmapFile{header, image};
}

} // namespace platform
