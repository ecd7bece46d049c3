#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kernel/attributes/bitmap_format.h"
#include "kernel/attributes/bitmap_header.h"
#include "kernel/attributes/color_array.h"
#include "kernel/foundation/bin_file.h"
#include "kernel/foundation/wrapping.h"
#include "tests/support/temp_folder.h"

namespace {

using Longs = std::vector<long>;

constexpr int kOffsetField = 10;
constexpr int kLengthField = 14;
constexpr int kWidthField = 18;
constexpr int kImageSizeField = 34;
constexpr int kIdentifierField = 74;

/// Two rows of three 8-bit pixels.
const std::string kRows = "abc_def_";

std::string Bytes(std::uint32_t value, int count = 4) {
    return {reinterpret_cast<const char*>(&value), static_cast<std::size_t>(count)};
}

std::string With(std::string file, int field, std::uint32_t value) {
    return file.replace(field, 4, Bytes(value));
}

/// The file of kRows up to its pixels. The bytes behind the info header count up from 1.
std::string Headers(int length, int bytesBehind) {
    const int sizeBytes = length == 12 ? 2 : 4;
    const int offset = kLengthField + length + bytesBehind;
    std::string file = "BM" + Bytes(offset + 8) + Bytes(0) + Bytes(offset) + Bytes(length) +
                       Bytes(3, sizeBytes) + Bytes(2, sizeBytes) + Bytes(1, 2) + Bytes(8, 2);
    file.resize(kLengthField + length);
    for (int i = 1; i <= bytesBehind; ++i)
        file += static_cast<char>(i);
    return file;
}

/// The held headers and palette, which lie together.
std::string Held(const mBitmapHeader& header) {
    return {reinterpret_cast<const char*>(header.FileHeader()),
            reinterpret_cast<const char*>(header.Palette() + header.paletteCount)};
}

class BmpFile : public testing::Test {
protected:
    mBinFile Open(const std::string& contents, int mode = mFILEREAD) const {
        return {folder.Write("file", contents).c_str(), mode};
    }

    int Read(const std::string& contents) {
        mBinFile file = Open(contents);
        return header.Read(file);
    }

    std::string Written(bool shortForm, bool scramble) const {
        mBinFile file = Open("", mFILEWRITE);
        EXPECT_EQ(header.Write(file, shortForm, scramble), mBMPOK);
        return folder.Read("file");
    }

