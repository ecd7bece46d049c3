/*
 * Paints the font sample: an explanation in a strip at the bottom and, above it, a widening
 * column, stacked letters, a clock face and a text along a curve. The current font is shared
 * state: each step draws and measures with what was applied last, so the order in DrawSpecimens
 * matters. The clock is sized by its font, and the curve is placed by the clock. Where the font is
 * no outline font, the column and the curve do without stretching and turning.
 */
#include "demos/typedemo/painting.h"

#include "demos/common/sample_panel.h"
#include "host/graphics/graphics.h"
#include "host/presentation/palette.h"
#include "kernel/foundation/int_math.h"

namespace typedemo {
namespace {

constexpr int ShadowColors[] = {mCLRBLACK, mCLRGRAY1, mCLRGRAY2, mCLRGRAY3,
                                mCLRGRAY4, mCLRGRAY5, mCLRGRAY3};

mTextLines ExplanationText(
    "The Tessel/ZD Font Manager makes life a lot easier for the developer needing extensive\n"
    "control of text.  It supports both outline and raster fonts, with all that the host can do "
    "with\n"
    "them.  The diagram above was drawn with outline fonts, and shows a few of the things that\n"
    "are possible: text that is stretched, shadowed, turned, and set along a curve.\n");

/// Null, which stands for the default font, if there is none of that name.
mFontDesc* FindOutlineFont(const mString& face) {
    constexpr int kAnyHeight = 18;
    return mFntFind(face, kAnyHeight, mFONTOUTLINE);
}

/// Only an outline font can be stretched and turned.
bool IsOutline(const mFontDesc* font) {
    return font && font->attrs.kind == mFONTOUTLINE;
}

mString LetterOf(const mString& text, int index) {
    const char letter[] = {text.text[index], '\0'};
    return letter;
}

void DrawWideningColumn(const mRect& panel) {
    constexpr int kMaxLines = 11;
    constexpr int kLeading = 4;
    constexpr mPoint kMargin(8, 5);
    mFontSpec spec(FindOutlineFont("Helvetica"), mRIGHT, 0, 0);
    mFntApplySpec(spec);
    // The box can be read only after the font has been applied. It holds the natural size from
    // which the stretching starts.
    spec.charBox = mFntCharBox();

    int& stretch = IsOutline(spec.font) ? spec.charBox.w : spec.charExtra;
    mPoint at(panel.x1 + kMargin.x, panel.y2 - kMargin.y - spec.charBox.h);
    for (int line = 1; line <= kMaxLines && at.y >= panel.y1 + kMargin.y; ++line) {
        mGpiText("Helvetica", at, mClrTextStyle(mCLRRED1));
        at.y -= spec.charBox.h + kLeading;
        stretch += line;
        mFntApplySpec(spec);
    }
}

/// In the font that is current.
void DrawStackedLetters(const mRect& panel) {
    const mSize oldBox = mFntSetCharBox(mSize(150, 165));
    mPoint at(panel.x1 + 147, panel.y1 + 107);
    // Each copy lies one to the right and one below the last and covers part of it, so the colours
    // remain as a stepped edge. After seven steps the white one goes on top, at 154,100 from the
    // panel's corner.
    for (const int color : ShadowColors) {
        mGpiText("ZD", at, mClrTextStyle(color));
        at += mPoint(1, -1);
    }
    mGpiText("ZD", at, mClrTextStyle(mCLRWHITE));
    mFntSetCharBox(oldBox);
}

/// A circle that text hangs from, with its feet toward the centre.
struct Dial {
    mPoint center;
    int radius;
};

/// Draws the text at n / d of a turn, clockwise from the top.
void DrawOnDial(const mString& text, const Dial& dial, int n, int d, mFontDesc* font) {
    // For hour 3 of 12, 900 - 900 gives 0, the point on the right, and the text is turned to -900,
    // folded to 2700, so its feet point to the centre. Hour 12 gives 900 - 3600, folded to 900:
    // the top, with upright text.
    const int angle = mFoldAngle(mQUARTERTURN - mMulDiv(mFULLTURN, n, d));
    mFntApplySpec(mFontSpec(font, mRIGHT, mFoldAngle(angle - mQUARTERTURN), 0));
    mGpiText(text, dial.center + mPolarVector(dial.radius, angle),
             mClrTextStyle(mCLRBLUE2, mCLRBLUE2, mALIGNCENTER, mALIGNTOP));
}

struct Clock {
    Dial numerals;
    Dial sentence;
    mFan ring;
};

/// In the upper right corner, with a ring that is wide enough for the current font.
Clock LayOutClock(const mRect& panel) {
    constexpr int kMargin = 11;
    constexpr int kClearance = 3;
    const int radius = mMulDiv(panel.Height(), 2, 3) / 2;
    const mPoint center(panel.x2 - radius - kMargin, panel.y2 - radius - kMargin);
    // With a panel 300 high and a font 16 high, the radius is 100, the ring reaches from 76 to
    // 103, and the sentence hangs at 73, just inside it.
    const mFan ring(center, radius - mFntCharHeight() - 8, radius + kClearance, 0, mFULLTURN);
    return {{center, radius}, {center, ring.r1 - kClearance}, ring};
}

void DrawClock(const Clock& clock, mFontDesc* font) {
    constexpr int kHours = 12;
    mGpiPaint(clock.ring, mClrBrush(mCLRBLUE3));
    mGpiFrame(clock.ring, mClrPen(mCLRBLACK, mCLRWHITE));
    for (int hour = 1; hour <= kHours; ++hour)
        DrawOnDial(mString() << hour, clock.numerals, hour, kHours, font);

    // The blank at the end keeps the full stop apart from the H, since the text goes right round
    // the dial.
    const mString sentence("Here you see a clock face. ");
    for (int i = 0; i < sentence.length; ++i)
        DrawOnDial(LetterOf(sentence, i), clock.sentence, i, sentence.length, font);
}

/// An S that starts left of the clock and ends below it.
mBezier CurveBeside(const Clock& clock) {
    const int swing = clock.sentence.radius * 3 / 4;
    const int top = swing - 40;
    const int bottom = -swing - 5;
    // Each inner point is level with the end next to it, so the curve starts and ends
    // horizontally.
    const mPoint points[] = {{-290, top}, {-145, top}, {-145, bottom}, {0, bottom}};
    mBezier curve(points);
    curve += clock.numerals.center + mPoint(150 - clock.numerals.radius, -90);
    return curve;
}

/// Each letter has an equal share of the curve, and is turned and stretched to fit its chord.
void DrawAlongCurve(const mString& text, const mBezier& curve) {
    constexpr int kLetterGap = 2;
    mFontSpec spec(FindOutlineFont("Helvetica Bold"), mSize(27, 27), mRIGHT, 0, 0);
    mGpiTrace(curve, mClrPen(mCLRCYAN1));
    for (int i = 0; i < text.length; ++i) {
        // Neighbouring chords share a point: letter i ends where letter i + 1 starts. A blank uses
        // up its share too.
        const mLine chord(curve.PointAtFraction(i, text.length),
                          curve.PointAtFraction(i + 1, text.length));
        if (IsOutline(spec.font)) {
            spec.angle = chord.Angle();
            spec.charBox.w = chord.Length() - kLetterGap;
        }
        mFntApplySpec(spec);
        mGpiText(LetterOf(text, i), chord.PointAtFraction(1, 5),
                 mClrTextStyle(mCLRCYAN1, mCLRCYAN1, mALIGNLEFT, mALIGNBOTTOM));
    }
}

void DrawSpecimens(const mRect& panel) {
    DrawWideningColumn(panel);
    DrawStackedLetters(panel);

    mFontDesc* clockFont = FindOutlineFont("Tms Rmn");
    // LayOutClock measures the current font, so the clock's own must be selected by then.
    mFntSelect(clockFont);
    const Clock clock = LayOutClock(panel);
    DrawClock(clock, clockFont);

    DrawAlongCurve("CAN YOUR GUI DO THIS?", CurveBeside(clock));
    mFntApplySpec(mFntDefaultSpec());
}

} // namespace

void Paint(const mRect& client) {
    constexpr int kMargin = 15;
    constexpr int kStripHeight = 90;
    constexpr int kTextDrop = 25;
    const mRect inside = client.Deflated(kMargin);
    const mRect StripRect(inside.x1, inside.y1, inside.x2, inside.y1 + kStripHeight);
    const mRect DisplayRect(inside.x1, StripRect.y2 + kMargin, inside.x2, inside.y2);

    demo::FramePanel(StripRect);
    demo::DrawPanelText(StripRect, kTextDrop, ExplanationText);
    demo::FramePanel(DisplayRect);
    DrawSpecimens(DisplayRect);
}

} // namespace typedemo
