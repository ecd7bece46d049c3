/*
 * Builds small BMP files in memory, loads them as bitmaps or icon strips and compares what is then
 * drawn with a picture in letters. Bmp describes a file by its header fields and by its defects,
 * and the fixture writes it both to a temporary folder and to a resource, so that the two ways of
 * loading can be given the same bytes. Loaded bitmaps stay in a registry that outlives a test, so
 * the fixture empties it at the end, and tests that load the same name repeatedly empty it between
 * loads.
 */
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "host/presentation/bitmap_manager.h"
#include "tests/support/changing_resource.h"
#include "tests/support/failing_allocator.h"
#include "tests/support/graphics_canvas.h"
#include "tests/support/printers.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace std::string_literals;

// A BMP file that shows kPicture, whose palette is red and green.
struct Bmp {
    // Puts together a file header of 14 bytes, the info header, two palette entries, the gap and
    // the rows, with numbers in little-endian order. Scrambling comes before the cut, so a file
    // can be shortened without changing what is scrambled.
    std::string Bytes() const {
        std::string info;
        const auto put = [](std::string& to, std::int64_t value, int size) {
            for (int i = 0; i < size; ++i)
                to += static_cast<char>(value >> 8 * i);
        };
        // The 12-byte header stores its sides in two bytes each, and its palette entries have
        // three bytes instead of four.
        const int sideSize = headerSize == 12 ? 2 : 4;
        put(info, headerSize, 4);
        put(info, width, sideSize);
        put(info, height, sideSize);
        put(info, planes, 2);
        put(info, depth, 2);
        put(info, compression, 4);
        put(info, imageSize, 4);
        // Zeros fill the header up to offset 60, where the identifier goes, and the resize to
        // headerSize then drops what a shorter header lacks. A header of 12 or 16 bytes ends right
        // after the depth, one of 14 before it, and one of 40 has no identifier. One of 108 gets
        // more zeros.
        info.resize(60);
        put(info, identifier, 4);
        info.resize(headerSize);
        for (const auto color : {Canvas::kRed, Canvas::kGreen})
            put(info, color, headerSize == 12 ? 3 : 4);
        info.resize(info.size() + gap);

        std::string file = "BM";
        put(file, 0, 8);
        // The offset of the rows includes the gap, so a loader has to follow it instead of
        // expecting the rows right behind the palette.
        put(file, 14 + std::ssize(info), 4);
        file += info + Rows();
        if (scrambled)
            Scramble(file);
        return file.substr(0, file.size() - cut);
    }

    void Scramble(std::string& file) const {
        file[0] |= '\x80';
        // With a 12-byte header only the size field after the file header is changed, up to offset
        // 18. Otherwise the change covers the info header but stops at offset 54: a 16-byte header
        // is changed up to 30, and a 64-byte one keeps its last 24 bytes, with the identifier, as
        // they are.
        const int end = headerSize == 12 ? 18 : std::min(14 + headerSize, 54);
        for (int i = 2; i < end; ++i)
            file[i] ^= '\xA5';
    }

    // The bottom row comes first and each row fills a multiple of four bytes. With one bit per
    // pixel, 0x80 is 1000, or GRRR, and 0x60 is 0110, or RGGR. The s suffix keeps the zero bytes
    // that would otherwise end the string.
    std::string Rows() const {
        const std::string red = "\0\0\xFF"s;
        const std::string green = "\0\xFF\0"s;
        if (depth == 24)
            return green + red + red + red + red + green + green + red;
        if (depth == 1)
            return "\x80\0\0\0\x60\0\0\0"s;
        return depth == 4 ? "\x10\0\0\0\x01\x10\0\0"s : "\1\0\0\0\0\1\1\0"s;
    }

    int headerSize = 64;
    int depth = 8;
    int width = 4;
    int height = 2;
    int planes = 1;
    int compression = 0;
    int imageSize = 0;
    int identifier = 0;
    int gap = 0; ///< bytes more between the palette and the rows, or fewer of the palette
    bool scrambled = false;
    int cut = 0;
};

constexpr char kPicture[] = "RGGR\n"
                            "GRRR\n";

// The upper half of an identifier that marks an icon strip. The low byte counts the columns and
// the next one names the transparent palette entry, so 0x0102 means two columns with entry 1
// transparent.
constexpr int kStrip = 0x43490000;

class Bitmaps : public testing::Test {
protected:
    using Found = std::unique_ptr<const mBitmap>;

    ~Bitmaps() override { UnloadAll(); }

    // Unloading takes a bitmap out of the registry but leaves its record to the caller, which
    // Found then deletes. As the registry shrinks with each unload, asking for the first one again
    // reaches them all.
    static void UnloadAll() {
        while (const Found bitmap{mBmpBitmap(mBMPFIRST)})
            mBmpUnload(*bitmap);
        while (const Found strip{mBmpIconStrip(mBMPFIRSTSTRIP, 0)})
            mBmpUnloadIconStrip(*strip);
    }