    TempFolder folder;
    mBitmapHeader header;
};

TEST(BitmapHeader, DescribesANewBitmap) {
    const struct {
        mBitmapFormat format;
        Longs rowImageColorsOffsetFile;
    } cases[] = {{{33, 2, 1}, {8, 16, 2, 86, 102}},
                 {{10, 10, 8}, {12, 120, 256, 1102, 1222}},
                 {{3, 1, 24}, {12, 12, 0, 78, 90}},
                 {{0, INT_MAX, -1}, {0, 0, 0, 78, 78}}};
    const int packed[] = {0x112233, 0x445566, 0x778899};
    mBitmapHeader h;
    for (const auto& c : cases) {
        h.Set(c.format, mColorArray(3, packed));
        EXPECT_EQ((Longs{h.RowBytes(), h.infoHeader.imageSize, h.paletteCount,
                         h.fileHeader.bitsOffset, h.fileHeader.fileSize}),
                  c.rowImageColorsOffsetFile);
        for (int i = 0; i < mBMPMAXCOLORS; ++i)
            ASSERT_EQ(long{h.palette[i]}, i < 3 && i < h.paletteCount ? packed[i] : 0) << i;
    }
    h.infoHeader.yResolution = 3937;
    EXPECT_EQ((Longs{h.XResolutionPerInch(), h.YResolutionPerInch()}), (Longs{76, 100}));
}

TEST_F(BmpFile, IsReadInEveryFormUpToItsPixels) {
    const struct {
        int length, bytesBehind;
        Longs colorsOffsetFileSecondColor;
    } cases[] = {
        {12, 48, {16, 142, 150, 0x060504}},
        {12, 8, {2, 86, 94, 0x060504}},
        {16, 8, {2, 86, 94, 0x08070605}},
        {40, 0, {0, 78, 86, 0}},
        {40, 1024, {256, 1102, 1110, 0x08070605}},
        {40, 2000, {256, 1102, 1110, 0x08070605}},
        {64, 7, {1, 85, 93, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.length << " and " << c.bytesBehind);
        mBinFile file = Open(Headers(c.length, c.bytesBehind) + kRows);
        ASSERT_EQ(header.Read(file), mBMPOK);
        EXPECT_EQ((Longs{header.infoHeader.length, header.Width(), header.Height(),
                         header.BitsPerPixel(), header.ImageSize(), header.XResolution()}),
                  (Longs{64, 3, 2, 8, 8, 0}));
        EXPECT_EQ((Longs{header.paletteCount, header.fileHeader.bitsOffset,
                         header.fileHeader.fileSize, header.palette[1]}),
                  c.colorsOffsetFileSecondColor);
        char row[5] = "";
        EXPECT_EQ(mReadBmpRow(file, header, row), mBMPOK);
        EXPECT_STREQ(row, "abc_");
    }
}

TEST_F(BmpFile, IsRefusedWhenItIsNoPlainBitmap) {
    const std::string good = Headers(40, 8) + kRows;
    for (const char* type : {"BA", "IC", "CI", "CP", "PT"})
        EXPECT_EQ(Read(type + good.substr(2)), mBMPUNSUPPORTED) << type;
    EXPECT_EQ(Read("MB" + good.substr(2)), mBMPNOTBITMAP);
    for (const int length : {11, 65, -1})
        EXPECT_EQ(Read(With(good, kLengthField, length)), mBMPNOTBITMAP) << length;
    EXPECT_EQ(Read(With(good, kOffsetField, 53)), mBMPNOTBITMAP);
}

TEST_F(BmpFile, HasSizesThatHoldItsRowsOrIsRefused) {
    const Longs refused;
    const struct {
        int length, width, height, planes, depth, sizeField;
        Longs rowAndImage;
    } cases[] = {
        {12, 65535, 10922, 1, 24, 0, {196608, 2147352576}},
        {12, 65535, 10923, 1, 24, 0, refused},
        {12, 65535, 21846, 1, 24, 0, refused},
        {12, 1, 1, 65535, 65535, 0, {536854532, 536854532}},
        {16, 0x20000001, 1, 1, 8, 0, {0x20000004, 0x20000004}},
        {40, 32768, 65536, 1, 8, 0, refused},
        {40, 32768, -65536, 1, 8, 100, refused},
        {40, 2, -3, 1, 24, 0, {8, 24}},
        {40, 1, INT_MIN, 1, 1, 0, refused},
        {40, -1, 1, 1, 1, 0, refused},
        {64, INT_MAX, 0, 1, 8, 0, refused},
        {64, INT_MAX, INT_MAX, 65535, 65535, 0, refused},
        {64, 2, 3, 1, 24, INT_MAX, {8, INT_MAX}},
        {64, 2, 3, 1, 24, INT_MIN, refused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        const int sideBytes = c.length == 12 ? 2 : 4;
        const std::string fields = Bytes(c.width, sideBytes) + Bytes(c.height, sideBytes) +
                                   Bytes(c.planes, 2) + Bytes(c.depth, 2);
        const std::string file = Headers(c.length, 0).replace(kWidthField, fields.size(), fields);
        const int result = Read(c.sizeField != 0 ? With(file, kImageSizeField, c.sizeField) : file);
        EXPECT_EQ(result, c.rowAndImage == refused ? mBMPNOTBITMAP : mBMPOK);
        if (result != mBMPOK)
            continue;
        EXPECT_EQ((Longs{header.RowBytes(), header.ImageSize()}), c.rowAndImage);
        if (c.length != 64) {
            EXPECT_EQ(long{header.fileHeader.fileSize}, 78L + header.ImageSize());
        }
    }
}

TEST_F(BmpFile, FailsWhereverItIsCutShort) {
    for (const int length : {12, 40, 64}) {
        const std::string whole = Headers(length, 11);
        ASSERT_EQ(Read(whole), mBMPOK);
        for (std::size_t size = 0; size < whole.size(); ++size)
            ASSERT_EQ(Read(whole.substr(0, size)), mBMPFAILED) << size << " of " << length;
    }
    EXPECT_EQ(Read(With(Headers(40, 2000), kOffsetField, UINT_MAX)), mBMPFAILED);

    ASSERT_EQ(Read(Headers(40, 0)), mBMPOK);
    char buffer[8];
    mBinFile shortRow = Open(kRows.substr(0, 3));
    EXPECT_EQ(mReadBmpRow(shortRow, header, buffer), mBMPFAILED);
    mBinFile shortImage = Open(kRows.substr(0, 7));
    EXPECT_EQ(mReadBmpImage(shortImage, header, buffer), mBMPFAILED);
}

TEST_F(BmpFile, MovesNoMoreThanTheRowsOfAnUncompressedImage) {
    const struct {
        std::uint32_t width, height, compression, imageSize;
        int result, moved;
    } cases[] = {
        {3, 2, 0, 0, mBMPOK, 8},
        {3, 2, 0, 12, mBMPOK, 8},
        {3, 2, 0, INT_MAX, mBMPOK, 8},
        {3, -2U, 0, 0, mBMPOK, 8},
        {3, -2U, 0, 12, mBMPOK, 8},
        {3, 2, 1, 12, mBMPOK, 12},
        {3, 2, 1, UINT_MAX, mBMPFAILED, 0},
        {3, 0x40000001, 0, 0, mBMPFAILED, 0},
        {INT_MAX, 1, 0, 0, mBMPFAILED, 0},
        {-3U, 2, 0, 0, mBMPFAILED, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        header.Set({mWrap(c.width), mWrap(c.height), 8}, {});
        header.infoHeader.compression = c.compression;
        header.infoHeader.imageSize = c.imageSize;

        char buffer[16] = "";
        mBinFile in = Open(kRows + kRows);
        EXPECT_EQ(mReadBmpImage(in, header, buffer), c.result);
        EXPECT_EQ(in.Tell(), c.moved);
        EXPECT_LE(c.moved, header.ImageSize()) << "a buffer of that size overflows";
        mBinFile out = Open("", mFILEWRITE);
        EXPECT_EQ(mWriteBmpImage(out, header, buffer), c.result);
        EXPECT_EQ(folder.Read("file"), (kRows + kRows).substr(0, c.moved));
    }
}

TEST_F(BmpFile, IsWrittenInTheLongOrTheShortForm) {
    const std::string marked = With(Headers(64, 8), kIdentifierField, 0x43490102);
    ASSERT_EQ(Read(marked), mBMPOK);
    EXPECT_EQ(header.infoHeader.identifier, 0x43490102U);
    EXPECT_EQ(Held(header), marked);
    EXPECT_EQ(Written(false, false), marked);
    EXPECT_EQ(Written(true, false), Headers(40, 8));
}

TEST_F(BmpFile, KeepsTheGapBeforeItsPixelsWhenWrittenBack) {
    mBinFile in = Open(Headers(64, 1030));
    in >> header;
    mBinFile out = Open("", mFILEWRITE);
    EXPECT_EQ((out << header).Tell(), header.fileHeader.bitsOffset);
    EXPECT_EQ(Written(true, false),
              Headers(40, 1024).replace(2, 12, Headers(40, 1030), 2, 12) + std::string(6, '\0'));
}

TEST_F(BmpFile, IsScrambledInItsFirst54BytesOnly) {
    for (const int length : {40, 64}) {
        const std::string plain = Headers(length, 8);
        ASSERT_EQ(Read(plain), mBMPOK);
        const std::string held = Held(header);
        const std::string scrambled = Written(length == 40, true);
        EXPECT_EQ(scrambled.substr(0, 2), "\xC2\xCD");
        for (std::size_t i = 2; i < plain.size(); ++i)
            ASSERT_EQ(scrambled[i] ^ plain[i], i < 54 ? '\xA5' : 0) << i;

        // Either marker bit is enough.
        for (const char* type : {"\xC2\xCD", "\xC2M", "B\xCD"}) {
            ASSERT_EQ(Read(type + scrambled.substr(2)), mBMPOK);
            EXPECT_EQ(Held(header), held);
        }
    }
}

TEST_F(BmpFile, ReportsAFullDisk) {
    ASSERT_EQ(Read(Headers(40, 0)), mBMPOK);
    mBinFile full("/dev/full", mFILEWRITE);
    ASSERT_TRUE(full.IsGood());
    EXPECT_EQ(header.Write(full, false, false), mBMPFAILED);
    ASSERT_EQ(full.Reopen(), 1);
    EXPECT_EQ(mWriteBmpRow(full, header, kRows.data()), mBMPFAILED);
    ASSERT_EQ(full.Reopen(), 1);
    EXPECT_EQ(mWriteBmpImage(full, header, kRows.data()), mBMPFAILED);
}

} // namespace
