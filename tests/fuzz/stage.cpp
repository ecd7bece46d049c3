/*
 * Keeps one window on a test screen, lets the caller draw into it between Begin and End, and reads
 * the shown pixels back, so each End needs a Begin before it.
 */
#include "tests/fuzz/stage.h"

#include "host/graphics/shapes.h"
#include "host/presentation/color_manager.h"
#include "host/presentation/font_manager.h"
#include "platform/win/testing.h"

Stage::Stage() {
    window_.Show(true);
    screen_.RunUntilIdle();
}

void Stage::Begin() {
    window_.BeginDraw();
    mClrSetMix(mMIXOVERPAINT);
    mClrSetBackMix(mMIXOVERPAINT);
    mFntApplySpec(mFntDefaultSpec());
    mGpiPaint(kBounds, mBrush(kBackground));
}

std::vector<platform::Pixel> Stage::End() {
    window_.EndDraw();
    screen_.RunUntilIdle();
    const platform::Surface& shown =
        screen_.Display().Find(platform::DisplayWindowOf(window_.handle))->pixels;
    std::vector<platform::Pixel> pixels;
    // Each of the 48 rows adds 64 pixels, 3072 in all.
    for (int y = 0; y < kHeight; ++y)
        pixels.insert(pixels.end(), shown.Row(y), shown.Row(y) + kWidth);
    return pixels;
}
