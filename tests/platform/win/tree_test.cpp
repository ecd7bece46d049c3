/*
 * Drives frames, clients and controls through changes and checks the window tree that results:
 * places, order, ownership, messages and errors. Tests act as the program through the Win calls or
 * as the user through desktop, and read the outcome from Log(), PlaceOf() or desktop.State(). Some
 * change the tree from within a window procedure by means of hook; one that captures locals has to
 * be cleared before those go out of scope.
 */
#include <climits>
#include <random>

#include "tests/platform/win/fixture.h"

namespace {

using platform::Box;
using platform::SizeState;
using Tree = WinTest;

TEST_F(Tree, AClientFillsTheInsideOfItsFrame) {
    const struct {
        ULONG flags;
        // The client's x, y, width and height in its frame. With kDialog, the frame of 601 x 401
        // loses 4 on every side and 23 more at the top for the title: 601 - 8 = 593 and 401 - 8 -
        // 23 = 370.
        std::array<int, 4> client;
    } cases[] = {
        {kDialog, {4, 4, 593, 370}},
        {FCF_SIZEBORDER | FCF_MENU, {4, 4, 593, 393}},
        {FCF_BORDER | FCF_TITLEBAR, {1, 1, 599, 376}},
        {0, {0, 0, 601, 401}},
    };
    for (const auto& [flags, expected] : cases) {
        const auto [frame, client] = MakeFrame("a", {211, 183, 601, 401}, HWND_DESKTOP, flags);
        const auto [x, y, width, height] = expected;
        EXPECT_EQ(PlaceOf(client), expected);
        EXPECT_EQ(desktop.State(frame).area,
                  (Box{0, 0, width, height}.Translated(211 + x, 183 + y)));
    }
}

TEST_F(Tree, TellsTheClientOfChangesByTheProgramAndByTheUser) {
    const auto [frame, client] = MakeFrame("a");
    Watch({WM_SIZE, WM_MOVE, WM_SHOW});
    Resize(frame, 308, 181);
    Resize(frame, 308, 181);
    Move(frame, 10, 20);
    EXPECT_THAT(Log(), ElementsAre("a size 200x100 to 300x150", "a move"));

    desktop.ResizeClient(frame, 50, 60);
    EXPECT_THAT(Log(), ElementsAre("a size 300x150 to 50x60"));
    desktop.Drag(frame, 5, -7);
    EXPECT_THAT(Log(), ElementsAre("a move"));
    EXPECT_THAT(PlaceOf(frame), ElementsAre(15, 13, 58, 91));

    // The borders and the title need more than 3 x 3, so the client's size stops at 0 x 0 instead
    // of turning negative.
    Resize(frame, 3, 3);
    Apply(frame, SWP_HIDE);
    EXPECT_THAT(Log(), ElementsAre("a size 50x60 to 0x0", "a hide"));
}

TEST_F(Tree, MapsPointsThroughNestedWindows) {
    const auto outer = MakeFrame("outer");
    const auto inner = MakeFrame("inner", {10, 20, 80, 60}, outer.client);
    const HWND control = MakeControl("c", inner.client, {1, 2, 5, 5});
    POINTL points[] = {{0, 0}, {INT_MAX, INT_MIN}};
    WinMapWindowPoints(control, HWND_DESKTOP, points, 2);
    // Every level adds its offset: 100 + 4 + 10 + 4 + 1 = 119 across and 100 + 4 + 20 + 4 + 2 =
    // 130 up.
    EXPECT_THAT(points[0], testing::FieldsAre(119, 130));
    WinMapWindowPoints(HWND_DESKTOP, outer.client, points, 2);
    EXPECT_THAT(points[0], testing::FieldsAre(15, 26));
    // Sums wrap round: INT_MAX + 119 becomes INT_MIN + 118, and taking off the outer client's 104
    // leaves INT_MIN + 14.
    EXPECT_THAT(points[1], testing::FieldsAre(INT_MIN + 14, INT_MIN + 26));
}

TEST_F(Tree, RestoresAFrameToWhereItWasBeforeItWasMaximised) {
    const auto [frame, client] = MakeFrame("a");
    Apply(frame, SWP_MAXIMIZE);
    EXPECT_THAT(PlaceOf(frame), ElementsAre(0, 0, 1024, 768));
    Apply(frame, SWP_MINIMIZE);
    EXPECT_EQ(desktop.State(frame).state, SizeState::Minimized);
    // Maximising out of the minimised state must not replace the remembered normal place, or the
    // restore below would miss it.
    Apply(frame, SWP_MAXIMIZE);
    Apply(frame, SWP_RESTORE);
    EXPECT_THAT(PlaceOf(frame), ElementsAre(100, 100, 208, 131));
    EXPECT_EQ(desktop.State(frame).state, SizeState::Normal);
}

TEST_F(Tree, OwnedFramesFollowTheirOwnerAndOutliveIt) {
    const HWND owner = MakeFrame("owner").frame;
    const HWND follows = MakeFrame("follows", {0, 0, 50, 50}).frame;
    const HWND stays = MakeFrame("stays", {0, 0, 50, 50}, HWND_DESKTOP, FCF_NOMOVEWITHOWNER).frame;
    WinSetOwner(follows, owner);
    WinSetOwner(stays, owner);
    Move(owner, 110, 120);
    EXPECT_THAT(PlaceOf(follows), ElementsAre(10, 20, 50, 50));
    EXPECT_THAT(PlaceOf(stays), ElementsAre(0, 0, 50, 50));
    EXPECT_EQ(desktop.State(stays).owner, owner);

    WinDestroyWindow(owner);
    EXPECT_TRUE(desktop.State(follows).shown);
    EXPECT_EQ(desktop.State(follows).owner, NULLHANDLE);
}

TEST_F(Tree, TheDisplayKeepsTheOrderOfOwnedAndHiddenFrames) {
    const HWND owner = MakeFrame("owner").frame;
    const HWND other = MakeFrame("other").frame;
    const HWND owned = MakeFrame("owned").frame;
    WinSetOwner(owned, owner);
    // An owned frame stays in front of its owner. Counting rows from 0, raising owner in row 3
    // also lifts owned above other, and sending owned to the bottom in row 5 still leaves it
    // before owner. Row 6 places other while it is hidden, and row 8 finds it there, between the
    // two.
    const struct {
        HWND window;
        ULONG flags;
        HWND behind;
        // The window that the pointer must hit after the step. The three frames share one place,
        // so only order and visibility decide.
        HWND foremost;
    } steps[] = {
        {owner, SWP_HIDE, 0, owned},          {owner, SWP_SHOW | SWP_ACTIVATE, 0, owned},
        {other, SWP_ZORDER, HWND_TOP, other}, {owner, SWP_ZORDER, HWND_TOP, owned},
        {other, SWP_HIDE, 0, owned},          {owned, SWP_ZORDER, HWND_BOTTOM, owned},
        {other, SWP_ZORDER, owned, owned},    {other, SWP_SHOW, 0, owned},
        {owned, SWP_HIDE, 0, other},
    };
    for (const auto& step : steps) {
        Apply(step.window, step.flags, step.behind);
        Watch({});
        desktop.MovePointer(owner, {50, 50});
        const auto hit = std::get<platform::PointerEvent>(desktop.Display().NextEvent().value());
        EXPECT_EQ(hit.window, step.foremost) << &step - steps;
    }
}

TEST_F(Tree, TheTitleAndTheListEntryReachTheDisplay) {
    const auto [frame, client] = MakeFrame("a");
    WinSetWindowText(frame, "Caf\x82");
    EXPECT_EQ(desktop.State(frame).title, U"Caf\u00E9");
    char text[3];
    // A buffer of 3 holds two characters and the terminating null, which the returned length
    // leaves out.
    EXPECT_EQ(WinQueryWindowText(frame, sizeof text, text), 2);
    EXPECT_STREQ(text, "Ca");

    const SWCNTRL entry{frame, 0, 0, 0, 0, SWL_VISIBLE, SWL_JUMPABLE, "Listed", 0};
    const HSWITCH handle = WinAddSwitchEntry(&entry);
    EXPECT_EQ(desktop.State(frame).taskbarTitle, U"Listed");
    EXPECT_EQ(WinQuerySwitchHandle(client, 0), handle);
    EXPECT_EQ(WinRemoveSwitchEntry(handle), ERR_NONE);
    EXPECT_EQ(desktop.State(frame).taskbarTitle, std::nullopt);
    EXPECT_EQ(WinQuerySwitchHandle(frame, 0), NULLHANDLE);
}

TEST_F(Tree, DestroysParentsFirstAndDropsTheirMessages) {
    const auto [frame, client] = MakeFrame("a");
    const HWND control = MakeControl("b", client, {0, 0, 9, 9});
    MakeControl("c", control, {0, 0, 9, 9});
    Watch({WM_DESTROY, WM_USER, WM_TIMER});
    WinPostMsg(control, WM_USER, 0, 0);
    WinStartTimer(hab, control, 1, 10);
    WinDestroyWindow(frame);
    // The timer would fall due here, so both it and the message posted above must have gone with
    // the control.
    desktop.Advance(10);
    EXPECT_THAT(Log(), ElementsAre("a destroy", "b destroy", "c destroy"));
    EXPECT_EQ(desktop.Display().Find(frame), nullptr);
}

TEST_F(Tree, AProcedureMayDestroyItsFrameDuringAnyMessage) {
    for (const ULONG fatal :
         {WM_SIZE, WM_SETFOCUS, WM_ERASEBACKGROUND, WM_PAINT, WM_BUTTON1DOWN, WM_CHAR}) {
        const auto window = MakeFrame("a");
        const HWND control = MakeControl("b", window.client, {0, 0, 9, 9});
        colors[window.client] = colors[control] = 0;
        // The click and the key leave input waiting, and the frame is then deactivated, so that
        // the resize and the queue together bring every message in the list.
        desktop.Click(window.client, {20, 20});
        desktop.Type(VK_ESC);
        Apply(window.frame, SWP_DEACTIVATE);
        int destroyed = 0;
        hook = [&](HWND, ULONG msg) {
            destroyed += msg == WM_DESTROY;
            // The second WM_DESTROY asks again for a destruction already under way. The count must
            // still end at 2, one each for the client and the control, with no error left behind.
            if (msg == fatal || (msg == WM_DESTROY && destroyed == 2))
                WinDestroyWindow(window.frame);
        };
        Resize(window.frame, 300, 300);
        EXPECT_TRUE(desktop.RunUntilIdle());
        EXPECT_EQ(destroyed, 2) << fatal;
        EXPECT_EQ(WinGetLastError(hab), ERR_NONE) << fatal;
        // hook refers to this round's destroyed and window, and the next MakeFrame would run it
        // after they are gone.
        hook = nullptr;
    }
}

TEST_F(Tree, RefusesBadHandlesAndCircles) {
    const auto window = MakeFrame("a");
    const HWND control = MakeControl("b", window.client, {0, 0, 9, 9});
    const HWND stale = MakeControl("c", window.client, {0, 0, 9, 9});
    WinDestroyWindow(stale);
    const auto failsWith = [&](bool result) { return result ? ERR_NONE : WinGetLastError(hab); };

    for (const HWND bad : {NULLHANDLE, stale, hab}) {
        EXPECT_EQ(failsWith(Move(bad, 0, 0)), ERR_BAD_HANDLE);
        EXPECT_EQ(failsWith(WinPostMsg(bad, WM_USER, 0, 0)), ERR_BAD_HANDLE);
        EXPECT_EQ(failsWith(WinGetPS(bad)), ERR_BAD_HANDLE);
        EXPECT_EQ(failsWith(WinDestroyWindow(bad)), ERR_BAD_HANDLE);
    }
    EXPECT_EQ(failsWith(WinDestroyWindow(HWND_DESKTOP)), ERR_BAD_HANDLE);
    EXPECT_EQ(failsWith(WinSetParent(window.frame, control, false)), ERR_BAD_ARGUMENT);
    EXPECT_EQ(failsWith(WinSetOwner(window.client, control)), ERR_BAD_ARGUMENT);
    EXPECT_EQ(failsWith(Apply(control, SWP_ZORDER, window.frame)), ERR_BAD_ARGUMENT);
    EXPECT_EQ(failsWith(WinSetWindowPtr(control, 1, this)), ERR_BAD_ARGUMENT);
    EXPECT_TRUE(WinSetWindowPtr(control, 0, this));
    EXPECT_EQ(WinQueryWindowPtr(control, 0), this);
}

TEST_F(Tree, TheEndOfTheSessionSendsNothingAndLeavesHandlesStale) {
    const auto window = MakeFrame("a");
    Apply(window.frame, SWP_ACTIVATE);
    WinGetPS(window.client);
    // The session ends with an active frame and an open space, and a message to any procedure from
    // here on fails the test.
    hook = [](HWND, ULONG msg) { ADD_FAILURE() << msg; };
    EXPECT_TRUE(WinTerminate(hab));
    hab = WinInitialize(0);
    EXPECT_FALSE(Move(window.frame, 0, 0));
    EXPECT_EQ(WinGetLastError(hab), ERR_BAD_HANDLE);
}

// Procedures join in, so that most changes happen in the middle of others.
TEST_F(Tree, SurvivesRandomChanges) {
    std::mt19937 random(1);
    std::vector<HWND> windows;
    // One pick in eight is the desktop. The others come from the newest 12 entries, so from 28 to
    // 39 when there are 40. Destroyed windows stay in the list, so stale handles are tried too.
    const auto any = [&] {
        return windows.empty() || random() % 8 == 0
                   ? HWND_DESKTOP
                   : windows[windows.size() - 1 -
                             random() % std::min<std::size_t>(windows.size(), 12)];
    };
    // Mostly -10 to 109, and one time in 50 an extreme of int, to push sums of coordinates past
    // their range.
    const auto number = [&] {
        constexpr int kExtremes[] = {INT_MIN, INT_MAX};
        return random() % 50 ? static_cast<int>(random() % 120) - 10 : kExtremes[random() % 2];
    };
    const std::function<void()> steps[] = {
        [&] {
            windows.push_back(MakeFrame("", {number(), number(), 99, 99}, any()).frame);
        },
        [&] {
            windows.push_back(
                MakeControl("", any(), {number(), number(), 50, 50}, WS_CLIPSIBLINGS));
        },
        [&] {
            WinSetWindowPos(any(), HWND_BOTTOM, number(), number(), number(), number(), random());
        },
        [&] { Apply(any(), SWP_ZORDER, any()); },
        [&] { WinSetParent(any(), any(), false); },
        [&] { WinSetOwner(any(), any()); },
        [&] { WinDestroyWindow(any()); },
        [&] { WinFocusChange(HWND_DESKTOP, any(), 0); },
        [&] { WinSetCapture(HWND_DESKTOP, any()); },
        [&] { WinUpdateWindow(any()); },
        [&] {
            desktop.Click(any(), {number(), number()});
        },
        [&] { desktop.ResizeClient(any(), number(), number()); },
        [&] { desktop.Drag(any(), number(), number()); },
        [&] { desktop.Type(VK_ESC); },
    };
    const auto step = [&] { steps[random() % std::size(steps)](); };
    // The space is opened before the step and filled after it, when the window may have moved or
    // gone.
    hook = [&](HWND hwnd, ULONG) {
        const HPS hps = WinGetPS(hwnd);
        if (random() % 12 == 0)
            step();
        Fill(hps, 0);
        WinReleasePS(hps);
    };
    for (int i = 0; i < 1500; ++i) {
        step();
        // The queue runs only at every fourth step, so that changes pile up in between.
        ASSERT_TRUE(i % 4 != 0 || desktop.RunUntilIdle());
    }
    // hook refers to locals of this test, so it must not be called once the body has ended.
    hook = nullptr;
    WinGetLastError(hab);
}

} // namespace
