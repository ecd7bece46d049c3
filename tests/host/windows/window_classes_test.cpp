#include "host/graphics/graphics.h"
#include "host/presentation/bitmap_manager.h"
#include "host/windows/window_classes.h"
#include "kernel/windows/shape_control.h"
#include "tests/support/window_test.h"

namespace {

using WindowProcedure = WindowTest;

TEST_F(WindowProcedure, TheWindowWordHoldsTheWholeAddress) {
    const mShapeControl control(&main, {}, nullptr);
    EXPECT_EQ(WinQueryWindowPtr(main.handle, mOBJECTWORD), static_cast<mWindow*>(&main));
    EXPECT_EQ(WinQueryWindowPtr(control.handle, mOBJECTWORD),
              static_cast<const mWindow*>(&control));
}

TEST_F(WindowProcedure, ClosingTellsTheHandlersAndThenHidesOrQuits) {
    mainLog.On(mWMGCLS, [&](mWindow&) { EXPECT_TRUE(Shown(main).shown); });
    EXPECT_TRUE(Close(main));
    EXPECT_FALSE(Shown(main).shown);

    main.style |= mSTDQUITONCLOSE;
    main.Show(0);
    EXPECT_FALSE(Close(main));
    EXPECT_TRUE(Shown(main).shown);
    EXPECT_EQ(mainLog.Count(mWMGCLS), 2);
    EXPECT_TRUE(Settle());
}

TEST_F(WindowProcedure, AControlHidesWhenClosedAndNeverHearsOfErasing) {
    Recorder log;
    mShapeControl control(&main, {"", {0, 0, 19, 19}, &look}, &log);
    control.Show(1);
    EXPECT_EQ(PixelAt(main, {9, 9}), kFace);
    control.Post({mWMGERABKG, 0, 0});
    control.Post({mWMGCLS, 0, 0});
    EXPECT_TRUE(Settle());
    EXPECT_EQ(log.Count(mWMGERABKG), 0);
    EXPECT_EQ(log.Count(mWMGCLS), 1);
    EXPECT_EQ(PixelAt(main, {9, 9}), kPaper);
}

TEST_F(WindowProcedure, TheApplicationDrawsOverAPaintedControl) {
    Recorder log;
    log.On(mWMGVISUPD, [](mWindow&) { mGpiPaint(mRect(5, 5, 6, 6), mBrush(kInk, kInk, 0)); });
    mShapeControl control(&main, {"", {30, 30, 49, 49}, &look}, &log);
    control.Show(1);
    EXPECT_EQ(PixelAt(main, {36, 36}), kInk);
    EXPECT_EQ(PixelAt(main, {37, 37}), kFace);
}

TEST_F(WindowProcedure, ClassOnlyRoutingLeavesClosingToPm) {
    main.input |= 0x10;
    MoveMouse(main, {5, 5});
    Press();
    EXPECT_TRUE(main.IsCaptured());
    EXPECT_FALSE(Close(main));
    EXPECT_TRUE(Shown(main).shown);
    EXPECT_TRUE(mainLog.messages.empty());
}

TEST_F(WindowProcedure, TheStyleSaysWhoErases) {
    const struct {
        int style;
        int eraseMessages;
        bool painted;
    } cases[] = {
        {0, 0, true},
        {mSTDAPPERASES, 1, false},
        {mSTDAPPERASES | mSTDALWAYSERASE, 1, true},
    };
    for (const auto& c : cases) {
        Recorder log;
        mStdWindow window(nullptr, {"", {0, 0, 9, 9}, &look, c.style}, &log, 0);
        window.Show(1);
        EXPECT_EQ(log.Count(mWMGERABKG), c.eraseMessages) << c.style;
        EXPECT_EQ(PixelAt(window, {9, 9}) == kFace, c.painted) << c.style;
    }
}

TEST_F(WindowProcedure, TheBackgroundIsTiledStretchedOrPlain) {
    constexpr int kBlack = 0x000000;
    constexpr int kWhite = 0xffffff;
    std::uint8_t bits[] = {0, 0, 0, 0xff, 0xff, 0xff};
    ASSERT_EQ(mBmpLoadImage(mBitmap("pair", {2, 1, 24}, bits), {}), mBMPOK);
    mBitmap* bitmap = mBmpFind("pair");

    const struct {
        int style;
        mBitmap* background;
        std::vector<int> row;
    } cases[] = {
        {mSTDTILE, bitmap, {kBlack, kWhite, kBlack, kWhite}},
        {mSTDTILE | mSTDSTRETCH, bitmap, {kBlack, kWhite, kBlack, kWhite}},
        {mSTDSTRETCH, bitmap, {kBlack, kBlack, kWhite, kWhite}},
        {0, bitmap, {kFace, kFace, kFace, kFace}},
        {mSTDTILE | mSTDSTRETCH, nullptr, {kFace, kFace, kFace, kFace}},
    };
    for (const auto& c : cases) {
        mStdWindow window(nullptr, {"", {1, 1, 4, 3}, &look, c.style}, nullptr, 0);
        window.background = c.background;
        window.Show(1);
        for (int y = 0; y < 3; ++y)
            EXPECT_EQ(Pixels(window, {0, y, 3, y}), c.row) << c.style;
    }
    mBmpUnload(*bitmap);
    delete bitmap;
}

} // namespace
