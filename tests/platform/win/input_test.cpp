/*
 * Feeds pointer, key, focus and timer events into the desktop in memory and checks which window
 * gets which message, in what order and with what data. Events wait in a queue until Log() or
 * RunUntilIdle() runs the loop, and time passes only through Advance(), so limits can be tested to
 * the millisecond. Queue is the same fixture under another name.
 */
#include "tests/platform/win/fixture.h"

namespace {

class Input : public WinTest {
protected:
    void WatchButtons() {
        Watch({WM_BUTTON1DOWN, WM_BUTTON1DBLCLK, WM_BUTTON2DOWN, WM_BUTTON2DBLCLK, WM_BUTTON3DOWN});
    }

    FrameAndClient window = MakeFrame("client");
    HWND control = MakeControl("control", window.client, {10, 10, 20, 20});
};

TEST_F(Input, AClickGoesToTheForemostShownWindow) {
    Apply(MakeControl("hidden", window.client, {0, 0, 99, 99}), SWP_HIDE);
    // New windows come on top, so this one is put below the control, which covers 10 to 29. Point
    // 29,29 lies in both and goes to the control as 19,19; 30,29 lies just outside it and goes to
    // the one behind as 10,9.
    Apply(MakeControl("behind", window.client, {20, 20, 20, 20}), SWP_ZORDER, control);
    WatchButtons();
    desktop.Click(window.client, {29, 29}, VK_BUTTON1);
    desktop.Click(window.client, {30, 29}, VK_BUTTON2);
    desktop.Click(window.client, {9, 10}, VK_BUTTON3);
    EXPECT_THAT(Log(),
                ElementsAre("control down1 19,19", "behind down2 10,9", "client down3 9,10"));
}

// The limits are 500 milliseconds and 4 pixels: from 5 to 9 is still a double click, from 9 to 4
// is not. The third press shows that a double click does not begin another. A change of button or
// window also starts afresh, even close by.
TEST_F(Input, ASecondPressIsADoubleClickIfSoonAndNearAndAlike) {
    const struct {
        int delay;
        int x;
        USHORT button;
        const char* expected;
    } presses[] = {
        {0, 5, VK_BUTTON1, "client down1 5,15"},  {500, 9, VK_BUTTON1, "client double1 9,15"},
        {0, 9, VK_BUTTON1, "client down1 9,15"},  {501, 9, VK_BUTTON1, "client down1 9,15"},
        {0, 4, VK_BUTTON1, "client down1 4,15"},  {0, 8, VK_BUTTON2, "client down2 8,15"},
        {0, 10, VK_BUTTON2, "control down2 0,5"}, {0, 10, VK_BUTTON2, "control double2 0,5"},
    };
    WatchButtons();
    for (const auto& press : presses) {
        desktop.Advance(press.delay);
        desktop.Click(window.client, {press.x, 15}, press.button);
        EXPECT_THAT(Log(), ElementsAre(press.expected));
    }
}

TEST_F(Input, ACaptureFollowsADragOutOfTheWindow) {
    desktop.MovePointer(control, {1, 1});
    Watch({WM_MOUSEMOVE, WM_BUTTON1UP});
    // The hook sees the press although it is not watched. Releasing the capture lets the last
    // motion go to the window under the pointer.
    hook = [](HWND hwnd, ULONG msg) {
        if (msg == WM_BUTTON1DOWN || msg == WM_BUTTON1UP)
            WinSetCapture(HWND_DESKTOP, msg == WM_BUTTON1DOWN ? hwnd : NULLHANDLE);
    };
    desktop.Press();
    desktop.MovePointer(control, {-50, 300});
    desktop.Release();
    desktop.MovePointer(window.client, {1, 2});
    EXPECT_THAT(Log(),
                ElementsAre("control motion -50,300", "control up1 -50,300", "client motion 1,2"));
}

TEST_F(Input, PositionTimeAndKeyStateAreThoseOfTheMessage) {
    const ULONG start = WinGetCurrentTime(hab);
    desktop.KeyDown(VK_CTRL);
    desktop.Type(VK_CAPSLOCK);
    desktop.Click(control, {3, 4});
    // All this happens before the loop runs. The click must still report its own place, time and
    // held Ctrl, while the pointer query gives the present 7,8.
    desktop.Advance(70);
    desktop.KeyUp(VK_CTRL);
    desktop.MovePointer(HWND_DESKTOP, {7, 8});
    std::vector<LONG> seen;
    hook = [&](HWND, ULONG msg) {
        POINTL then{};
        POINTL now{};
        WinQueryMsgPos(hab, &then);
        WinQueryPointerPos(HWND_DESKTOP, &now);
        if (msg == WM_BUTTON1DOWN)
            seen = {then.x,
                    then.y,
                    now.x,
                    now.y,
                    static_cast<LONG>(WinQueryMsgTime(hab) - start),
                    WinGetKeyState(HWND_DESKTOP, VK_CTRL) & KEYSTATE_DOWN,
                    WinGetKeyState(HWND_DESKTOP, VK_BUTTON1) & KEYSTATE_DOWN,
                    WinGetKeyState(HWND_DESKTOP, VK_CAPSLOCK)};
    };
    Log();
    EXPECT_THAT(seen,
                ElementsAre(117, 118, 7, 8, 0, KEYSTATE_DOWN, KEYSTATE_DOWN, KEYSTATE_TOGGLED));
    EXPECT_FALSE(WinGetKeyState(HWND_DESKTOP, VK_CTRL) & KEYSTATE_DOWN);
}

TEST_F(Input, KeysGoToTheFocusAndOnToItsOwner) {
    Watch({WM_CHAR});
    desktop.Type(VK_F1);
    EXPECT_THAT(Log(), IsEmpty());
    Apply(window.frame, SWP_ACTIVATE);
    desktop.Type(VK_NULL, U'\u00E9');
    // This character has no code in the code page, so neither its press nor its release is
    // reported.
    desktop.Type(VK_NULL, U'\u4E00');
    EXPECT_THAT(Log(), ElementsAre("client keydown char 130", "client keyup"));
    WinFocusChange(HWND_DESKTOP, control, 0);
    // The control leaves the key to the default procedure, which passes it to the owner, here the
    // parent.
    desktop.KeyDown(VK_ESC, 27);
    EXPECT_THAT(Log(),
                ElementsAre("control keydown key 15 char 27", "client keydown key 15 char 27"));
}

TEST_F(Input, ActivationMovesTheFocusAndBringsItBack) {
    const auto other = MakeFrame("other", {500, 500, 99, 99});
    Watch({WM_ACTIVATE, WM_SETFOCUS});
    Apply(control, SWP_ACTIVATE);
    EXPECT_THAT(Log(), IsEmpty());
    WinFocusChange(HWND_DESKTOP, control, 0);
    EXPECT_THAT(Log(), ElementsAre("client activate", "control focus"));
    desktop.Click(other.client, {1, 1});
    EXPECT_THAT(Log(), ElementsAre("control unfocus", "client deactivate", "other activate",
                                   "other focus"));
    desktop.SetFocused(other.frame, false);
    EXPECT_THAT(Log(), ElementsAre("other unfocus", "other deactivate"));
    // The focus returns to the control that had it last, not to the client.
    desktop.SetFocused(window.frame, true);
    EXPECT_THAT(Log(), ElementsAre("client activate", "control focus"));
    Apply(control, SWP_HIDE | SWP_DEACTIVATE);
    EXPECT_THAT(Log(), ElementsAre("control unfocus", "client focus"));
    EXPECT_TRUE(desktop.State(window.frame).active);
    Apply(window.client, SWP_FOCUSDEACTIVATE);
    EXPECT_THAT(Log(), ElementsAre("client unfocus", "client deactivate"));
}

TEST_F(Input, NoKeyStaysDownWhenTheFocusLeaves) {
    desktop.KeyDown(VK_ALT);
    // The key is never released here, as its release would go to another window.
    desktop.SetFocused(window.frame, false);
    Log();
    EXPECT_FALSE(WinGetKeyState(HWND_DESKTOP, VK_ALT) & KEYSTATE_DOWN);
}

using Queue = Input;

TEST_F(Queue, PostedMessagesComeInOrderAndBeforeInput) {
    Watch({WM_USER, WM_BUTTON1DOWN});
    desktop.Click(control, {0, 0});
    // A value above 32 bits and a negative one must both arrive whole, and ahead of the earlier
    // click.
    WinPostMsg(control, WM_USER, MPARAM{1} << 40, 0);
    WinPostMsg(window.client, WM_USER, -2, 0);
    EXPECT_THAT(Log(), ElementsAre("control message 1099511627776", "client message -2",
                                   "control down1 0,0"));
}

TEST_F(Queue, TimersTickOnTimeAndMergeMissedTicks) {
    Watch({WM_TIMER});
    WinStartTimer(hab, control, 101, 100);
    WinStartTimer(hab, window.client, 101, 250);
    // Counted from the start, 390 is past the control's ticks at 200 and 300, which merge into
    // one, and the client's at 250. The next still comes at 400, on the old schedule. Restarting
    // the client's timer there replaces it, so nothing comes until 1400.
    const auto after = [&](int time) {
        desktop.Advance(time);
        return Log();
    };
    EXPECT_THAT(after(99), IsEmpty());
    EXPECT_THAT(after(1), ElementsAre("control timer 101"));
    EXPECT_THAT(after(290), ElementsAre("control timer 101", "client timer 101"));
    EXPECT_THAT(after(10), ElementsAre("control timer 101"));
    WinStopTimer(hab, control, 101);
    WinStartTimer(hab, window.client, 101, 1000);
    EXPECT_THAT(after(999), IsEmpty());
    EXPECT_THAT(after(1), ElementsAre("client timer 101"));
}

TEST_F(Queue, TheCloseButtonReachesTheClientAndByDefaultQuits) {
    Watch({WM_CLOSE});
    desktop.PressClose(window.frame);
    // This run uses up the quit, so the one inside Log() ends normally.
    EXPECT_FALSE(desktop.RunUntilIdle());
    EXPECT_THAT(Log(), ElementsAre("client close"));
}

TEST_F(Queue, AQuitOutlivesItsWindow) {
    WinPostMsg(window.frame, WM_QUIT, 0, 0);
    WinDestroyWindow(window.frame);
    EXPECT_FALSE(desktop.RunUntilIdle());
}

TEST_F(Queue, ALostDisplayEndsTheLoopWithAnError) {
    desktop.Display().Disconnect();
    EXPECT_FALSE(desktop.RunUntilIdle());
    // Reading the error also clears it, which the check in the fixture's destructor relies on.
    EXPECT_EQ(WinGetLastError(hab), ERR_DISPLAY_LOST);
}

} // namespace
