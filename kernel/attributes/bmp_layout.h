#pragma once

#include <bit>
#include <cstdint>

// The records of a BMP file, byte for byte.
static_assert(std::endian::native == std::endian::little);

/// The type of a bitmap file: the characters "BM".
inline constexpr std::uint16_t mBMPTYPE = 0x4D42;
inline constexpr int mBMPUNCOMPRESSED = 0;
inline constexpr int mBMPMAXCOLORS = 256;

#pragma pack(push, 2)
struct mBmpFileHeader {
    std::uint16_t type;
    std::uint32_t fileSize;
    std::int16_t xHotspot;
    std::int16_t yHotspot;
    /// From the start of the file to the pixel rows.
    std::uint32_t bitsOffset;
};
#pragma pack(pop)
static_assert(sizeof(mBmpFileHeader) == 14);

/// The longest form of the info header. The usual one of 40 bytes ends before units.
struct mBmpInfoHeader {
    std::uint32_t length;
    std::int32_t width;
    std::int32_t height;
    std::uint16_t planes;
    std::uint16_t bitCount;
    std::uint32_t compression;
    /// In bytes, or 0.
    std::uint32_t imageSize;
    /// In pixels per metre.
    std::int32_t xResolution;
    std::int32_t yResolution;
    std::uint32_t colorsUsed;
    std::uint32_t colorsImportant;
    std::uint16_t units;
    std::uint16_t reserved;
    std::uint16_t recording;
    std::uint16_t rendering;
    std::uint32_t size1;
    std::uint32_t size2;
    std::uint32_t colorEncoding;
    /// For an icon strip, from the low byte up: the number of icons, the transparent palette index
    /// and the two bytes of mBMPSTRIPMARK.
    std::uint32_t identifier;
};
static_assert(sizeof(mBmpInfoHeader) == 64);