    /// It also becomes kChangingResource.
    mString Write(const Bmp& bmp, const char* name = "test.bmp") const {
        SetChangingResource(bmp.Bytes());
        return folder.Write(name, bmp.Bytes()).c_str();
    }

    std::string Drawn(const mBitmap* bitmap) {
        // A bitmap that was not found gives "none", which matches no picture, so the test reports
        // a mismatch instead of following a null pointer.
        return bitmap ? canvas.PictureOf([=] { mBmpDraw(*bitmap, mPoint()); }) : "none";
    }

    static bool NoneRegistered() {
        return !mBmpBitmap(mBMPFIRST) && !mBmpIconStrip(mBMPFIRSTSTRIP, 0);
    }

    TempFolder folder;
    Canvas canvas{4, 2};
};

TEST_F(Bitmaps, LoadInEveryHeaderFormAndDepthThroughAnyBuffer) {
    // The list is evaluated before the first pass, so its last element is the size in force at the
    // start, and the last pass puts that size back.
    for (const int bufferSize : {-1, 5, mBmpBufferSize()}) {
        mBmpSetBufferSize(bufferSize);
        for (const int headerSize : {12, 16, 40, 64}) {
            for (const int depth : {1, 4, 8, 24}) {
                SCOPED_TRACE(testing::Message() << headerSize << " bytes, " << depth << " bits");
                ASSERT_EQ(mBmpLoadFile(Write({headerSize, depth}), "it"), mBMPOK);
                const Found bitmap(mBmpFind("it"));
                EXPECT_EQ(Drawn(bitmap.get()), kPicture);
                EXPECT_EQ(mBmpUnload(*bitmap), mBMPOK);
                // The record outlives the unload, but drawing it leaves the background untouched
                // and a second unload is refused.
                EXPECT_EQ(Drawn(bitmap.get()), "....\n....\n");
                EXPECT_EQ(mBmpUnload(*bitmap), mBMPFAILED);
            }
        }
    }
    EXPECT_EQ(mWinQueryLastError(), 0);
}

TEST_F(Bitmaps, WhatLoadsFromAFileLoadsAsAResource) {
    // A gap of 2000 is skipped by way of the row offset. A gap of -1 takes a byte from the second
    // palette entry, which then counts as missing and shows as black. With one bit per pixel a row
    // uses one of its four bytes, so the last row can lose three.
    std::vector<std::pair<Bmp, const char*>> cases = {
        {{.identifier = kStrip | 2}, kPicture},
        {{.gap = 2000}, kPicture},
        {{.gap = -1}, "RBBR\nBRRR\n"},
        {{.headerSize = 12, .gap = -1}, "RBBR\nBRRR\n"},
        {{.width = 3}, "RGG.\nGRR.\n"},
        // The last row can do without its padding.
        {{.width = 3, .cut = 1}, "RGG.\nGRR.\n"},
        {{.depth = 1, .cut = 3}, kPicture},
    };
    for (const int headerSize : {12, 15, 16, 40, 64}) {
        for (const int depth : {1, 4, 8, 24}) {
            for (const bool scrambled : {false, true})
                cases.emplace_back(
                    Bmp{.headerSize = headerSize, .depth = depth, .scrambled = scrambled},
                    kPicture);
        }
    }
    const auto described = [](const mBitmapFormat& f) {
        return std::tuple(f.width, f.height, f.bitsPerPixel, f.identifier);
    };
    for (const auto& [bmp, picture] : cases) {
        SCOPED_TRACE(testing::PrintToString(bmp.Bytes()));
        ASSERT_EQ(mBmpLoadFile(Write(bmp), "file"), mBMPOK);
        ASSERT_EQ(mBmpLoadResource(kChangingResource, "resource"), mBMPOK);
        EXPECT_EQ(Drawn(mBmpFind("file")), picture);
        EXPECT_EQ(Drawn(mBmpFind("resource")), picture);
        EXPECT_EQ(described(mBmpFind("resource")->format), described(mBmpFind("file")->format));
        // The next case loads under the same two names, so both have to be free again.
        UnloadAll();
    }
}

