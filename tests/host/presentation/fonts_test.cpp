/*
 * Checks how fonts are found, selected, sized and measured, and that the font list survives a
 * restart. Metrics are compared with the rows of ink that letters really leave on a canvas. The
 * current font, its box, direction, angle and spacing are shared state, which a specification
 * replaces as a whole and hands back for restoring. Where a test creates a canvas or session
 * without drawing on it, the object is there to keep the graphics running.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "host/graphics/text.h"
#include "host/presentation/font_manager.h"
#include "host/presentation/host_font.h"
#include "platform/text/code_page.h"
#include "tests/host/graphics/pixels.h"
#include "tests/support/failing_allocator.h"
#include "tests/support/graphics_canvas.h"
#include "tests/support/printers.h"

namespace {

mFontDesc* Outline(const char* name) {
    // Outline fonts have no height of their own to search by, hence the 0.
    return mFntFind(name, 0, mFONTOUTLINE);
}

// The same next index gives another font at each call, so the place in the walk is kept by the
// font manager and not here.
int CountWalk(int first, int next) {
    int count = 0;
    for (mFontDesc* font = mFntByIndex(first); font; font = mFntByIndex(next))
        ++count;
    return count;
}

/// The Latin and Greek ones.
std::string LettersOf(ULONG codePage) {
    std::string letters;
    // The counter is an int because a byte could never exceed UINT8_MAX and the loop would not
    // end. Signs such as the box-drawing ones are left out, as they lie beyond the last letter in
    // Unicode.
    for (int code = 'A'; code <= UINT8_MAX; ++code) {
        const char32_t c = platform::ToUnicode(*platform::FindCodePage(codePage), code);
        if (c <= 'Z' || ('a' <= c && c <= 'z') || (U'À' <= c && c <= U'ω'))
            letters += static_cast<char>(code);
    }
    return letters;
}

struct Reach {
    int above;
    int below;
};

/// The rows on either side of the baseline that any of the letters touches, however faintly.
Reach ReachOf(Canvas& canvas, const std::string& letters) {
    // A quarter of the canvas is left below and to the left for descenders and overhanging
    // strokes. The letters are drawn on top of each other, so the bounds are those of the tallest
    // and the deepest.
    const mPoint origin(canvas.Width() / 4, canvas.Height() / 4);
    canvas.Clear();
    for (const char letter : letters)
        mGpiText(std::string{letter}.c_str(), origin, {0, 0, mALIGNLEFT, mALIGNBASELINE});
    const mRect ink = InkBounds(canvas);
    // The baseline row itself counts as above. With the origin at row 100 and ink in rows 95 to
    // 149, the reach is 50 above and 5 below.
    return {ink.y2 + 1 - origin.y, origin.y - ink.y1};
}

TEST(FontManager, FillsEverySlotWithAFontOfItsCell) {
    const Canvas canvas(1, 1);
    const int heights[] = {16, 16, 21, 16, 20, 16, 20, 14, 8};
    for (int slot = 0; slot < mFNTSLOTCOUNT; ++slot) {
        ASSERT_NE(mFntByIndex(slot), nullptr) << slot;
        mFntSelect(mFntByIndex(slot));
        EXPECT_EQ(mGpiTextHeight("x"), heights[slot]) << slot;
    }
    EXPECT_EQ(mFntByIndex(mFNTSLOTCOUNT), nullptr);
    // Eight fonts are raster fonts and the outline fonts make up the rest, so the two walks
    // together cover the list without overlap.
    EXPECT_EQ(CountWalk(mFNTFIRSTRASTER, mFNTNEXTRASTER), 8);
    EXPECT_EQ(CountWalk(mFNTFIRSTOUTLINE, mFNTNEXTOUTLINE), mFntCount() - 8);
    EXPECT_EQ(mWinQueryLastError(), 0);
}

TEST(FontManager, FindsByNameKindHeightAndAttributes) {
    const GraphicsSession session;
    EXPECT_EQ(mFntFind("Helv", 18, mFONTRASTER), mFntByIndex(mFNTSANS)); // the first of two as near
    // The candidates are 16 and 20 high, so 19 is nearer to the larger one, while 18 is two away
    // from both.
    EXPECT_EQ(mFntFind("Helv", 19, mFONTRASTER), mFntByIndex(mFNTSANSLARGE));
    EXPECT_EQ(mFntFind("Helv", 40000, mFONTRASTER), nullptr);
    EXPECT_EQ(Outline("Helv"), nullptr);

    mFontDesc* bold = Outline("Helvetica Bold");
    ASSERT_NE(bold, nullptr);
    EXPECT_EQ(bold->attrs.weight, mFONTBOLD);
    EXPECT_EQ(bold->attrs.family, mFONTSANSSERIF);
    EXPECT_EQ(Outline("Courier")->attrs.pitch, mFONTFIXED);
    EXPECT_EQ(Outline("Tms Rmn")->attrs.family, mFONTSERIF);
    // Name and attributes both have to match: the bold attributes do not fit the plain font.
    EXPECT_EQ(mFntFind("Helvetica Bold", 0, bold->attrs, mFONTOUTLINE), bold);
    EXPECT_EQ(mFntFind("Helvetica", 0, bold->attrs, mFONTOUTLINE), nullptr);
}

TEST(FontManager, CountsCharactersFromTheFirstAndSurvivesAFontOfNoWidth) {
    // The host counts these characters from the first one: 32 + 200 gives 232, and 1 and 2 give 33
    // and 34. The average width stays zero here, and the count per 720 has to come out as 0
    // instead of dividing by it.
    FONTMETRICS host{};
    host.sFirstChar = 32;
    host.sLastChar = 200;
    host.sBreakChar = 1;
    host.sDefaultChar = 2;
    const mFontMetrics metrics = mFntMetricsFromHost(host);
    EXPECT_EQ(
        std::tuple(metrics.lastChar, metrics.breakChar, metrics.defaultChar, metrics.charsPer720),
        std::tuple(232, 33, 34, 0));
}

TEST(FontManager, SizesOutlineFontsAlone) {
    const Canvas canvas(1, 1);
    mFntSelect(mFntByIndex(mFNTSANS), {40, 40});
    // A raster font keeps 16 by 16 whatever box is asked for, both when it is selected and
    // afterwards.
    EXPECT_EQ(mFntSetCharBox({50, 50}), mSize(16, 16));
    EXPECT_EQ(mFntCharBox(), mSize(16, 16));

    mFntSelect(Outline("Helvetica"), {32, 32});
    const int width = mGpiTextWidth("wide enough");
    const int ascender = mFntMaxAscender();
    // A side of 0 becomes 16. The box goes from 32 by 32 to 16 by 64, so the width halves and the
    // ascender doubles, give or take rounding.
    mFntSetCharBox({0, 64});
    EXPECT_EQ(mFntCharBox(), mSize(16, 64));
    EXPECT_NEAR(mGpiTextWidth("wide enough"), width / 2.0, 2);
    EXPECT_NEAR(mFntMaxAscender(), 2 * ascender, 1);
}

TEST(FontManager, TellsTheMetricsOfOutlineFontsAsTheyAreDrawn) {
    Canvas canvas(200, 400);
    for (const char* name : {"Helvetica", "Helvetica Bold", "Tms Rmn", "Courier"}) {
        for (const mSize& box : {mSize(9, 5), {9, 9}, {16, 16}, {90, 69}, {100, 100}, {30, 270}}) {
            SCOPED_TRACE(testing::Message() << name << ' ' << box.w << 'x' << box.h);
            for (const ULONG codePage : {437, 850, 1252}) {
                // The code page has to be set before the font is selected, because the selection
                // works from these attributes.
                mFntHostAttrs(Outline(name))->usCodePage = codePage;
                mFntSelect(Outline(name), box);
                const Reach all = ReachOf(canvas, LettersOf(codePage));
                // The extremes are bounds, so no letter of the code page may reach beyond them,
                // but they may leave room. Their sum has to equal the text height exactly.
                EXPECT_GE(mFntMaxAscender(), all.above);
                EXPECT_GE(mFntMaxDescender(), all.below);
            }
            EXPECT_EQ(mFntMaxAscender() + mFntMaxDescender(), mGpiTextHeight("x"));
            // A row that is barely touched counts as a whole one.
            const double slack = std::max(0.04 * box.h, 1.0);
            // The slack is 4 percent of the box height but at least one row: 10.8 rows at a height
            // of 270, and 1 at a height of 5.
            EXPECT_NEAR(mFntXHeight(), ReachOf(canvas, "x").above, slack);
            EXPECT_NEAR(mFntAscent(), ReachOf(canvas, "d").above, slack);
        }
    }
}

TEST(FontManager, TellsTheSameMetricsOutsideABracket) {
    const GraphicsSession session;
    const auto metrics = [] {
        mFntSelect(Outline("Courier"));
        mFntSetCharBox({40, 90});
        return std::tuple(mFntMaxAscender(), mFntMaxDescender(), mFntXHeight(), mFntAscent());
    };
    mPsBeginDrawing(NULLHANDLE, NULLHANDLE, mPSSCREEN);
    const auto inside = metrics();
    mPsEndDrawing();
    // The font and box are set again after the bracket has ended, so the metrics cannot simply be
    // left over from inside it.
    EXPECT_EQ(metrics(), inside);
}

TEST(FontManager, RestoresWhatASpecificationReplaced) {
    const Canvas canvas(1, 1);
    mFntApplySpec(mFontSpec(Outline("Tms Rmn"), {20, 30}, mRIGHT, 300, 2));
    const mSize size = mGpiTextSize("text");
    // A specification without a font selects the default one. The call returns all that was in
    // force before, which is applied again further down.
    const mFontSpec saved = mFntApplySpec(mFontSpec(nullptr, mUP, 0, 0));
    EXPECT_EQ(mFntCurrent(), mFntByIndex(mFNTDEFAULT));
    // 7 is no direction, so up stays in force, as the baseline vector on the next line shows.
    EXPECT_EQ(mFntSetDirection(7), mUP);
    EXPECT_EQ(mFntBaselineVector(10), mVector(0, 10));
    mFntApplySpec(saved);
    EXPECT_EQ(mGpiTextSize("text"), size);
    EXPECT_EQ(std::tuple(mFntDirection(), mFntCharAngle(), mFntCharExtra()),
              std::tuple(mRIGHT, 300, 2));
    EXPECT_EQ(mWinQueryLastError(), 0);
}

TEST(FontManager, ResetsTheBoxOnReleaseOnlyInTheVariant) {
#ifdef TESSEL_RESET_CHAR_BOX
    const mSize afterwards(16, 16);
#else
    const mSize afterwards(30, 40);
#endif
    const Canvas canvas(1, 1);
    mFntSelect(Outline("Helvetica"), {30, 40});
    // No box is passed here, so what remains is either the box of the font just released or, where
    // it is reset, 16 by 16.
    mFntSelect(Outline("Courier"));
    EXPECT_EQ(mFntCharBox(), afterwards);
    mFntSetCharBox({30, 40});
    // The box passed along with a raster font is ignored, so 9 by 9 must not appear in either
    // build.
    mFntSelect(mFntByIndex(mFNTSANS), {9, 9});
    EXPECT_EQ(mFntCharBox(), afterwards);
}

TEST(FontManager, LeavesNothingDanglingAndStartsAgainEvenShortOfMemory) {
    const GraphicsSession session;
    const int all = mFntCount();
    FailEachAllocation([&](AllocationFailure& failure) {
        // Each pass ends what the session or the pass before started, so nothing may be left to
        // point at the old fonts.
        mPsTerm();
        EXPECT_EQ(mFntCurrent(), nullptr);
        EXPECT_EQ(mFntByIndex(mFNTSERIF), nullptr);
        testing::internal::CaptureStdout();
        const bool failed = failure.During([] { mPsInit(0); });
        const std::string printed = testing::internal::GetCapturedStdout();
        // The query also clears the error, so that the check at the end of the pass sees only
        // errors made after it.
        const bool hadSpace = mWinQueryLastError() == 0;
        // The message is expected only when a drawing space was obtained and the list of fonts
        // still came out empty.
        EXPECT_EQ(printed, hadSpace && mFntCount() == 0 ? "alloc failed!\n" : "");
        // A failed allocation may cost nothing, one font or the whole list, but no other number.
        EXPECT_TRUE(mFntCount() == all || (failed && (mFntCount() == all - 1 || mFntCount() == 0)));

        mPsBeginDrawing(NULLHANDLE, NULLHANDLE, mPSSCREEN);
        // With an empty list this selects a null font, and text still has to have a width.
        mFntSelect(mFntByIndex(mFNTSERIF));
        EXPECT_GT(mGpiTextWidth("x"), 0);
        mPsEndDrawing();
        EXPECT_EQ(mWinQueryLastError(), 0);
    });
}

} // namespace
