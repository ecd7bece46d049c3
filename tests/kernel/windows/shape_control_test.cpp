/*
 * Compares what a shape control shows with the same shape drawn straight into the main window, and
 * checks its inner rectangle, its hold on the mouse and the colours that a draw context takes from
 * style and state. The fixture's look supplies pen and brush to both sides of the comparison.
 * Settle() comes before pixels are read, so that painting still due is in the picture.
 */
#include "host/graphics/graphics.h"
#include "kernel/attributes/draw_context.h"
#include "kernel/geometry/border.h"
#include "kernel/geometry/ellipse.h"
#include "kernel/geometry/fan.h"
#include "kernel/geometry/fence.h"
#include "kernel/windows/shape_control.h"
#include "tests/support/window_test.h"

namespace {

class ShapeControl : public WindowTest {
protected:
    /// The control's area after drawing straight into the main window instead.
    std::vector<int> Drawn(const std::function<void()>& draw) {
        Settle();
        main.BeginDraw();
        draw();
        main.EndDraw();
        std::vector<int> pixels = Pixels(main, bounds);
        // The reference was drawn in the same window, so it is painted over. Left there, it would
        // show through a control that paints nothing, and the comparison would pass.
        main.BeginDraw();
        mGpiPaint(bounds, mBrush(kPaper, kPaper, 0));
        main.EndDraw();
        return pixels;
    }

    const mRect bounds{0, 0, 100, 60};
    const mPen& pen = look.attrs;
    const mBrush& brush = look.attrs;
};

TEST_F(ShapeControl, PaintsTheShapeOfItsStyle) {
    const auto both = [&](const auto& shape) {
        mGpiPaint(shape, brush);
        mGpiFrame(shape, pen);
    };
    const mFence fence(bounds, mLine(2, 60, 2, 60));
    // The thick border is filled with the brush even under mCTLNOFILL, and mSHPTHICK changes
    // nothing once mCTLNOOUTLINE has taken the outline away.
    const struct {
        int style;
        std::function<void()> draw;
    } cases[] = {
        {0, [&] { mGpiPaint(bounds, brush), mGpiFrame(fence, pen); }},
        {mCTLNOFILL, [&] { mGpiFrame(fence, pen); }},
        {mCTLNOOUTLINE | mSHPTHICK, [&] { mGpiPaint(bounds, brush); }},
        {mCTLNOOUTLINE | mCTLNOFILL, [] {}},
        {mSHPTHICK | mCTLNOFILL, [&] { both(mBorder(bounds, 5)); }},
        {mSHPELLIPSE, [&] { both(mEllipse(bounds)); }},
        {mSHPELLIPSE | mSHPTHICK | mCTLNOFILL,
         [&] {
             both(mFan({50, 30}, 26, 30, 0, 3600));
         }},
    };
    for (const auto& c : cases) {
        const std::vector<int> expected = Drawn(c.draw);
        mShapeControl control(&main, {"", bounds, &look, c.style}, nullptr);
        control.Show(1);
        Settle();
        EXPECT_TRUE(Pixels(control) == expected) << c.style;
    }
}

TEST_F(ShapeControl, TheInnerRectangleLiesInsideTheOutline) {
    mShapeControl control(&main, {"", {30, 40, 129, 89}, &look}, nullptr);
    // Width and style change after construction, so the rectangle must be worked out at each call.
    // The control's own area runs from 0 to 99 and from 0 to 49: an inset of 6 gives 93 and 43,
    // one of 5 gives 94 and 44.
    look.attrs.width = 3;
    EXPECT_EQ(control.GetInnerRect(), mRect(6, 6, 93, 43));
    control.style = mSHPTHICK;
    EXPECT_EQ(control.GetInnerRect(), mRect(5, 5, 94, 44));
}

TEST_F(ShapeControl, HoldsTheMouseFromAPressOrADoubleClickToTheRelease) {
    Recorder log;
    mShapeControl control(&main, {"", bounds}, &log);
    control.Show(0);
    for (const int press : {mWMGMSEBUT1PRS, mWMGMSEBUT1DBLCLK}) {
        MoveMouse(control, {5, 5});
        Press();
        EXPECT_EQ(log.Count(press), 1);
        EXPECT_TRUE(control.IsCaptured());
        // The pointer leaves the control while the button is down. The release must still reach
        // the control, and the main window must not see the move.
        MoveMouse(main, {150, 90});
        Release();
        EXPECT_FALSE(control.IsCaptured());
    }
    EXPECT_EQ(log.Count(mWMGMSEBUT1RLS), 2);
    EXPECT_EQ(mainLog.Count(mWMGMSEMOV), 0);
    MoveMouse(main, {151, 90});
    EXPECT_EQ(mainLog.Count(mWMGMSEMOV), 1);
}

using DrawContext = WindowTest;

TEST_F(DrawContext, SwapsTheColoursOfTheStyleOnlyWhilePressed) {
    for (const int style : {mCTLSWAPPEN, mCTLSWAPBRUSH, mCTLSWAPTEXT}) {
        for (const bool pressed : {false, true}) {
            mShapeControl control(&main, {"", {30, 50, 129, 89}, &look, style}, nullptr);
            control.MarkPressed(pressed);
            const mDrawContext context(control);
            const int swapped = pressed ? style : 0;
            EXPECT_EQ(context.bounds, mRect(0, 0, 99, 39));
            EXPECT_EQ(context.mPen::color, swapped == mCTLSWAPPEN ? kLight : kDark);
            EXPECT_EQ(context.mBrush::color, swapped == mCTLSWAPBRUSH ? kSwappedFace : kFace);
            EXPECT_EQ(context.fgColor, swapped == mCTLSWAPTEXT ? kSwappedInk : kInk);
        }
    }
}

TEST_F(DrawContext, AsksTheLookForTheWindowsState) {
    mShapeControl control(&main, {}, nullptr);
    control.visual |= mVISHIGHLIGHTED;
    EXPECT_EQ(mDrawContext(control).fgColor, 0x000000);
    // The highlight bit is already set, but it changes the colour only once the control is shown.
    control.Show(0);
    EXPECT_EQ(mDrawContext(control).fgColor, 0x0000aa);
    EXPECT_EQ(mDrawContext(control).mBrush::color, 0xc9c9c9);
}

} // namespace
