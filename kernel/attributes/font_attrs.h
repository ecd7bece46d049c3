#pragma once

#include <cstdint>
#include <iosfwd>

/// kind
inline constexpr int mFONTRASTER = 1;
inline constexpr int mFONTOUTLINE = 2;
/// pitch
inline constexpr int mFONTFIXED = 1;
inline constexpr int mFONTPROPORTIONAL = 2;
/// weight
inline constexpr int mFONTLIGHT = 1;
inline constexpr int mFONTNORMALWEIGHT = 2;
inline constexpr int mFONTBOLD = 4;
inline constexpr int mFONTHEAVY = 8;
/// italic
inline constexpr int mFONTUPRIGHT = 1;
inline constexpr int mFONTITALIC = 2;
/// widthClass
inline constexpr int mFONTCONDENSED = 1;
inline constexpr int mFONTNORMALWIDTH = 2;
inline constexpr int mFONTEXPANDED = 4;
/// family: one of the first two, and at most one of the others.
inline constexpr int mFONTSANSSERIF = 0x01;
inline constexpr int mFONTSERIF = 0x02;
inline constexpr int mFONTHANDWRITTEN = 0x04;
inline constexpr int mFONTDECORATIVE = 0x10;
inline constexpr int mFONTPICTORIAL = 0x80;
/// dbcs
inline constexpr int mFONTSINGLEBYTE = 1;
inline constexpr int mFONTDOUBLEBYTE = 2;

/// The classes that a font belongs to. They start as zeros, which match no font.
class mFontAttrs {
public:
    virtual ~mFontAttrs() = default;

    /// Compares kind to family only, so a request need not fill in the last three.
    bool operator==(const mFontAttrs& a) const;

    std::uint8_t kind = 0;
    std::uint8_t pitch = 0;
    std::uint8_t weight = 0;
    std::uint8_t italic = 0;
    std::uint8_t widthClass = 0;
    std::uint8_t family = 0;
    /// In the record of a real font: the same as kind, and 1.
    std::uint8_t kind2 = 0;
    std::uint8_t always1 = 0;
    std::uint8_t dbcs = 0;
};

/// Writes the nine codes as "{02h,80h,...}". Leaves the stream in decimal, with a blank fill.
std::ostream& operator<<(std::ostream& out, const mFontAttrs& a);
