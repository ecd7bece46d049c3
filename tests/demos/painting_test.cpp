/*
 * Draws the demos' pages and panels off screen and checks the ink they leave. Draw supplies the
 * ink, Inside and Outside choose an area of it, and InColor picks out text by its colour. What
 * remains is compared with the same part drawn alone, or its bounds are held against the room it
 * may take.
 */
#include <algorithm>
#include <string>

#include <gmock/gmock.h>

#include "demos/common/page.h"
#include "demos/glyphdemo/painting.h"
#include "demos/shadedemo/painting.h"
#include "demos/shapedemo/pages.h"
#include "demos/showcase/painting.h"
#include "demos/tiledemo/painting.h"
#include "demos/typedemo/painting.h"
#include "host/presentation/bitmap_manager.h"
#include "host/presentation/palette.h"
#include "tests/demos/offscreen.h"
#include "tests/support/printers.h"

namespace {

// The first dot seeds the bounds, so that they start from a real place. at() throws on empty ink,
// so a drawing that leaves nothing fails its test.
mRect BoundsOf(const Ink& ink) {
    mRect bounds = ink.at(0).at.Bounds();
    for (const Dot& dot : ink)
        bounds.Unite(dot.at.Bounds());
    return bounds;
}

Ink InColor(Ink ink, int paletteIndex) {
    const std::uint32_t color = mClrRgb(paletteIndex);
    std::erase_if(ink, [&](const Dot& dot) { return dot.color != color; });
    return ink;
}

// A failed comparison of ink would print every pixel, so these tests ask for a plain yes or no.
class Painting : public testing::Test, public Offscreen {
protected:
    Ink Page(int page) const {
        return Draw([&] { shapedemo::DrawPage(kPage, page); });
    }
};

struct PageCase {
    const char* heading;
    int lines;
};

// The index is the page number, so the rows have to stand in the order of the pages; `lines`
// counts the lines of the explanation.
constexpr PageCase kPages[] = {
    {"About the Primitives", 15},
    {"Arc", 3},
    {"Bar", 3},
    {"Base", 3},
    {"Bezier Cubic Arc", 3},
    {"Border", 3},
    {"Cap", 3},
    {"Cowl", 3},
    {"Diamond", 3},
    {"Ellipse", 2},
    {"Fan", 3},
    {"Fence", 4},
    {"Fillet", 3},
    {"Line", 3},
    {"Oblong", 2},
    {"Point", 3},
    {"Polygon", 3},
    {"Polyline", 3},
    {"Ray", 4},
    {"Rect", 2},
    {"Rhomb", 4},
    {"Round", 3},
    {"Tab", 3},
    {"Triangle", 4},
    {"Wedge", 2},
};
static_assert(std::size(kPages) == shapedemo::kPageCount);

TEST_F(Painting, EveryPageHasItsHeadingAndKeepsClearOfThePanelsEdge) {
    // The top 40 rows, y 311 to 351, may hold the heading and nothing else, so a figure that
    // reaches up into them breaks the equality.
    constexpr mRect kHeadingBand(kPage.x1, kPage.y2 - 40, kPage.x2, kPage.y2);
    for (int page = 0; page < shapedemo::kPageCount; ++page) {
        SCOPED_TRACE(kPages[page].heading);
        const Ink heading = Draw([&] { demo::DrawPageHeading(kPage, kPages[page].heading, ""); });
        EXPECT_TRUE(Inside(Page(page), kHeadingBand) == heading);
        EXPECT_EQ(mRelate(BoundsOf(Page(page)), kPage.Deflated(12)), mINSIDE);
    }
}

TEST_F(Painting, EveryExplanationIsWholeAndSpeaksOfItsOwnShape) {
    for (int page = 0; page < shapedemo::kPageCount; ++page) {
        SCOPED_TRACE(kPages[page].heading);
        mTextLines& text = shapedemo::PageTexts[page];
        int lines = 0;
        for (const char* line = text.FirstLine(); line; line = text.NextLine())
            ++lines;
        EXPECT_EQ(lines, kPages[page].lines);

        const std::string heading = kPages[page].heading;
        // The first letter is left to the dot of the pattern, as its case may differ. "Bezier
        // Cubic Arc" gives "ezier"; "Arc" has no space, so find() returns npos and substr() takes
        // all the rest, "rc".
        const std::string rest = heading.substr(1, heading.find(' ') - 1);
        if (page != shapedemo::kAboutPage) {
            EXPECT_THAT(text.text, testing::ContainsRegex("^(Class m|A )." + rest + ' '));
        }
    }
    EXPECT_THAT(shapedemo::PageTexts[shapedemo::kPointPage].text,
                testing::HasSubstr("an x-y location"));
}

TEST_F(Painting, EveryFigureStandsClearOfItsExplanation) {
    constexpr mRect kBelowSignature(kPage.x1, kPage.y1, kPage.x2, kPage.y2 - 62);
    for (int page = shapedemo::kArcPage; page < shapedemo::kPageCount; ++page) {
        SCOPED_TRACE(kPages[page].heading);
        const Ink text = Draw([&] { shapedemo::DrawPageText(kPage, shapedemo::PageTexts[page]); });
        // Within 4 pixels of the explanation there may be no ink but its own. The figure then has
        // to show as more than 250 pixels outside that room and below the top 62 rows.
        const mRect room = BoundsOf(text).Inflated(4);
        // Drawn once and kept, as the point page differs at each call and both checks should see
        // the same ink.
        const Ink ink = Page(page);
        EXPECT_TRUE(Inside(ink, room) == text);
        EXPECT_GT(Inside(Outside(ink, room), kBelowSignature).size(), 250U);
    }
}

TEST_F(Painting, ANumberThatIsNoPageDrawsNothing) {
    EXPECT_TRUE(Page(-1).empty());
    EXPECT_TRUE(Page(shapedemo::kPageCount).empty());
}

TEST_F(Painting, ThePointPageScattersAfreshEachTime) {
    EXPECT_FALSE(Page(shapedemo::kPointPage) == Page(shapedemo::kPointPage));
}

TEST_F(Painting, EveryTextFitsItsPanel) {
    const struct {
        const char* name;
        std::function<void()> paint;
        int color;
        mRect room;
    } cases[] = {
        {"showcase", [] { showcase::DrawIntroduction(kPage); }, mCLRBLACK, kPage},
        {"shadedemo", [] { shadedemo::Paint(kClient); }, mCLRBLUE1, {303, 14, 578, 355}},
        {"typedemo", [] { typedemo::Paint(kClient); }, mCLRBLUE1, {15, 15, 577, 105}},
        {"tiledemo",
         [] { tiledemo::Paint(kClient, nullptr, nullptr); },
         mCLRBLUE1,
         {345, 179, 580, 357}},
        {"glyphdemo", [] { glyphdemo::Paint(kClient, nullptr); }, mCLRBLUE1, {14, 14, 578, 195}},
    };
    for (const auto& test : cases) {
        const mRect text = BoundsOf(InColor(Draw(test.paint), test.color));
        // The typedemo panel runs from y 15 to 105, so its text has to be taller than 45 and keep
        // 8 pixels from the edges.
        EXPECT_EQ(mRelate(text, test.room.Deflated(8)), mINSIDE) << test.name;
        // An empty line in place of a blank one would cut the text short.
        EXPECT_GT(text.Height(), test.room.Height() / 2) << test.name;
    }
}

TEST_F(Painting, TheIconsRunUpwardFromTheLowerLeft) {
    const Ink grid = Draw([&] { glyphdemo::Paint(kClient, icons); });
    // Icons stand 15 to a row and 38 pixels apart both ways. Icon 59 is 3 * 15 + 14, so it lies at
    // x 14 + 14 * 38 = 546 and y 209 + 3 * 38 = 323.
    const std::pair<int, mPoint> places[] = {
        {0, {14, 209}}, {14, {546, 209}}, {15, {14, 247}}, {59, {546, 323}}};
    for (const auto& place : places) {
        const Ink icon = Draw([&] { mBmpDrawIcon(*icons, place.first, place.second); });
        EXPECT_TRUE(Inside(grid, mRect(place.second, mSize(32, 32))) == icon) << place.first;
    }
}

TEST_F(Painting, AMissingPictureLeavesTheRestInPlace) {
    const auto tiles = [&](const mBitmap* left, const mBitmap* right) {
        return Draw([&] { tiledemo::Paint(kClient, left, right); });
    };
    constexpr mRect kSheet(12, 12, 333, 357);
    constexpr mRect kCowl(356, 23, 569, 179);
    EXPECT_TRUE(tiles(nullptr, strip) == Outside(tiles(sheet, strip), kSheet));
    // What appears in the strip's place is left open by taking kCowl out of both sides; the next
    // check asks only that it differs.
    EXPECT_TRUE(Outside(tiles(sheet, nullptr), kCowl) == Outside(tiles(sheet, strip), kCowl));
    EXPECT_FALSE(tiles(sheet, nullptr) == tiles(sheet, strip));

    constexpr mRect kGrid(14, 209, 577, 354);
    EXPECT_TRUE(Draw([&] { glyphdemo::Paint(kClient, nullptr); }) ==
                Outside(Draw([&] { glyphdemo::Paint(kClient, icons); }), kGrid));

    EXPECT_EQ(showcase::LogoHeight(nullptr), showcase::LogoHeight(logo));
    EXPECT_TRUE(Draw([] { showcase::DrawLogo(kLogo, nullptr); }).empty());
}

TEST_F(Painting, TheFontSampleLeavesNothingBehindForItsNextPaint) {
    const auto paint = [] { typedemo::Paint(kClient); };
    // Anything the first paint left set, outside the canvas that Draw replaces, would show in the
    // second.
    const Ink first = Draw(paint);
    EXPECT_TRUE(Draw(paint) == first);
}

} // namespace
