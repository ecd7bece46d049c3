/*
 * Checks the palette, the shared pens and brushes, the line styles, patterns and mixes, and the
 * table of looks. Patterns and styles are told apart by the pictures they draw, so the tests do
 * not depend on how the platform numbers them. Pens, brushes and mixes keep state between calls,
 * and the order of the calls is therefore part of what is tested.
 */
#include <set>

#include <gtest/gtest.h>

#include "host/graphics/shapes.h"
#include "host/presentation/color_manager.h"
#include "host/presentation/look_table.h"
#include "kernel/attributes/look.h"
#include "tests/support/failing_allocator.h"
#include "tests/support/graphics_canvas.h"

namespace {

TEST(Palette, NamesItsColoursAndTakesAnyOtherIndexAsBlack) {
    EXPECT_STREQ(mClrName(mCLRGRAY6), "Gray6");
    EXPECT_STREQ(mClrAltName(mCLRBROWN3), "Birch");
    EXPECT_EQ(mClrPalette().items[mCLRGREEN2].Rgb(), 0x2BB655);
    // Input and output are the same array, so the conversion has to work in place. The indexes
    // just below and just above the range both give black.
    int colors[] = {mCLRCYAN2, -1, mCLRCOUNT};
    mClrRgbArray(3, colors, colors);
    EXPECT_EQ(std::vector(colors, colors + 3), std::vector({0x0092AA, 0, 0}));
}

// Calls that name colours alone share one pen, and calls with a style share another. The GRAY3
// call changes the object behind plain: its first colour is new, RED2 stays from the earlier call,
// and the styled pen is untouched. Brushes work the same way.
TEST(Palette, SharedAttributesKeepWhatACallDoesNotName) {
    const mPen& plain = mClrPen(mCLRBLACK, mCLRRED2);
    const mPen& styled = mClrPen(mCLRWHITE, mCLRWHITE, mLINEDOT, 3);
    EXPECT_EQ(&mClrPen(mCLRGRAY3), &plain);
    EXPECT_EQ(plain, mPen(0xB9B9B9, 0xFF0055, mLINESOLID, 1));
    EXPECT_EQ(styled, mPen(mRGBWHITE, mRGBWHITE, mLINEDOT, 3));
    mClrBrush(mCLRBLACK, mCLRWHITE);
    mClrBrush(mCLRGRAY1, mCLRGRAY2, mPATHATCH);
    EXPECT_EQ(mClrBrush(mCLRGRAY5), mBrush(0xE0E0E0, mRGBWHITE, mPATSOLID));
}

TEST(ColorManager, HasEightLineStylesAndThirteenPatternsAndTakesOthersAsSolid) {
    Canvas canvas(64, 8);
    const auto line = [&](int style) {
        return canvas.PictureOf([=] { mGpiTrace(mLine(0, 0, 63, 0), mPen(0, 0, style, 1)); });
    };
    const auto fill = [&](int pattern) {
        return canvas.PictureOf(
            [=] { mGpiPaint(mRect(0, 0, 7, 7), mBrush(0, mRGBWHITE, pattern)); });
    };
    std::set<std::string> lines;
    std::set<std::string> fills;
    // Sixteen indexes go beyond what exists. The extra ones draw as solid and add no new picture
    // to a set.
    for (int index = 0; index < 16; ++index) {
        lines.insert(line(index));
        fills.insert(fill(index));
    }
    EXPECT_EQ(lines.size(), 8U);
    EXPECT_GE(fills.size(), 12U); // the halftone may be the medium dither
    EXPECT_EQ(fill(mPATVERTICAL), fill(mPATVERTICAL + 1));
    EXPECT_EQ(line(255), line(mLINESOLID));
    EXPECT_EQ(fill(255), fill(mPATSOLID));
    EXPECT_EQ(mWinQueryLastError(), 0);
}

// Cyan over yellow tells the mixes apart: 0x00FFFF and 0xFFFF00 give magenta by xor, white by or
// and green by and. A solid fill depends on the foreground mix and a blank one on the background
// mix, so both are drawn.
TEST(ColorManager, KeepsAMixAcrossBrackets) {
    Canvas canvas(1, 1);
    const auto over = [&](int pattern) {
        return canvas.PictureOf([&] {
            canvas.Clear(Canvas::kYellow);
            mGpiPaint(mRect(), mBrush(Canvas::kCyan, Canvas::kCyan, pattern));
        });
    };
    // The mixes outlive a bracket, so each setter answers with the one from the pass before. The
    // list ends with mMIXOVERPAINT, which leaves the state as it was found.
    int previous = mMIXOVERPAINT;
    for (const auto& [mix, picture] :
         {std::pair{mMIXXOR, "M\n"}, {mMIXOR, "W\n"}, {mMIXAND, "G\n"}, {mMIXOVERPAINT, "C\n"}}) {
        EXPECT_EQ(mClrSetMix(mix), previous);
        EXPECT_EQ(mClrSetBackMix(mix), previous);
        // 4 is no mix: the call leaves the present one in force and returns it.
        EXPECT_EQ(mClrSetMix(4), mix);
        EXPECT_EQ(over(mPATSOLID), picture);
        EXPECT_EQ(over(mPATBLANK), picture);
        previous = mix;
    }
}

TEST(Looks, AnswerByKindAndStateWhileThereIsATable) {
    const struct {
        int kind;
        int state;
        mBrush brush;
        int text;
    } cases[] = {{mKINDSTDWINDOW, mLOOKACTIVE, {0xE0E0E0, 0xB9B9B9, 0}, 0},
                 {mKINDSELECTOR, mLOOKINACTIVE, {0xC9C9C9, 0xC9C9C9, 0}, 0},
                 {mKINDSELECTOR, mLOOKHIGHLIGHTED, {0xC9C9C9, 0xB9B9B9, 0}, 0x0000AA},
                 {mKINDCONTROL, mLOOKINACTIVE, {0xC9C9C9, 0xB9B9B9, 0}, 0},
                 {mKINDCONTROL, mLOOKSTATES, mBrush::Default(), 0}};
    FailEachAllocation([&](AllocationFailure& failure) {
        int result = 0;
        const bool failed = failure.During([&] { result = mPsLookTableInit(); });
        // Without memory there is no table, and each look falls back to the default brush and text
        // colour 0. With a table, the same fallback serves a state out of range, as in the last
        // case.
        EXPECT_EQ(result, failed ? -1 : 0);
        for (const auto& c : cases) {
            const mKindLook look(c.kind);
            EXPECT_EQ(look.Brush(c.state), failed ? mBrush::Default() : c.brush);
            EXPECT_EQ(look.TextStyle(c.state).fgColor, failed ? 0 : c.text);
        }
        mPsLookTableTerm();
        EXPECT_EQ(mPsLookPen(0, 0), nullptr);
    });
}

} // namespace
