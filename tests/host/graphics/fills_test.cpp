/*
 * Checks texture and gradient fills pixel by pixel on small canvases. PictureOf gives what a call
 * draws as text, one letter per pixel with the top row first, to compare with a literal or with
 * another fill; other tests read single pixels or count them. The texture tests share one tile,
 * whose eight colours differ so that a shift by one pixel shows, and the gradient tests share a
 * table of three colours.
 */
#include <climits>

#include <gtest/gtest.h>

#include "host/graphics/gfill.h"
#include "host/graphics/graphics.h"
#include "host/presentation/bitmap_manager.h"
#include "tests/host/graphics/pixels.h"

namespace {

constexpr long kColors[] = {Canvas::kRed, Canvas::kGreen, Canvas::kBlue};

// "UWCM" above "RGBY".
const mBitmap& LoadTile() {
    constexpr int kPalette[] = {Canvas::kRed,  Canvas::kGreen, Canvas::kBlack, Canvas::kYellow,
                                Canvas::kBlue, Canvas::kWhite, Canvas::kCyan,  Canvas::kMagenta};
    // The bottom row comes first, and each pixel has its own palette entry: index 0, red, is the
    // lower left corner, and index 4, blue, lies above it and prints as U.
    static std::uint8_t bits[] = {0, 1, 2, 3, 4, 5, 6, 7};
    mBmpLoadImage(mBitmap("tile", {4, 2, 8}, bits), mColorArray(8, kPalette));
    return *mBmpFind("tile");
}

TEST(TextureFill, LaysTilesFromTheOriginOfTheWindowArea) {
    Canvas canvas(9, 5);
    const mBitmap& tile = LoadTile();
    // Tiles are anchored at (0, 0) and not at the rectangle, so pixel (1, 1) gets column 1 of the
    // tile's row 1, a W.
    EXPECT_EQ(canvas.PictureOf([&] { mGpiBFill(mRect(1, 1, 8, 4), tile, 0); }), ".GBYRGBYR\n"
                                                                                ".WCMUWCMU\n"
                                                                                ".GBYRGBYR\n"
                                                                                ".WCMUWCMU\n"
                                                                                ".........\n");
    // Staggered, and reaching far below and left of the origin.
    EXPECT_EQ(canvas.PictureOf([&] {
        // The clip area covers the whole canvas once the origin moves to (3, 2). Window row 0 has
        // R at window column 0, but in row 2, one tile higher, the stagger of two columns puts B
        // there.
        mPsSetWindowArea({3, 2}, {1, 1});
        mPsSetClipArea(mRect(-3, -2, 5, 2));
        mGpiBFill(mRect(INT_MIN, INT_MIN, 50, 50), tile, 1);
    }),
              "YRGBYRGBY\n"
              "WCMUWCMUW\n"
              "GBYRGBYRG\n"
              "MUWCMUWCM\n"
              "YRGBYRGBY\n");
    EXPECT_EQ(mWinQueryLastError(), 0);
}

TEST(TextureFill, RunsOnUnbrokenRoundBordersAndCowls) {
    Canvas canvas(30, 20);
    const mBitmap& tile = LoadTile();
    const mRect outer(1, 2, 27, 18);
    const std::string whole = canvas.PictureOf([&] { mGpiBFill(outer, tile, 1); });
    const auto check = [&](const auto& ring) {
        std::string expected = canvas.PictureOf([&] { mGpiPaint(ring, mBrush()); });
        // The solid ring serves as a mask: where it is white, the tile pattern of the whole
        // rectangle is expected, so a ring filled in pieces may not start the pattern again in
        // each.
        for (std::size_t i = 0; i < whole.size(); ++i)
            expected[i] = expected[i] == 'W' ? whole[i] : expected[i];
        EXPECT_EQ(canvas.PictureOf([&] { mGpiBFill(ring, tile, 1); }), expected);
    };
    check(mBorder(outer, 3));
    check(mCowl(outer, {6, 9, 24, 15}));
}

TEST(GradientFill, CutsARectangleTowardItsDirection) {
    // Four pixels do not divide by three colours, and the last takes the spare one: R, G, U, U.
    // Direction 4 is none of the four and draws nothing.
    const std::pair<int, const char*> cases[] = {
        {mRIGHT, "RGUU\nRGUU\nRGUU\nRGUU\n"}, {mUP, "UUUU\nUUUU\nGGGG\nRRRR\n"},
        {mLEFT, "UUGR\nUUGR\nUUGR\nUUGR\n"},  {mDOWN, "RRRR\nGGGG\nUUUU\nUUUU\n"},
        {4, "....\n....\n....\n....\n"},
    };
    Canvas canvas(4, 4);
    for (const auto& c : cases)
        EXPECT_EQ(canvas.PictureOf([&] { mGpiGFill(mRect(0, 0, 3, 3), 3, kColors, c.first, 1); }),
                  c.second);
}

TEST(GradientFill, DithersFromOneColourToTheNext) {
    // The share of the first colour in each band, in quarters. No fineness keeps the last one.
    const std::pair<int, std::vector<int>> cases[] = {
        {1, {4, 0}}, {2, {4, 2, 0}}, {7, {4, 2, 0}}, {3, {3, 2, 1}}, {mFINEGRAD, {4, 3, 2, 1, 0}}};
    Canvas canvas(41, 8);
    for (const auto& c : cases) {
        const int bands = static_cast<int>(c.second.size());
        canvas.PictureOf(
            [&] { mGpiGFill(mRect(0, 0, 8 * bands, 7), 2, kColors, mRIGHT, c.first); });
        std::vector<int> red(bands);
        ForEachPixel(canvas, [&](int x, int y) {
            if (x < 8 * bands)
                red[x / 8] += canvas.At(x, y) == Canvas::kRed;
        });
        // A band has 8 * 8 = 64 pixels, so 16 make a quarter: 48 red ones give 3.
        for (int& pixels : red)
            pixels /= 16;
        EXPECT_EQ(red, c.second) << "fineness " << c.first;
    }
    canvas.PictureOf([] { mGpiGFill(mRect(0, 0, 7, 7), 0, nullptr, mRIGHT, 1); });
    EXPECT_EQ(canvas.DrawnCount(), 0);
}

TEST(GradientFill, CoversEachShapeFromItsFirstColourToItsLast) {
    Canvas canvas(101, 101);
    const auto check = [&](const char* name, const auto& shape, int direction, const mPoint& first,
                           const mPoint& last) {
        for (const bool reversed : {false, true}) {
            // Adding 2 turns right into left and up into down, so the first and last colours
            // change places.
            const int way = direction + (reversed ? 2 : 0);
            canvas.PictureOf([&] { mGpiGFill(shape, 3, kColors, way, 1); });
            EXPECT_EQ(canvas.At(first.x, first.y), kColors[reversed ? 2 : 0]) << name << way;
            EXPECT_EQ(canvas.At(last.x, last.y), kColors[reversed ? 0 : 2]) << name << way;
            const std::string fine =
                canvas.PictureOf([&] { mGpiGFill(shape, 3, kColors, way, mFINEGRAD); });
            EXPECT_EQ(Pinholes(canvas), 0) << name << way << '\n' << fine;
        }
    };
    const mBar bar({25, 25}, {75, 75}, 20);
    check("across a bar", bar, mRIGHT, {61, 39}, {39, 61});
    check("along a bar", bar, mUP, {28, 28}, {72, 72});
    check("ellipse", mEllipse({0, 20, 100, 80}), mRIGHT, {2, 50}, {50, 50});
    // The first colour lies near the arc, about 85 from the centre, and the last near the tip,
    // about 10 from it.
    check("wedge", mWedge({5, 5}, 90, 100, 800), mUP, {65, 65}, {12, 12});
    check("fan", mFan({50, 5}, 50, 90, 600, 1200), mUP, {50, 57}, {50, 93});
    check("fan with its radii exchanged", mFan({50, 5}, 90, 50, 600, 1200), mUP, {50, 57},
          {50, 93});
    EXPECT_EQ(mWinQueryLastError(), 0);
}

} // namespace
