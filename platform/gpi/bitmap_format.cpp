#include "platform/gpi/bitmap_format.h"

#include <cstring>

namespace platform {
namespace {

constexpr std::size_t kShortestHeader = offsetof(BITMAPINFOHEADER2, ulCompression);
constexpr std::size_t kCommonHeader = offsetof(BITMAPINFOHEADER2, usUnits);
constexpr std::size_t kFileHeader = 14;
constexpr std::size_t kBitsOffsetField = 10;
constexpr ULONG kLongestSide = 1 << 24;

ULONG ReadLong(const void* bytes) {
    ULONG value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

std::optional<BITMAPINFOHEADER2> CheckedHeader(const void* bytes, std::size_t length) {
    BITMAPINFOHEADER2 header{};
    std::memcpy(&header, bytes, length);
    header.cbFix = sizeof header;
    const int depth = header.cBitCount;
    const bool knownDepth = depth == 1 || depth == 4 || depth == 8 || depth == 24;
    const bool saneSize =
        header.cx > 0 && header.cy > 0 && header.cx <= kLongestSide && header.cy <= kLongestSide;
    if (!knownDepth || !saneSize || header.cPlanes != 1 || header.ulCompression != 0)
        return std::nullopt;
    return header;
}

/// Reads no more than `paletteBytes` of the palette; further entries are black.
PackedImage ImageOf(const BITMAPINFOHEADER2& header, const void* bits, const void* palette,
                    std::size_t paletteBytes) {
    PackedImage image{static_cast<const std::uint8_t*>(bits), static_cast<int>(header.cx),
                      static_cast<int>(header.cy), header.cBitCount};
    std::memcpy(image.palette.data(), palette,
                std::min(paletteBytes, image.PaletteSize() * sizeof(Pixel)));
    return image;
}

} // namespace

ULONG HeaderLength(const void* header) {
    const ULONG length = header ? ReadLong(header) : 0;
    return length >= kShortestHeader && length <= sizeof(BITMAPINFOHEADER2) ? length : 0;
}

std::optional<BITMAPINFOHEADER2> ReadHeader(const void* header) {
    const ULONG length = HeaderLength(header);
    return length > 0 ? CheckedHeader(header, length) : std::nullopt;
}

std::optional<PackedImage> ReadImage(const void* bits, const BITMAPINFO2* info) {
    const auto header = ReadHeader(info);
    if (!header || !bits)
        return std::nullopt;
    const BYTE* palette = reinterpret_cast<const BYTE*>(info) + HeaderLength(info);
    return ImageOf(*header, bits, palette, sizeof info->argbColor);
}

std::optional<BitmapFile> ReadBitmapFile(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kFileHeader + kShortestHeader || bytes[0] != 'B' || bytes[1] != 'M')
        return std::nullopt;
    const std::size_t length = ReadLong(&bytes[kFileHeader]);
    const std::size_t paletteAt = kFileHeader + length;
    const std::size_t bitsAt = ReadLong(&bytes[kBitsOffsetField]);
    if (length < kShortestHeader || paletteAt > bitsAt || bitsAt >= bytes.size())
        return std::nullopt;

    // Headers longer than ours belong to another family, which shares only the first fields.
    const auto header = CheckedHeader(&bytes[kFileHeader],
                                      length <= sizeof(BITMAPINFOHEADER2) ? length : kCommonHeader);
    if (!header)
        return std::nullopt;
    const PackedImage image =
        ImageOf(*header, &bytes[bitsAt], &bytes[paletteAt], bitsAt - paletteAt);
    if (static_cast<std::size_t>(image.ByteCount()) > bytes.size() - bitsAt)
        return std::nullopt;
    return BitmapFile{*header, image};
}

} // namespace platform
