/*
 * Reads back the bitmaps that the build drew and judges them by their pixels: sizes, row order,
 * seamless tiling, and icons that are marked and distinct. Picture loads a file and gives palette
 * indices and colours; Icons cuts a strip into its icons, and Contrast is the measure behind the
 * colour comparisons. The last test instead runs the drawing program itself, to see how it fails
 * when it cannot write.
 */
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "kernel/attributes/bitmap_header.h"
#include "kernel/attributes/color.h"
#include "kernel/foundation/bin_file.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr int kIconCount = 60;
constexpr int kMosaicJoint = 0x16304C;
constexpr const char* kStrips[] = {"artwork/SYS32.BMP", "artwork/SYS16.BMP"};

/// A file that the build drew. y grows upward.
struct Picture {
    explicit Picture(const std::string& name) {
        mBinFile file(mString((BUILD_FOLDER "/" + name).c_str()), mFILEREAD);
        // A failed read is recorded but does not stop the constructor, so the test goes on with
        // what was loaded.
        EXPECT_EQ(header.Read(file), mBMPOK) << name;
        rows.resize(header.ImageSize());
        EXPECT_EQ(mReadBmpImage(file, header, rows.data()), mBMPOK) << name;
    }

    // Rows are padded to a multiple of 4 bytes, so a row of 137 pixels takes 140, and y must be
    // multiplied by RowBytes rather than by the width. This relies on one byte to a pixel; at()
    // throws for an offset beyond the data.
    int Index(int x, int y) const { return rows.at(y * header.RowBytes() + x); }
    mColor Colour(int x, int y) const {
        return mColor(static_cast<int>(header.palette[Index(x, y)]));
    }
    int TransparentIndex() const {
        // The second lowest byte of the identifier holds the index: 0x4349053C gives 5. The
        // lowest, here 0x3C or 60, is the number of icons.
        return static_cast<int>(header.infoHeader.identifier >> 8 & 0xFF);
    }

    mBitmapHeader header;
    std::vector<std::uint8_t> rows;
};

int Contrast(const mColor& a, const mColor& b) {
    // For (10, 20, 30) and (20, 20, 0) this is 10 + 0 + 30 = 40, which just fails the joint checks
    // below.
    return std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue);
}

/// Each icon of a strip as its palette indices.
std::vector<std::vector<int>> Icons(const Picture& strip) {
    // The icons are square, so the height is also the width of each: in a strip 32 high, column 70
    // belongs to icon 2. All are filled in the same order, so equal positions in two lists are the
    // same place in both icons, as Difference needs.
    const int size = strip.header.Height();
    std::vector<std::vector<int>> icons(kIconCount);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < strip.header.Width(); ++x)
            icons.at(x / size).push_back(strip.Index(x, y));
    return icons;
}

/// The share of pixels that are opaque in one icon only, or clearly differ in colour.
double Difference(const Picture& strip, const std::vector<int>& a, const std::vector<int>& b) {
    const auto colour = [&](int index) {
        return mColor(static_cast<int>(strip.header.palette[index]));
    };
    double differing = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        if ((a[i] == strip.TransparentIndex()) != (b[i] == strip.TransparentIndex()) ||
            Contrast(colour(a[i]), colour(b[i])) > 60)
            ++differing;
    return differing / static_cast<double>(a.size());
}

/// Expects the step from the last line of pixels round to the first to be like those within.
template <typename StepFrom>
void ExpectNoSeam(int lines, StepFrom stepFrom) {
    // If the steps within are 3, 9 and 5, the step round the edge may be at most 9.9. The last
    // line is therefore left out of the maximum.
    int steepest = 0;
    for (int line = 0; line < lines - 1; ++line)
        steepest = std::max(steepest, stepFrom(line));
    EXPECT_LE(stepFrom(lines - 1), 1.1 * steepest);
}

// Meant for the child process of a death test, which becomes the drawing program, so the exit code
// and error text checked are that program's. execl returns only if it fails, and the death test
// then fails too.
void RunArtwork(const std::string& folder) {
    execl(ARTWORK_PROGRAM, ARTWORK_PROGRAM, folder.c_str(), nullptr);
}

