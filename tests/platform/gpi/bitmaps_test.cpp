/*
 * Fills, loads and copies bitmaps in a memory space and reads the results as small pictures, one
 * letter for each pixel and the top row first. U is blue, B is black, and a dot is a pixel that
 * nothing has touched. The fixture ties a memory device to a presentation space, a test selects a
 * bitmap into that space, and Blitted() copies it onto a fresh canvas. The last test cuts and
 * damages a bitmap file to see that the reader stays inside it.
 */
#include <array>

#include "platform/gpi/bitmap_format.h"
#include "tests/platform/gpi/drawing.h"
#include "tests/platform/gpi/sample_bitmap.h"

namespace {

constexpr ULONG kSampleResource = 12;
constexpr ULONG kTextResource = 13;

using Corners = std::array<POINTL, 4>;

class BitmapTest : public testing::Test {
protected:
    static BITMAPINFO2 Info(ULONG width, ULONG height, USHORT depth) {
        // The three palette entries make index 0 red, 1 green and 2 blue.
        BITMAPINFO2 info{{}, {Drawing::kRed, Drawing::kGreen, Drawing::kBlue}};
        info.header.cbFix = sizeof info.header;
        info.header.cx = width;
        info.header.cy = height;
        info.header.cPlanes = 1;
        info.header.cBitCount = depth;
        return info;
    }

    HBITMAP Create(const BITMAPINFO2& info) const {
        return GpiCreateBitmap(memory, &info.header, 0, nullptr, nullptr);
    }

    void LoadSample(LONG width = 0, LONG height = 0) const {
        // A width or height of 0 keeps the resource's own, which is 3 or 2 pixels.
        GpiSetBitmap(memory, GpiLoadBitmap(memory, NULLHANDLE, kSampleResource, width, height));
    }

    /// What a blit from the memory space leaves on a canvas of that size.
    std::string Blitted(int width, int height, const Corners& corners) const {
        const Drawing drawing(width, height);
        GpiBitBlt(drawing.Space(), memory, 4, corners.data(), ROP_SRCCOPY, BBO_IGNORE);
        return drawing.Picture();
    }

