#include <string>

#include "host/presentation/drawing_surface.h"
#include "host/windows/input.h"
#include "host/windows/messaging.h"
#include "host/windows/placement.h"
#include "host/windows/programs.h"
#include "host/windows/session.h"
#include "host/windows/window_creation.h"
#include "host/windows/window_text.h"
#include "kernel/windows/shape_control.h"
#include "tests/support/window_test.h"

namespace {

using Session = WindowTest;

TEST_F(Session, KeepsItsNameAndHandles) {
    EXPECT_STREQ(mWinAppName().text, "Test");
    EXPECT_EQ(mWinSessionHandle(mSESSIONANCHOR), mAnchorBlock);
    EXPECT_EQ(mWinSessionHandle(mSESSIONQUEUE), mMsgQueue);
    EXPECT_EQ(mWinSessionHandle(2), 0U);
}

TEST_F(Session, AQuitMessageEndsTheLoopBeforeWhatFollowsIt) {
    main.Quit();
    main.Post({mWMGCMD, 0, 0});
    EXPECT_FALSE(Settle());
    EXPECT_EQ(mainLog.Count(mWMGCMD), 0);
}

/// The values that a counter gives in one round, starting from its least.
std::pair<int, int> RangeOf(const std::function<int()>& next) {
    int last = next();
    for (int value = next();; last = value, value = next()) {
        if (value != last + 1)
            return {value, last};
    }
}

TEST(Identifiers, RunRoundWithinTheirRanges) {
    EXPECT_EQ(RangeOf(mWinNextTimerId), std::pair(100, 32766));
    EXPECT_EQ(RangeOf([] { return mWinNextWindowId(0x242); }), std::pair(0x2420001, 0x242fffe));
}

TEST(FrameFlags, TranslateAndDropWhatHasNoPmFlag) {
    EXPECT_EQ(mWinFrameFlags(0x0031), FCF_BORDER | FCF_TITLEBAR | FCF_SYSMENU);
    EXPECT_EQ(mWinFrameFlags(0x0142), FCF_DLGBORDER | FCF_MINBUTTON | FCF_HORZSCROLL);
    EXPECT_EQ(mWinFrameFlags(0x1284), FCF_SIZEBORDER | FCF_MAXBUTTON | FCF_VERTSCROLL | FCF_MENU);
    EXPECT_EQ(mWinFrameFlags(~0x13f7), 0);
}

using Input = WindowTest;

TEST_F(Input, MessagesTellPressesReleasesAndKeys) {
    const struct {
        mMessage message;
        bool press;
        bool release;
        int key;
        int character;
    } cases[] = {
        {{mWMGMSEBUT1PRS, KC_KEYUP | KC_CHAR, 'a'}, true, false, 0, 0},
        {{mWMGMSEBUT2DBLCLK, 0, 0}, true, false, 0, 0},
        {{mWMGMSEBUT3RLS, 0, 0}, false, true, 0, 0},
        {{mWMGMSEBUT1CLK, 0, 0}, false, false, 0, 0},
        {{mWMGMSEMOV, KC_KEYUP, 0}, false, false, 0, 0},
        {{mNOCODE, 0, 0}, false, false, 0, 0},
        {{mWMGCMD, 0, 0}, false, false, 0, 0},
        {{mWMGCHR, KC_CHAR, MakeParam(0xe9, VK_ESC)}, true, false, 0, 0xe9},
        {{mWMGCHR, KC_VIRTUALKEY | KC_KEYUP, MakeParam('a', VK_ESC)}, false, true, mVKYESC, 0},
        {{mWMGCHR, KC_VIRTUALKEY, MakeParam(0, 0x99)}, true, false, mNOCODE, 0},
        {{mWMGVIOCHR, KC_VIRTUALKEY | KC_CHAR, MakeParam('a', VK_ESC)}, true, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        EXPECT_EQ(mWinIsPress(c.message), c.press);
        EXPECT_EQ(mWinIsRelease(c.message), c.release);
        EXPECT_EQ(mWinVirtualKey(c.message), c.key);
        EXPECT_EQ(mWinCharCode(c.message), c.character);
    }
}

TEST_F(Input, TheKeyStateHasABitForEachKey) {
    const struct {
        USHORT key;
        int bit;
        bool (*isDown)();
    } held[] = {
        {VK_ALT, 0x0001, mWinAltDown},         {VK_CTRL, 0x0002, mWinCtrlDown},
        {VK_SHIFT, 0x0004, mWinShiftDown},     {VK_BUTTON1, 0x1000, mWinButton1Down},
        {VK_BUTTON2, 0x2000, mWinButton2Down}, {VK_BUTTON3, 0x4000, mWinButton3Down},
    };
    for (const auto& c : held) {
        KeyDown(c.key);
        EXPECT_EQ(mWinKeyState(), c.bit);
        EXPECT_EQ(mWinModifierState(), c.bit & 0x00ff);
        EXPECT_EQ(mWinButtonState(), c.bit & 0xff00);
        EXPECT_TRUE(c.isDown());
        KeyUp(c.key);
        EXPECT_FALSE(c.isDown());
    }

    int locks = 0;
    for (const USHORT key : {VK_INSERT, VK_CAPSLOCK, VK_NUMLOCK, VK_SCRLLOCK}) {
        KeyDown(key);
        KeyUp(key);
        locks = locks << 1 | 0x0008;
        EXPECT_EQ(mWinKeyState(), locks);
    }
    KeyDown(VK_SYSRQ);
    EXPECT_EQ(mWinKeyState(), 0x00f8);
    EXPECT_EQ(mWinModifierState(), 0);
}

TEST_F(Input, AMessageKeepsThePlaceAndTimeAtWhichItWasPosted) {
    MoveMouse(main, {3, 4});
    const std::uint32_t then = mWinTickCount();
    user.Press(VK_BUTTON2);
    user.Advance(25);
    user.Display().MovePointer({500, 600});
    mainLog.On(mWMGMSEBUT2PRS, [&](mWindow&) {
        EXPECT_EQ(mWinMessagePos(main.handle), mPoint(3, 4));
        EXPECT_EQ(mWinMessagePos(0), mPoint(53, 64));
        EXPECT_EQ(mWinPointerPos(main.handle), mPoint(450, 540));
        EXPECT_EQ(mWinMessageTime(), then);
        EXPECT_EQ(mWinTickCount(), then + 25);
    });
    Settle();
    EXPECT_EQ(mainLog.Count(mWMGMSEBUT2PRS), 1);
}

using Placement = WindowTest;

TEST_F(Placement, AppliesTheOriginOfTheWindowAreaOnce) {
    main.BeginDraw();
    mPsSetWindowArea(mRect(7, 9, 99, 99));
    const mShapeControl control(&main, {"", {10, 10, 29, 19}}, nullptr);
    EXPECT_EQ(control.GetRect(), mRect(10, 10, 29, 19));
    EXPECT_EQ(control.GetPosition(), mPoint(10, 10));
    EXPECT_EQ(mWinMapRect(control.handle, main.handle, {0, 0, 19, 9}), mRect(17, 19, 36, 28));
    mPsResetAreas();
    main.EndDraw();
}

TEST_F(Placement, AWindowMovesToAnotherParent) {
    const mStdWindow nested(&main, {"", {10, 20, 39, 49}}, nullptr, 0);
    EXPECT_EQ(mWinMapPoint(nested.handle, 0, {}), mPoint(60, 80));
    EXPECT_TRUE(mWinSetParentDesktop(nested.frame));
    EXPECT_EQ(mWinMapPoint(nested.handle, 0, {}), mPoint(10, 20));
    EXPECT_TRUE(mWinSetParent(main.handle, nested.frame));
    EXPECT_EQ(mWinMapPoint(0, nested.handle, {60, 80}), mPoint(0, 0));
}

TEST_F(Placement, AnOwnedWindowOnTheDesktopFollowsItsOwnerUnlessItStaysPut) {
    const mRect place(300, 300, 349, 349);
    const mStdWindow follows(&main, {"", place, nullptr, mSTDONDESKTOP}, nullptr, 0);
    const mStdWindow stays(&main, {"", place, nullptr, mSTDONDESKTOP | mSTDSTAYSPUT}, nullptr, 0);
    main.MoveBy({5, 6});
    EXPECT_EQ(Shown(stays).owner, main.frame);
    EXPECT_EQ(follows.GetFramePosition(), mPoint(305, 306));
    EXPECT_EQ(stays.GetFramePosition(), mPoint(300, 300));
}

TEST_F(Placement, ShowPaintsAtOnceOnlyWhenAskedTo) {
    for (const int update : {0, 1}) {
        Recorder log;
        mStdWindow window(nullptr, {"", {0, 0, 9, 9}}, &log, 0);
        EXPECT_EQ(window.Show(update), 0);
        EXPECT_EQ(log.Count(mWMGVISUPD), update);
        EXPECT_EQ(window.Update(), 0);
        EXPECT_EQ(log.Count(mWMGVISUPD), 1);
    }
}

using Text = WindowTest;

TEST_F(Text, TheWindowListShowsTheStartOfTheTitle) {
    EXPECT_FALSE(Shown(main).taskbarTitle);
    for (const int length : {0, 63, 70}) {
        const std::string title(length, 'x');
        const mStdWindow window(nullptr, {title.c_str(), {}, nullptr, mSTDWINDOWLIST}, nullptr, 0);
        EXPECT_EQ(Shown(window).taskbarTitle, std::u32string(std::min(length, 63), U'x'));
        EXPECT_EQ(mWinRemoveSwitchEntry(window.frame), 0);
        EXPECT_FALSE(Shown(window).taskbarTitle);
    }
}

#ifndef TESSEL_RESTACK_WINDOWS
TEST_F(Text, ComesBackFromPm) {
    mShapeControl control(&main, {"Not passed on", {}}, nullptr);
    EXPECT_EQ(mWinQueryText(control.handle).text, nullptr);
    control.SetText("Label");
    EXPECT_STREQ(mWinQueryText(control.handle).text, "Label");
}

using Programs = WindowTest;

TEST_F(Programs, TheEndOfAProgramReachesTheNotifyWindow) {
    user.Display().SetWaitsForPrograms(true);
    const std::uint32_t program = mWinStartProgram(main.handle, "true.exe", mPROGPM);
    ASSERT_NE(program, 0U);
    Settle();
    ASSERT_EQ(mainLog.Count(mWMGAPPTRMNFY), 1);
    EXPECT_EQ(mainLog.messages.back().mp1, program);

    EXPECT_EQ(mWinStopProgram(program), -1);
    EXPECT_EQ(mWinStartProgram(main.handle, "", mPROGPM), 0U);
    EXPECT_NE(desktop.LastError(), 0);
}
#endif

} // namespace