TEST(Artwork, HasTheSizesThatTheLayoutsRelyOn) {
    const struct {
        const char* name;
        int width;
        int height;
    } cases[] = {
        {"artwork/shapedemo_bkgnd.bmp", 320, 200},  {"artwork/showcase_bkgnd.bmp", 320, 200},
        {"artwork/showcase_logo.bmp", 137, 150},    {"artwork/shadedemo_bkgnd.bmp", 326, 204},
        {"artwork/tiledemo_txtr.bmp", 322, 346},    {"artwork/tiledemo_cowl.bmp", 320, 32},
        {"artwork/SYS32.BMP", kIconCount * 32, 32}, {"artwork/SYS16.BMP", kIconCount * 16, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Picture picture(c.name);
        EXPECT_EQ(picture.header.Width(), c.width);
        EXPECT_EQ(picture.header.Height(), c.height);
        // Picture::Index depends on this.
        EXPECT_EQ(picture.header.BitsPerPixel(), 8);
    }
}

TEST(Artwork, StoresPaddedRowsFromTheBottomUp) {
    // The sheet starts with red brick at its upper left, and ends with a row of dark blue joints.
    const Picture sheet("artwork/tiledemo_txtr.bmp");
    // As y grows upward, this is the fifth row from the top, y = 341 of 346. Rows read in the
    // wrong order would put another part of the sheet here.
    const mColor brick = sheet.Colour(10, sheet.header.Height() - 5);
    EXPECT_GT(brick.red, 2 * brick.blue);
    for (int x = 0; x < sheet.header.Width(); ++x)
        ASSERT_LT(Contrast(sheet.Colour(x, 0), mColor(kMosaicJoint)), 40) << x;
}

TEST(Artwork, TilesWithoutASeam) {
    const struct {
        const char* name;
        // How many pixels each further row of tiles is shifted sideways.
        int stagger;
    } cases[] = {
        {"artwork/shapedemo_bkgnd.bmp", 0}, {"artwork/showcase_bkgnd.bmp", 0},
        {"artwork/shadedemo_bkgnd.bmp", 0}, {"artwork/tiledemo_cowl.bmp", 0},
        {"artwork/tiledemo_cowl.bmp", 160},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Picture tile(c.name);
        const int width = tile.header.Width();
        const int height = tile.header.Height();
        const auto tiled = [&](int x, int y) {
            // With a stagger of 160 and a tile of 320 x 32, the point (0, 32) lies in the second
            // row of tiles and reads column 160 of row 0. The remainders also bring x = width back
            // to column 0.
            return tile.Colour((x + y / height * c.stagger) % width, y % height);
        };
        ExpectNoSeam(width, [&](int x) {
            // The contrast is summed along the whole line, so the edge is compared with the
            // strongest line inside the picture, not with single pixels.
            int step = 0;
            for (int y = 0; y < height; ++y)
                step += Contrast(tiled(x, y), tiled(x + 1, y));
            return step;
        });
        ExpectNoSeam(height, [&](int y) {
            int step = 0;
            for (int x = 0; x < width; ++x)
                step += Contrast(tiled(x, y), tiled(x, y + 1));
            return step;
        });
    }
}

TEST(Artwork, EndsTheMosaicStripOnWholeTiles) {
    // A tile cut short makes no steeper step than a joint does, so it passes for seamless.
    const Picture strip("artwork/tiledemo_cowl.bmp");
    const int width = strip.header.Width();
    for (int y = 0; y < strip.header.Height(); ++y)
        for (const int x : {width / 2 - 1, width - 1})
            ASSERT_LT(Contrast(strip.Colour(x, y), mColor(kMosaicJoint)), 40) << x << ", " << y;
    for (int x = 0; x < width; ++x)
        ASSERT_LT(Contrast(strip.Colour(x, 0), mColor(kMosaicJoint)), 40) << x;
}

TEST(IconStrips, AreMarkedAndShowTheBackgroundRoundEveryIcon) {
    for (const char* name : kStrips) {
        SCOPED_TRACE(name);
        const Picture strip(name);
        // The mask leaves out the byte with the transparent index, which may differ between
        // strips. What remains must be 0x4349003C for 60 icons.
        EXPECT_EQ(strip.header.infoHeader.identifier & 0xFFFF00FF, 0x43490000U + kIconCount);
        EXPECT_NE(strip.TransparentIndex(), 0);
        for (const std::vector<int>& icon : Icons(strip)) {
            const auto clear = std::ranges::count(icon, strip.TransparentIndex());
            // Of the 256 pixels of a small icon, more than 25 and fewer than 192 must be
            // transparent, so neither a filled square nor a nearly empty one passes.
            EXPECT_GT(clear, std::ssize(icon) / 10);
            EXPECT_LT(clear, std::ssize(icon) * 3 / 4);
        }
    }
}

TEST(IconStrips, HoldNoTwoIconsAlike) {
    for (const char* name : kStrips) {
        const Picture strip(name);
        const auto icons = Icons(strip);
        for (int a = 0; a < kIconCount; ++a)
            for (int b = 0; b < a; ++b)
                EXPECT_GT(Difference(strip, icons[a], icons[b]), 0.2)
                    << name << ": " << a << " and " << b;
    }
}

TEST(ArtworkDeathTest, NamesTheFileThatItCannotWrite) {
    const TempFolder folder;
    const std::string full = folder.Path("SYS16.BMP");
    // /dev/full can be opened, but every write to it fails for lack of space. This tests a failure
    // while writing, whereas the missing folder below tests one on opening.
    std::filesystem::create_symlink("/dev/full", full);
    EXPECT_EXIT(RunArtwork(folder.Path("missing")), testing::ExitedWithCode(1),
                "cannot write .*missing/shapedemo_bkgnd.bmp");
    // The empty name gives the folder itself, where the other files can be written, so the message
    // must name the linked one.
    EXPECT_EXIT(RunArtwork(folder.Path("")), testing::ExitedWithCode(1),
                "cannot write .*SYS16.BMP");
}

} // namespace
