#pragma once

#include <cstdint>

/// The identifier of a bitmap that is no icon strip.
inline constexpr int mBMPNOIDENTIFIER = -1;
/// The high 16 bits of an icon strip's identifier: the characters "IC".
inline constexpr int mBMPSTRIPMARK = 0x4349;

/// colorClass
inline constexpr int mBMPMONOCHROME = 1;
inline constexpr int mBMPINDEXED = 4; ///< Any depth but 1 and 24.
inline constexpr int mBMPDIRECT = 8;
/// kind
inline constexpr int mBMPKINDPLAIN = 0x10;
inline constexpr int mBMPKINDSTRIP = 0x20;
/// flags
inline constexpr int mBMPFLAGPLAIN = 0x01;
inline constexpr int mBMPFLAGTOPDOWN = 0x08; ///< An image in memory has its top row first.
inline constexpr int mBMPFLAGSTRIP = 0x20;

/// The shape of an image. The Bitmap Manager fills in the codes when it loads one.
class mBitmapFormat {
public:
    constexpr mBitmapFormat() = default;
    constexpr mBitmapFormat(int w, int h, int depth) : width(w), height(h), bitsPerPixel(depth) {}
    virtual ~mBitmapFormat() = default;

    /// Leaves the identifier and the codes alone.
    void Set(int w, int h, int depth) {
        width = w;
        height = h;
        bitsPerPixel = depth;
    }

    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    int identifier = mBMPNOIDENTIFIER;
    std::uint8_t colorClass = 0;
    std::uint8_t kind = 0;
    std::uint8_t reserved = 0;
    std::uint8_t flags = 0;
};
