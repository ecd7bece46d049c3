/*
 * Checks where text lands relative to its anchor point or rectangle, first from made-up metrics
 * and then from the pixels that reach a canvas. The drawing tests compare the bounds of the ink
 * with the sizes that the measuring calls report. Those calls answer for the font selected last,
 * so a font has to be selected before text is measured or drawn.
 */
#include <gtest/gtest.h>

#include "host/graphics/graphics.h"
#include "host/presentation/font_manager.h"
#include "tests/host/graphics/pixels.h"
#include "tests/support/printers.h"

namespace {

mTextStyle Aligned(int horizontal, int vertical) {
    return {Canvas::kRed, Canvas::kBlue, horizontal, vertical};
}

// The three vectors are the run of the text, its full height and its descent. Half of an odd width
// is rounded towards zero, so 61 gives the 30 of the centred cases. Vertically, bottom raises the
// start by 3, top gives 3 - 14 = -11 and middle 3 - 7 = -4. A style without alignment counts as
// left on the baseline.
TEST(Text, StartsWhereItsAlignmentSays) {
    const mVector upright[] = {{61, 0}, {0, 14}, {0, 3}};
    // A quarter turn takes (x, y) to (-y, x), and the expected start has to turn with the vectors.
    const mVector turned[] = {{0, 61}, {-14, 0}, {-3, 0}};
    const struct {
        int horizontal;
        int vertical;
        mPoint start;
    } cases[] = {{mALIGNLEFT, mALIGNBASELINE, {0, 0}},
                 {mALIGNCENTER, mALIGNBOTTOM, {-30, 3}},
                 {mALIGNRIGHT, mALIGNTOP, {-61, -11}},
                 {mALIGNCENTER, mALIGNMIDDLE, {-30, -4}},
                 {0, 0, {0, 0}}};
    const mPoint at(100, 50);
    for (const auto& c : cases) {
        const mTextStyle style = Aligned(c.horizontal, c.vertical);
        EXPECT_EQ(mGpiTextStart("", at, style, upright), at + c.start);
        EXPECT_EQ(mGpiTextStart("", at, style, turned), at + mRotatePoint(c.start, 1));
    }
}

TEST(Text, KeepsToItsCornerOfARectangle) {
    Canvas canvas(200, 100);
    mFntSelect(mFntByIndex(mFNTSANS));
    const mRect in(20, 10, 180, 90);
    const mSize size = mGpiTextSize("Hedge");
    EXPECT_EQ(size.h, 16);
    const std::pair<mTextStyle, mPoint> cases[] = {
        {Aligned(mALIGNLEFT, mALIGNBOTTOM), {20, 10}},
        {Aligned(mALIGNRIGHT, mALIGNTOP), mPoint(180, 90) - size.AsPoint()},
        {Aligned(mALIGNCENTER, mALIGNMIDDLE), {100 - size.w / 2, 50 - size.h / 2}}};
    for (const auto& [style, corner] : cases) {
        canvas.Clear();
        mGpiText("Hedge", in, style);
        const mRect box = mGpiTextRect("Hedge") + corner;
        // A union equal to the box means that no ink lies outside it. The width check then rules
        // out text that was clipped or not drawn at all.
        EXPECT_EQ(InkBounds(canvas).Union(box), box);
        EXPECT_GT(InkBounds(canvas).Width(), size.w - 4);
    }
}

TEST(Text, LooksCentredOnAButton) {
    Canvas canvas(70, 30);
    mFntSelect(mFntByIndex(mFNTSANS));
    // An even and an odd height try the rounding of the middle both ways. The space below the
    // capitals may differ from that above them by one row.
    for (const int top : {24, 25}) {
        canvas.Clear();
        mGpiText("FILL", mRect(0, 0, 69, top), Aligned(mALIGNCENTER, mALIGNMIDDLE));
        const mRect capitals = InkBounds(canvas);
        EXPECT_NEAR(capitals.y1, top - capitals.y2, 1) << top;
    }
}

TEST(Text, AlignsAlongItsOwnAxesWhenTurned) {
    Canvas canvas(201, 201);
    mFontDesc* font = mFntFind("Helvetica", 0, mFONTOUTLINE);
    const mPoint at(100, 100);
    mRect upright;
    int width = 0;
    for (int turns = 0; turns < 4; ++turns) {
        canvas.PictureOf([&] {
            mFntApplySpec(mFontSpec(font, {24, 24}, mRIGHT, turns * mQUARTERTURN, 0));
            mGpiText("HELP", at, Aligned(mALIGNRIGHT, mALIGNTOP));
        });
        if (turns == 0) {
            upright = InkBounds(canvas) - at;
            width = mGpiTextWidth("HELP");
        }
        // The ink of the unturned text serves as the pattern. Turned about the anchor, it has to
        // match within two pixels on each side, as glyphs are rasterised afresh at another angle.
        const mRect expected = upright.Rotated(turns) + at;
        EXPECT_EQ(mRelate(InkBounds(canvas), expected.Inflated(2)), mINSIDE) << turns;
        EXPECT_EQ(mRelate(InkBounds(canvas), expected.Deflated(2)), mCONTAINS) << turns;
        EXPECT_NEAR(mGpiTextWidth("HELP"), width, 1);
        EXPECT_NEAR(mGpiTextBar("HELP").centerln.Length(), width, 1);
    }
    EXPECT_LE(upright.x2, 0);
    EXPECT_LE(upright.y2, 0);
    EXPECT_EQ(mWinQueryLastError(), 0);
}

TEST(Text, EndsAtTheTerminatorOfAStringWithSpareRoom) {
    mString roomy("ab and more");
    roomy << mStrManip(mMANIPTRUNCATE, 2);
    // Truncation ends the text but leaves length above 2, so measuring by length would count
    // characters beyond the terminator.
    ASSERT_GT(roomy.length, 2);
    Canvas canvas(120, 20);
    const mTextStyle style = Aligned(mALIGNLEFT, mALIGNBOTTOM);
    EXPECT_EQ(mGpiTextWidth(roomy), mGpiTextWidth("ab"));
    EXPECT_EQ(canvas.PictureOf([&] { mGpiText(roomy, mPoint(), style); }),
              canvas.PictureOf([&] { mGpiText("ab", mPoint(), style); }));
    canvas.PictureOf([&] { mGpiText(mString(), mPoint(), style); });
    EXPECT_EQ(canvas.DrawnCount(), 0);
    EXPECT_EQ(mWinQueryLastError(), 0);
}

TEST(Text, LinesKeepTheirColourAndStopAtAnEmptyOne) {
    mTextStyle style = Aligned(mALIGNCENTER, mALIGNTOP);
    style.underline = mUNDERLINEBG;
    mTextLines lines("one\nHHH\n\nunseen\n");
    Canvas canvas(60, 70);
    const int height = mGpiTextHeight("one");
    const std::string block = canvas.PictureOf([&] { mGpiTextLines(lines, {30, 68}, style); });
    // The second line hangs one text height below the first, and the empty third line ends the
    // block, so "unseen" leaves no ink.
    EXPECT_EQ(block, canvas.PictureOf([&] {
        mGpiText("one", mPoint(30, 68), style);
        mGpiText("HHH", mPoint(30, 68 - height), style);
    }));

    const mLine underline = mGpiTextUnderline("HHH", mPoint(30, 68 - height), style);
    EXPECT_EQ(underline.Length(), mGpiTextWidth("HHH"));
    EXPECT_EQ(canvas.At(underline.p2.x, underline.p2.y), Canvas::kBlue);
    ForEachPixel(canvas, [&](int x, int y) {
        // These are the rows of the second line above its underline, where blue would mean that
        // the letters took the underline's colour.
        if (underline.p1.y < y && y < 68 - height) {
            EXPECT_LE(canvas.At(x, y) & 0xFF, Canvas::kBackground & 0xFF) << "blue text";
        }
    });
}

} // namespace