    const SIZEL size{0, 0};
    // The space below is created from the size and this device, so the three members must stay in
    // this order.
    const HDC device = DevOpenDC(NULLHANDLE, OD_MEMORY, "*", 0, nullptr, NULLHANDLE);
    const HPS memory = GpiCreatePS(NULLHANDLE, device, &size, PU_PELS | GPIT_MICRO | GPIA_ASSOC);
};

// The last row has no padding, so that the sanitizer sees any read beyond its pixels.
TEST_F(BitmapTest, TakesBitsOfEveryDepth) {
    // Rows run from the bottom up and are padded to four bytes, here with 9s. At one bit, 0x80 is
    // 100, the lower row GRR, and 0x60 is 011, the upper row RGG. Index 255 lies outside the
    // palette and comes out black.
    const struct {
        USHORT depth;
        std::vector<BYTE> bits;
        const char* picture;
    } cases[] = {
        {1, {0x80, 9, 9, 9, 0x60}, "RGG\nGRR\n"},
        {4, {0x21, 0x00, 9, 9, 0x01, 0x20}, "RGU\nUGR\n"},
        {8, {2, 1, 0, 9, 0, 1, 255}, "RGB\nUGR\n"},
        {24,
         {255, 0, 0, 0, 255, 0, 0, 0, 255, 9, 9, 9, 0, 255, 255, 255, 255, 0, 0, 0, 0},
         "YCB\nUGR\n"},
    };
    const Corners corners{{{0, 0}, {3, 2}, {0, 0}, {3, 2}}};
    for (const auto& c : cases) {
        const BITMAPINFO2 info = Info(3, 2, c.depth);
        GpiSetBitmap(memory, Create(info));
        EXPECT_EQ(GpiSetBitmapBits(memory, 0, 2, c.bits.data(), &info), 2);
        EXPECT_EQ(Blitted(3, 2, corners), c.picture);

        const Drawing drawing(3, 2);
        GpiDrawBits(drawing.Space(), c.bits.data(), &info, 4, corners.data(), ROP_SRCCOPY,
                    BBO_IGNORE);
        EXPECT_EQ(drawing.Picture(), c.picture);
    }
}

TEST_F(BitmapTest, SetsOnlyRowsThatExistAndCanBeDrawnOn) {
    const BITMAPINFO2 info = Info(1, 3, 8);
    const BITMAPINFO2 wider = Info(2, 3, 8);
    const BYTE green = 1;
    const POINTL origin{0, 0};
    EXPECT_EQ(ErrorOf(GpiSetBitmapBits(memory, 0, 1, &green, &info), GPI_ERROR), ERR_BAD_STATE);
    GpiSetBitmap(memory, Create(info));
    // Of the rows asked for, only row 2 exists, so one is set and one byte is read. The middle row
    // stays black.
    EXPECT_EQ(GpiSetBitmapBits(memory, 2, INT32_MAX, &green, &info), 1);
    EXPECT_EQ(ErrorOf(GpiSetBitmapBits(memory, 4, 1, &green, &info), GPI_ERROR), ERR_BAD_ARGUMENT);
    EXPECT_EQ(ErrorOf(GpiSetBitmapBits(memory, 0, 1, &green, &wider), GPI_ERROR), ERR_BAD_ARGUMENT);
    GpiSetColor(memory, Drawing::kWhite);
    GpiLine(memory, &origin);
    EXPECT_EQ(Blitted(1, 3, {{{0, 0}, {1, 3}, {0, 0}, {1, 3}}}), "G\nB\nW\n");
}

TEST_F(BitmapTest, BlitStretchesAndLeavesOutWhatTheSourceLacks) {
    // The corners are the target's two and then the source's two, with the upper right one
    // excluded. In the fourth case the source starts at x = -2 and ends above the bitmap, so two
    // columns and the upper row stay untouched. A target with swapped corners draws nothing.
    const struct {
        Corners corners;
        const char* picture;
    } cases[] = {
        {{{{1, 0}, {4, 2}, {0, 0}, {3, 2}}}, ".RGU..\n.UUR..\n"},
        {{{{0, 0}, {6, 2}, {0, 1}, {3, 2}}}, "RRGGUU\nRRGGUU\n"},
        {{{{0, 0}, {1, 2}, {0, 0}, {3, 2}}}, "G.....\nU.....\n"},
        {{{{0, 0}, {6, 2}, {-2, 1}, {4, 3}}}, "......\n..RGU.\n"},
        {{{{0, 0}, {6, 2}, {2, 0}, {5, 2}}}, "UU....\nRR....\n"},
        {{{{INT32_MIN, 0}, {INT32_MAX, 2}, {0, 0}, {3, 2}}}, "GGGGGG\nUUUUUU\n"},
        {{{{4, 2}, {1, 0}, {0, 0}, {3, 2}}}, "......\n......\n"},
    };
    LoadSample();
    for (const auto& c : cases)
        EXPECT_EQ(Blitted(6, 2, c.corners), c.picture);
}

TEST_F(BitmapTest, BlitOntoItselfReadsBeforeItWrites) {
    LoadSample();
    const Corners shift{{{1, -1}, {4, 1}, {0, 0}, {3, 2}}};
    // The shift has put RG into the lower row from column 1 on. Now the upper row's RG is
    // stretched over four columns, giving RRGG, of which three fit. Written in place from left to
    // right, the first R would overwrite the G before it was read.
    const Corners stretch{{{0, 1}, {4, 2}, {0, 1}, {2, 2}}};
    GpiBitBlt(memory, memory, 4, shift.data(), ROP_SRCCOPY, BBO_IGNORE);
    GpiBitBlt(memory, memory, 4, stretch.data(), ROP_SRCCOPY, BBO_IGNORE);
    EXPECT_EQ(Blitted(3, 2, {{{0, 0}, {3, 2}, {0, 0}, {3, 2}}}), "RRG\nURG\n");
}

TEST_F(BitmapTest, LoadsResourcesAtAnySize) {
    LoadSample(6, 0);
    EXPECT_EQ(Blitted(6, 2, {{{0, 0}, {6, 2}, {0, 0}, {6, 2}}}), "RRGGUU\nUUUURR\n");
    BITMAPINFO2 info = Info(0, 0, 0);
    // Selecting no bitmap hands back the one selected so far, whose header is then queried.
    ASSERT_TRUE(GpiQueryBitmapInfoHeader(GpiSetBitmap(memory, NULLHANDLE), &info.header));
    EXPECT_EQ(ULONG{info.header.cx}, 6);
    EXPECT_EQ(ULONG{info.header.cy}, 2);
    EXPECT_EQ(USHORT{info.header.cBitCount}, 4);

    EXPECT_EQ(ErrorOf(GpiLoadBitmap(memory, NULLHANDLE, 99, 0, 0)), ERR_NOT_FOUND);
    EXPECT_EQ(ErrorOf(GpiLoadBitmap(memory, NULLHANDLE, kTextResource, 0, 0)), ERR_NOT_FOUND);
    EXPECT_EQ(ErrorOf(GpiLoadBitmap(memory, NULLHANDLE, kSampleResource, INT32_MAX, INT32_MAX)),
              ERR_NO_MEMORY);
}

TEST_F(BitmapTest, RefusesAbsurdHeaders) {
    for (const BITMAPINFO2& info : {Info(0, 1, 8), Info(1, -1, 8), Info(1, 1, 0), Info(1, 1, 16)})
        EXPECT_EQ(ErrorOf(Create(info)), ERR_BAD_ARGUMENT);
    // The header itself is acceptable, but the bits would take 125 GB.
    EXPECT_EQ(ErrorOf(Create(Info(1'000'000, 1'000'000, 1))), ERR_NO_MEMORY);
}

TEST_F(BitmapTest, NothingIsDestroyedWhileInUse) {
    const HBITMAP bitmap = Create(Info(1, 1, 1));
    GpiSetBitmap(memory, bitmap);
    EXPECT_EQ(ErrorOf(GpiDeleteBitmap(bitmap)), ERR_BAD_STATE);
    EXPECT_EQ(ErrorOf(DevCloseDC(device)), ERR_BAD_STATE);
    EXPECT_EQ(ErrorOf(GpiCreatePS(NULLHANDLE, device, &size, GPIA_ASSOC)), ERR_BAD_STATE);

    // The steps undo the setup from the inside out: bitmap, association, device. Each one frees
    // what blocked the call that was refused above.
    EXPECT_EQ(GpiSetBitmap(memory, NULLHANDLE), bitmap);
    EXPECT_TRUE(GpiDeleteBitmap(bitmap));
    EXPECT_EQ(ErrorOf(GpiSetBitmap(memory, bitmap)), ERR_BAD_HANDLE);
    EXPECT_TRUE(GpiAssociate(memory, NULLHANDLE));
    EXPECT_TRUE(DevCloseDC(device));
    EXPECT_TRUE(GpiDestroyPS(memory));
}

TEST(BitmapFile, IsNeverReadBeyondItsEnd) {
    const std::vector<std::uint8_t> whole = SampleBitmapFile();
    for (auto end = whole.begin(); end != whole.end(); ++end) {
        const std::vector<std::uint8_t> cut(whole.begin(), end);
        // A row of three pixels at four bits needs two bytes and is padded to four, so the file
        // can lose its last two bytes and still be complete.
        EXPECT_EQ(platform::ReadBitmapFile(cut).has_value(), whole.end() - end <= 2);
    }
    for (std::size_t at = 0; at < whole.size(); ++at) {
        std::vector<std::uint8_t> damaged = whole;
        // A damaged file may be refused or accepted, but if it is accepted, the bits it points to
        // must end within the data.
        damaged[at] = 0xFF;
        if (const auto file = platform::ReadBitmapFile(damaged)) {
            EXPECT_LE(file->image.bits + file->image.ByteCount(), damaged.data() + damaged.size());
        }
    }
}

} // namespace
