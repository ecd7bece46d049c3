#pragma once

#include <cstdint>
#include <optional>

#include "kernel/attributes/bmp_layout.h"

class mBinFile;
class mBitmapFormat;
class mColorArray;

/// The results of reading and writing BMP files.
inline constexpr int mBMPOK = 0;
inline constexpr int mBMPNOTBITMAP = 2;
inline constexpr int mBMPUNSUPPORTED = 3; ///< A bitmap array, an icon or a pointer.
inline constexpr int mBMPFAILED = 4;      ///< The file went bad, or is cut short.

/// The headers and the palette of a BMP file, held in the 64-byte form whatever form the file has.
///
/// A file may be scrambled: its type is marked, and the rest of its first 54 bytes masked.
class mBitmapHeader {
public:
    /// An empty header to read into.
    mBitmapHeader();
    /// The header of a new bitmap. Up to 8 bits per pixel it has a full palette, black where the
    /// colours run out.
    mBitmapHeader(const mBitmapFormat& format, const mColorArray& colors);
    virtual ~mBitmapHeader() = default;

    /// As the constructor.
    void Set(const mBitmapFormat& format, const mColorArray& colors);

    /// Reads an info header of 12 to 64 bytes. All that lies between it and the pixels counts as
    /// palette, of which 256 entries are kept. After mBMPOK the file stands at the pixel rows;
    /// after any other result the header is of no use. A negative width, and a size field or rows
    /// of more bytes than an int can count, give mBMPNOTBITMAP. The depth is not checked.
    int Read(mBinFile& file);
    /// Writes all that precedes the pixel rows, and flushes. The short form has the usual info
    /// header of 40 bytes, which cannot mark an icon strip.
    int Write(mBinFile& file, bool shortForm, bool scramble) const;

    int Width() const { return infoHeader.width; }
    int Height() const { return infoHeader.height; }
    int Planes() const { return infoHeader.planes; }
    int BitCount() const { return infoHeader.bitCount; }
    int BitsPerPixel() const;
    /// The bytes of a stored row, which is padded to 32 bits.
    int RowBytes() const;
    /// What the header says; where it says 0, the bytes of all rows. Like RowBytes, it gives the
    /// largest int in place of a size that Read would refuse.
    int ImageSize() const;
    int Compression() const { return static_cast<int>(infoHeader.compression); }

    /// In pixels per metre.
    int XResolution() const { return infoHeader.xResolution; }
    int YResolution() const { return infoHeader.yResolution; }
    int XResolutionPerInch() const;
    int YResolutionPerInch() const;

    /// The three lie in this order without a gap, so the info header with the palette behind it
    /// serves the host as its bitmap information.
    mBmpFileHeader* FileHeader() { return &fileHeader; }
    mBmpInfoHeader* InfoHeader() { return &infoHeader; }
    std::uint32_t* Palette() { return palette; }
    const mBmpFileHeader* FileHeader() const { return &fileHeader; }
    const mBmpInfoHeader* InfoHeader() const { return &infoHeader; }
    const std::uint32_t* Palette() const { return palette; }

    int paletteCount = 0;
    /// Puts the 32-bit fields that follow on their natural boundaries.
    std::uint16_t padding = 0;
    mBmpFileHeader fileHeader{};
    mBmpInfoHeader infoHeader{};
    /// 0x00RRGGBB; zeros from paletteCount on.
    std::uint32_t palette[mBMPMAXCOLORS]{};

private:
    int ReadHeaders(mBinFile& file);
    bool ReadPalette(mBinFile& file, std::uint32_t bytes);
    /// The size of the two headers and the palette in the long form.
    std::uint32_t HeldBytes() const;
    /// Sets the offset and the file size for pixels that follow the palette directly.
    void PlacePixels();
};

namespace detail {

/// The bytes of one stored row, and of all. None for a negative width, or if no int can count them.
std::optional<int> BytesOfRow(const mBitmapHeader& header);
std::optional<int> BytesOfRows(const mBitmapHeader& header);

} // namespace detail

/// Read, and Write in the long plain form, without their results.
mBinFile& operator>>(mBinFile& file, mBitmapHeader& header);
mBinFile& operator<<(mBinFile& file, const mBitmapHeader& header);

/// Move one row of RowBytes, or the whole image: ImageSize bytes, but of an uncompressed image no
/// more than its rows take. The writers flush. A size that no int can count gives mBMPFAILED.
int mReadBmpRow(mBinFile& file, const mBitmapHeader& header, void* buffer);
int mReadBmpImage(mBinFile& file, const mBitmapHeader& header, void* buffer);
int mWriteBmpRow(mBinFile& file, const mBitmapHeader& header, const void* buffer);
int mWriteBmpImage(mBinFile& file, const mBitmapHeader& header, const void* buffer);
