/*
 * Checks the conversion between window and device coordinates, the clip that goes with a window
 * area, and who releases the drawing space of a bracket. Rectangles include both corners, so an
 * area 100 wide ends at 99. The origin and clip belong to a bracket and are gone in the next one.
 */
#include <gtest/gtest.h>

#include "host/graphics/shapes.h"
#include "host/presentation/device_space.h"
#include "host/presentation/ps_state.h"
#include "tests/support/graphics_canvas.h"
#include "tests/support/printers.h"

namespace {

const mRect kEverywhere(-50, -50, 50, 50);

TEST(DrawingSurface, ConvertsByTheOriginOfTheWindowArea) {
    const Canvas canvas(1, 1);
    mPsSetWindowArea({50, 40}, {100, 80});
    EXPECT_EQ(mPsWindowRect(mPSCURRENT), mRect(0, 0, 99, 79));
    EXPECT_EQ(mPsWindowRect(mPSDEFAULT), mRect(0, 0, 1023, 767));
    EXPECT_EQ(mPsClipRect(mPSCURRENT), mRect(0, 0, 99, 79));
    // The same clip in device coordinates is shifted by the origin: 0 + 50 to 99 + 50 across.
    EXPECT_EQ(mPsClipRect(mPSDEFAULT), mRect(50, 40, 149, 119));

    RECTL device;
    mPsRectToDevice(&device, {0, 0, 9, 4});
    EXPECT_EQ(mPsPointFromDevice(*mPsRectCorner(device, mPSUPPERLEFT)), mPoint(0, 4));
    EXPECT_EQ(mPsPointFromDevice(*mPsRectCorner(device, mPSLOWERRIGHT)), mPoint(9, 0));
    // The corners are given in reverse order and come back sorted.
    EXPECT_EQ(mPsRectFromDevice({59, 44, 50, 40}), mRect(0, 0, 9, 4));
    EXPECT_EQ(mPsConvertLine({1, 2, 3, 4}, mPSTODEVICE), mLine(51, 42, 53, 44));
    EXPECT_EQ(mPsConvertPoint({60, 35}, mPSFROMDEVICE), mPoint(10, -5));
}

TEST(DrawingSurface, MovesTheClipWithAWindowAreaOfTheSameSize) {
    Canvas canvas(6, 2);
    EXPECT_EQ(canvas.PictureOf([] {
        mPsSetWindowArea(mRect(0, 0, 1, 0));
        mGpiPaint(kEverywhere, mBrush(Canvas::kRed));
        // The size is unchanged, so a clip renewed only for a new size would stay at the lower
        // left and green would cover the red pixels.
        mPsSetWindowArea(mRect(3, 1, 4, 1));
        mGpiPaint(kEverywhere, mBrush(Canvas::kGreen));
    }),
              "...GG.\n"
              "RR....\n");
    // The next bracket has neither the origin nor the clip.
    EXPECT_EQ(canvas.PictureOf([] { mGpiPaint(mRect(1, 0, 50, 50), mBrush()); }), ".WWWWW\n"
                                                                                  ".WWWWW\n");
    EXPECT_EQ(mWinQueryLastError(), 0);
}

TEST(DrawingBracket, ReleasesOnlyTheSpaceItObtained) {
    const GraphicsSession session;
    EXPECT_EQ(mPsScreenRect(mPSCURRENT), mRect(0, 0, 1024, 768));
    const MemoryCanvas pixels(1, 1);
    // The first pass lets the bracket obtain a space of its own, and the second passes one in,
    // which sets the mode to mPSCALLER although mPSSCREEN was asked for.
    for (const HPS passed : {NULLHANDLE, pixels.Space()}) {
        mPsBeginDrawing(HWND_DESKTOP, passed, mPSSCREEN);
        const HPS hps = mPsHandle(mPSSPACEHANDLE);
        EXPECT_EQ(mPsState.mode, passed ? mPSCALLER : mPSSCREEN);
        EXPECT_EQ(mPsScreenRect(mPSCURRENT), mRect(0, 0, 1023, 767));
        // The inner call returns the former code page and the outer one puts it back, returning
        // 437.
        EXPECT_EQ(mPsSetCodePage(mPsSetCodePage(437)), 437U);
        mPsEndDrawing();
        EXPECT_EQ(mWinQueryLastError(), 0);
        EXPECT_EQ(mPsHandle(mPSWINDOWHANDLE), NULLHANDLE);
        // A space that the bracket obtained is gone by now and refuses the call, while the
        // caller's still works. The refusal leaves an error, which the query below clears before
        // the next pass.
        EXPECT_EQ(GpiSetColor(hps, 0) != 0, passed != NULLHANDLE);
        mWinQueryLastError();
    }
}

} // namespace