TEST_F(Bitmaps, BadFilesAreRefusedAndLeaveNothing) {
    // Each entry spoils one thing and keeps the rest plausible. The last one has 0x20000001 pixels
    // of 8 bits, which is 0x100000008 bits; kept in 32 bits that would be 8, a row of 4 bytes, and
    // the file would seem long enough.
    const std::pair<const char*, Bmp> cases[] = {
        {"rows cut short", {.cut = 1}},
        {"a half-used last byte cut off", {.depth = 4, .width = 3, .cut = 3}},
        {"a header of 108 bytes", {.headerSize = 108}},
        {"a header without a depth", {.headerSize = 14}},
        {"two planes", {.depth = 4, .planes = 2}},
        {"a size beyond any int", {.imageSize = -1}},
        {"palette cut short", {.cut = 10}},
        {"compressed", {.compression = 1}},
        {"no width", {.width = 0}},
        {"negative width", {.width = -4}},
        {"top row first", {.height = -2}},
        {"16 bits", {.depth = 16, .width = 2}},
        {"higher than the file", {.height = 2'000'000'000}},
        {"a row size that wraps to 4", {.width = 0x20000001}},
    };
    for (auto [name, bmp] : cases) {
        // With a valid strip identifier the icon loader cannot turn the file down as mBMPNOTSTRIP,
        // so its answer is about the defect.
        bmp.identifier = kStrip | 1;
        EXPECT_EQ(mBmpLoadFile(Write(bmp), "it"), mBMPFAILED) << name;
        EXPECT_EQ(mBmpLoadIconStrip(Write(bmp), "it", 0), mBMPFAILED) << name;
        EXPECT_EQ(mBmpLoadResource(kChangingResource, "it"), mBMPFAILED) << name;
    }
    EXPECT_EQ(mBmpLoadFile(folder.Path().c_str(), "a folder"), mBMPFAILED);
    EXPECT_EQ(mBmpLoadFile(folder.Path("missing").c_str(), "it"), mBMPCANNOTOPEN);
    // These files are sound bitmaps but no strips: one has no identifier, one has a header too
    // short to hold it, one has no columns and one has five columns in four pixels.
    for (const Bmp& bmp : {Bmp{}, Bmp{.headerSize = 40, .identifier = kStrip | 2},
                           Bmp{.identifier = kStrip}, Bmp{.identifier = kStrip | 5}})
        EXPECT_EQ(mBmpLoadIconStrip(Write(bmp), "it", 0), mBMPNOTSTRIP) << bmp.identifier;
    EXPECT_TRUE(NoneRegistered());
}

TEST_F(Bitmaps, OneThatThePlatformRefusesIsNotRegistered) {
    const mString file = Write({.depth = 1, .width = 16384, .height = 16384});
    // The rows need 2048 * 16384 = 33,554,432 bytes. The file is made longer than that, so it is
    // not refused for being short.
    std::filesystem::resize_file(file.text, 40'000'000);
    EXPECT_EQ(mBmpLoadFile(file, "huge"), mBMPFAILED);
    EXPECT_EQ(mBmpLoadResource(kChangingResource + 1, "missing"), mBMPFAILED);
    EXPECT_TRUE(NoneRegistered());
}

TEST_F(Bitmaps, DrawInPartAndStretchedFromTheWindowOrigin) {
    mBmpLoadFile(Write({}), "it");
    const mBitmap& bitmap = *mBmpFind("it");
    // Both corners of a rectangle belong to it, so this source is the left two pixels of the
    // bottom row, GR. It lands in the upper row of the canvas.
    EXPECT_EQ(canvas.PictureOf([&] { mBmpDraw(bitmap, mRect(0, 0, 1, 0), mPoint(1, 1)); }),
              ".GR.\n"
              "....\n");
    EXPECT_EQ(canvas.PictureOf([&] {
        // With the origin at (-5, -5), the target from (5, 5) to (8, 6) covers the whole canvas,
        // and the two source pixels GR are doubled in both directions.
        mPsSetWindowArea({-5, -5}, {20, 20});
        mBmpDraw(bitmap, mRect(2, 1, 3, 1), mRect(5, 5, 8, 6));
    }),
              "GGRR\n"
              "GGRR\n");
}

TEST_F(Bitmaps, IconsAreColumnsWhoseTransparentEntryTakesTheCallersColour) {
    const mString file = Write({.identifier = kStrip | 0x0102});
    ASSERT_EQ(mBmpLoadIconStrip(file, "icons", Canvas::kBlue), mBMPOK);
    const mBitmap& strip = *mBmpFindIconStrip("icons");
    // Once the colour is filled in, the byte that named the entry is cleared and the column count
    // remains.
    EXPECT_EQ(strip.format.identifier, kStrip | 2);
    EXPECT_EQ(mBmpIconRect(strip), mRect(0, 0, 1, 1));
    EXPECT_EQ(canvas.PictureOf([&] {
        // Icon 1 is the right half of the picture, GR over RR, with its green replaced by the
        // caller's blue.
        mBmpDrawIcon(strip, 1, {1, 0});
    }),
              ".UR.\n"
              ".RR.\n");
    mBmpLoadFile(file, "marked");
    EXPECT_EQ(mBmpIconCount(*mBmpFind("marked")), 2);
    mBmpLoadFile(Write({}), "plain");
    EXPECT_EQ(mBmpDrawIcon(*mBmpFind("plain"), 0, {}), -1);
    EXPECT_EQ(mBmpIconSize(*mBmpFind("plain")), mSize());
}

TEST_F(Bitmaps, SystemStripsAreSearchedForAndLoadedOnce) {
    const auto former = std::filesystem::current_path();
    const TempFolder empty;
    // An empty working directory makes sure that a strip can be found only by way of ZDPATH. Both
    // settings belong to the whole process, so they are put back at the end.
    std::filesystem::current_path(empty.Path());
    setenv("ZDPATH", ("/nowhere:" + folder.Path()).c_str(), 1);
    EXPECT_EQ(mBmpIconStrip(mBMPSYS16, 0), nullptr);

    // The failed search before this is not remembered: once the file exists, the next call finds
    // it past the folder that does not exist.
    Write({.identifier = kStrip | 0x0102}, "SYS16.BMP");
    const mBitmap* strip = mBmpIconStrip(mBMPSYS16, Canvas::kWhite);
    // The strip keeps the colour of the call that loaded it, so asking with blue gives the same
    // pointer and the picture stays white.
    EXPECT_EQ(mBmpIconStrip(mBMPSYS16, Canvas::kBlue), strip);
    EXPECT_EQ(Drawn(strip), "RWWR\n"
                            "WRRR\n");
    EXPECT_EQ(mBmpIconStrip(mBMPSYS32, 0), nullptr);
    std::filesystem::current_path(former);
    unsetenv("ZDPATH");
}

TEST_F(Bitmaps, AnImageDrawsTheSameLoadedOrNot) {
    // Unlike the rows of a file, these are not padded to four bytes: four pixels take two bytes at
    // 4 bits and one byte at 1 bit. The flag for top-down order swaps the two rows.
    const struct {
        int depth;
        int flags;
        std::vector<std::uint8_t> bits; // on the heap, so that the sanitizer sees an overrun
    } cases[] = {{8, 0, {1, 0, 0, 0, 0, 1, 1, 0}},
                 {8, mBMPFLAGTOPDOWN, {0, 1, 1, 0, 1, 0, 0, 0}},
                 {4, 0, {0x10, 0x00, 0x01, 0x10}},
                 {1, mBMPFLAGTOPDOWN, {0x60, 0x80}}};
    const int colors[] = {Canvas::kRed, Canvas::kGreen};
    const mColorArray palette(2, colors);
    for (auto c : cases) {
        mBitmap image("image", {4, 2, c.depth}, c.bits.data());
        image.format.flags = c.flags;
        EXPECT_EQ(canvas.PictureOf([&] { mBmpDrawImage(image, palette, {}); }), kPicture)
            << c.depth;
        ASSERT_EQ(mBmpLoadImage(image, palette), mBMPOK);
        EXPECT_EQ(Drawn(mBmpFind("image")), kPicture) << c.depth;
        UnloadAll();
    }
    EXPECT_EQ(mBmpLoadImage(mBitmap("no bits", {4, 2, 8}), palette), mBMPFAILED);
    EXPECT_EQ(mWinQueryLastError(), 0);
}

TEST_F(Bitmaps, ALoadWithoutMemoryFailsAndRegistersNothing) {
    // The arguments are built beforehand, so that the allocations made to fail are those of the
    // load itself.
    const mString file = Write({.identifier = kStrip | 2});
    const mString name = "it";
    std::uint8_t bits[8] = {};
    const mBitmap image(name, {4, 2, 8}, bits);
    const std::function<int()> loaders[] = {
        [&] { return mBmpLoadFile(file, name); }, [&] { return mBmpLoadIconStrip(file, name, 0); },
        [&] { return mBmpLoadResource(kChangingResource, name); },
        [&] { return mBmpLoadImage(image, {}); }};
    for (const auto& load : loaders) {
        FailEachAllocation([&](AllocationFailure& failure) {
            int result = 0;
            const bool failed = failure.During([&] { result = load(); });
            // A load may get by without the allocation that failed, but without a failure it has
            // to succeed. Either way something is registered exactly when the result is mBMPOK.
            EXPECT_TRUE(failed || result == mBMPOK);
            EXPECT_EQ(NoneRegistered(), result != mBMPOK);
            if (result == mBMPOK) {
                // The loaders use different pixels and palettes, so the check is only that
                // something other than the background was drawn.
                EXPECT_NE(Drawn(mBmpFind(name) ? mBmpFind(name) : mBmpFindIconStrip(name)),
                          "....\n....\n");
                UnloadAll();
            }
        });
    }
}

} // namespace
