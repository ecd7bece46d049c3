/*
 * Runs the window and drawing calls against an X server of its own and compares the result with
 * what that server reports. Show() creates a frame whose window procedure paints a known pattern,
 * and waits until the pattern is on the screen. Input is then injected at the server, RunUntil()
 * pumps the message loop, and the procedure logs the messages a test has asked for with Watch().
 * The calls count y from the bottom and X counts it from the top of a screen 768 high, so many
 * expected numbers are converted from one to the other.
 */
#include <algorithm>
#include <csignal>
#include <set>

#include <gmock/gmock.h>

#include "platform/display/x11/connection.h"
#include "platform/display/x11/xkb.h"
#include "platform/dos.h"
#include "platform/gpi.h"
#include "platform/shell.h"
#include "tests/support/describe_message.h"
#include "tests/support/x_server.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using Area = XServer::Area;

constexpr ULONG kDialog = FCF_DLGBORDER | FCF_TITLEBAR | FCF_SYSMENU;
constexpr ULONG kSizable = FCF_SIZEBORDER | FCF_TITLEBAR | FCF_SYSMENU;
constexpr std::uint32_t kBlue = 0x102080;
constexpr std::uint32_t kOrange = 0xF08010;

// These are globals because the window procedure is a plain callback that knows no fixture.
// Watch() resets both, so nothing carries over from one test to the next.
std::set<ULONG> watched;
std::vector<std::string> messages;

void FillBox(HPS hps, POINTL first, POINTL last, LONG color) {
    // Both corners belong to the box: from (0, 0) to (9, 9) it covers 10 x 10 pixels.
    GpiSetColor(hps, color);
    GpiMove(hps, &first);
    GpiBox(hps, DRO_FILL, &last, 0, 0);
}

// Paints blue with an orange lower left corner, and captures the mouse while button 1 is down.
MRESULT Procedure(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (watched.contains(msg))
        messages.push_back(DescribeMessage(msg, mp1, mp2));
    if (msg == WM_BUTTON1DOWN || msg == WM_BUTTON1UP)
        WinSetCapture(HWND_DESKTOP, msg == WM_BUTTON1DOWN ? hwnd : NULLHANDLE);
    if (msg == WM_PAINT) {
        const HPS hps = WinBeginPaint(hwnd, NULLHANDLE, nullptr);
        FillBox(hps, {0, 0}, {5000, 5000}, kBlue);
        FillBox(hps, {0, 0}, {9, 9}, kOrange);
        WinEndPaint(hps);
    }
    // Nothing goes to the default procedure, so WM_CLOSE is logged and does not end the loop.
    return 0;
}

class X11 : public testing::Test {
protected:
    struct Shown {
        HWND frame;
        HWND client;
        XServer::Window native;
    };

    X11() {
        Watch({});
        WinCreateMsgQueue(hab, 0);
        WinRegisterClass(hab, "Probe", Procedure, 0, 0);
    }

    ~X11() override {
        WinTerminate(hab);
        // Reading an error also clears it, so a test that provokes one must fetch it itself or
        // fail here.
        EXPECT_EQ(WinGetLastError(hab), ERR_NONE);
    }

    static void Watch(std::set<ULONG> wanted) {
        watched = std::move(wanted);
        messages.clear();
    }

    // Position and size are passed as 0, so the flags must not include SWP_MOVE or SWP_SIZE.
    static void Apply(HWND hwnd, ULONG flags, HWND behind = NULLHANDLE) {
        WinSetWindowPos(hwnd, behind, 0, 0, 0, 0, flags);
    }

    static void List(HWND frame) {
        const SWCNTRL entry{frame, 0, 0, 0, 0, SWL_VISIBLE, SWL_JUMPABLE, "Listed", 0};
        WinAddSwitchEntry(&entry);
    }

    static SWP PlaceOf(HWND hwnd) {
        SWP place{};
        WinQueryWindowPos(hwnd, &place);
        return place;
    }

    // The client is 593 x 370, at (215, 211) as X counts.
    Shown Show(const char* title, ULONG flags = kDialog, bool listed = false) {
        Shown shown{};
        shown.frame = WinCreateStdWindow(HWND_DESKTOP, 0, &flags, "Probe", title, 0, NULLHANDLE, 0,
                                         &shown.client);
        if (listed)
            List(shown.frame);
        // X sees the client only. The frame is 4 wide and 27 high at the top, so the client starts
        // at 211 + 4 = 215 across and at 768 - 183 - 401 + 27 = 211 down.
        WinSetWindowPos(shown.frame, NULLHANDLE, 211, 183, 601, 401,
                        SWP_MOVE | SWP_SIZE | SWP_SHOW | SWP_ACTIVATE);
        shown.native = server.Await(title);
        // RunUntil() starts its timer on this window, so it has to be set before the wait below.
        ticker_ = shown.frame;
        EXPECT_TRUE(RunUntil([&] { return IsPainted(shown.native); }));
        return shown;
    }

    bool IsPainted(XServer::Window window) const {
        const XServer::Picture picture = server.Pixels(window);
        const auto count = [&](std::uint32_t color) {
            return std::ranges::count(picture.pixels, color);
        };
        // The position is checked besides the counts: row 9 from the bottom is row height - 10
        // from the top. A picture still laid out for an earlier height fails here.
        return count(kOrange) == 100 && count(kBlue) + 100 == std::ssize(picture.pixels) &&
               picture.At(9, picture.height - 10) == kOrange;
    }

    // A tick comes only when the loop has nothing else to do.
    bool RunUntil(const std::function<bool()>& condition) {
        return WaitUntil([&] {
            WinStartTimer(hab, ticker_, 1, 1);
            QMSG message{};
            // The timer message ends the round and is not dispatched. The condition is therefore
            // checked only after the messages queued before it were handled.
            while (WinGetMsg(hab, &message, NULLHANDLE, 0, 0) && message.msg != WM_TIMER)
                WinDispatchMsg(hab, &message);
            WinStopTimer(hab, ticker_, 1);
            return condition();
        });
    }

    std::vector<std::string> Messages(std::size_t count) {
        // A wait that runs out is not reported here; the caller's comparison then shows which
        // messages are missing.
        RunUntil([&] { return messages.size() >= count; });
        return std::exchange(messages, {});
    }

    // Members are initialised in this order, so the server is running by the time WinInitialize()
    // looks for a display.
    XServer server;
    HAB hab = WinInitialize(0);

private:
    HWND ticker_ = NULLHANDLE;
};

TEST_F(X11, AFrameAppearsWhereItIsPutAndShowsWhatIsDrawn) {
    const Shown window = Show("One");
    EXPECT_THAT(server.Geometry(window.native), FieldsAre(215, 211, 593, 370));
    EXPECT_EQ(PlaceOf(window.frame).y, 183);

    const HPS hps = WinGetPS(window.client);
    FillBox(hps, {20, 30}, {500, 360}, 0);
    WinReleasePS(hps);
    XServer::Picture picture;
    // Row 30 from the bottom of a client 370 high is row 339 from the top, and row 360 is row 9.
    // The box is 481 x 331, as both of its corners are drawn.
    EXPECT_TRUE(
        WaitUntil([&] { return (picture = server.Pixels(window.native)).At(20, 339) == 0; }));
    EXPECT_EQ(std::ranges::count(picture.pixels, 0), 481 * 331);
    EXPECT_EQ(picture.At(500, 9), 0);

    WinSetWindowPos(window.frame, NULLHANDLE, 50, 60, 308, 231, SWP_MOVE | SWP_SIZE);
    // The title is given in single bytes of a PC code page and has to arrive at the window manager
    // as Unicode.
    WinSetWindowText(window.frame, "Caf\x82 \xB0");
    // The client is 300 x 200 inside the new frame, and its top lies at 768 - 60 - 231 + 27 = 504.
    EXPECT_TRUE(RunUntil([&] {
        return server.Geometry(window.native) == Area{54, 504, 300, 200} &&
               IsPainted(window.native);
    }));
    EXPECT_EQ(server.Title(window.native), "Caf\u00E9 \u2591");
}

TEST_F(X11, ReportsButtonsAndADragThatLeavesTheWindow) {
    const Shown window = Show("One");
    Watch({WM_BUTTON1DOWN, WM_BUTTON1UP, WM_BUTTON2DOWN, WM_BUTTON3DOWN});
    server.Click(window.native, 0, 0, 3);
    // X button 4 is the wheel and must not appear as a button. X also numbers the middle button 2
    // and the right one 3, the reverse of the messages.
    server.Click(window.native, 5, 5, 4);
    server.Click(window.native, 592, 369, 2);
    // The release happens at (15, 11) on the screen, outside the window, and arrives thanks to the
    // capture. Relative to the client it is 15 - 215 = -200 across and 580 - 11 = 569 up.
    server.Xdotool("mousedown 1 mousemove 15 11 mouseup 1");
    EXPECT_THAT(Messages(4),
                ElementsAre("down2 0,369", "down3 592,0", "down1 592,0", "up1 -200,569"));
    POINTL pointer{};
    WinQueryPointerPos(HWND_DESKTOP, &pointer);
    EXPECT_THAT(pointer, FieldsAre(15, 756));
}

TEST_F(X11, ReportsKeysAndTheirStates) {
    const Shown window = Show("One");
    Watch({WM_CHAR});
    // The last entry is a key code, not a name: it presses the key that gave 97 before, and with
    // Caps Lock on it must give 65.
    const std::pair<const char*, const char*> keys[] = {
        {"Escape", "keydown key 15 char 27"},   {"Return", "keydown key 8 char 13"},
        {"KP_Enter", "keydown key 30 char 13"}, {"F12", "keydown key 43"},
        {"Delete", "keydown key 27"},           {"a", "keydown char 97"},
        {"Caps_Lock", "keydown key 14"},        {"38", "keydown char 65"},
    };
    for (const auto& [key, expected] : keys) {
        server.Key(window.native, key);
        EXPECT_THAT(Messages(2), ElementsAre(expected, testing::StartsWith("keyup"))) << key;
    }
    EXPECT_EQ(WinGetKeyState(HWND_DESKTOP, VK_CAPSLOCK), KEYSTATE_TOGGLED);
    server.Xdotool("key Caps_Lock");
    // Waiting for both messages makes sure that the key state has caught up before it is queried.
    Messages(2);
    EXPECT_EQ(WinGetKeyState(HWND_DESKTOP, VK_CAPSLOCK), 0);
    server.Xdotool("keydown Control_L");
    Messages(1);
    EXPECT_TRUE(WinGetKeyState(HWND_DESKTOP, VK_CTRL) & KEYSTATE_DOWN);
}

TEST_F(X11, TheUserResizesMovesAndClosesAFrame) {
    const Shown window = Show("One", kSizable);
    Watch({WM_SIZE, WM_CLOSE});
    server.Xdotool("windowsize " + std::to_string(window.native) + " 700 400");
    EXPECT_THAT(Messages(1), ElementsAre("size 593x370 to 700x400"));
    server.Xdotool("windowmove " + std::to_string(window.native) + " 40 50");
    EXPECT_TRUE(
        RunUntil([&] { return PlaceOf(window.frame).x == 36 && IsPainted(window.native); }));
    // The client's bottom is at 50 + 400 from the top of the screen, and the frame reaches 4
    // further down.
    EXPECT_EQ(PlaceOf(window.frame).y, 768 - 50 - 400 - 4);
    server.PressClose(window.native);
    EXPECT_THAT(Messages(1), ElementsAre("close"));
}

TEST_F(X11, ADialogFrameIsFixedYetTheProgramMayMaximiseAndMinimiseIt) {
    const Shown window = Show("One");
    Watch({WM_SIZE, WM_CLOSE});
    server.Xdotool("windowsize " + std::to_string(window.native) + " 700 400");
    // The close request follows the attempt to resize. If the frame had accepted the new size, a
    // size message would stand before "close" in the list.
    server.PressClose(window.native);
    EXPECT_THAT(Messages(1), ElementsAre("close"));

    Apply(window.frame, SWP_MAXIMIZE);
    EXPECT_TRUE(RunUntil([&] {
        const Area area = server.Geometry(window.native);
        return server.HasState(window.native, "_NET_WM_STATE_MAXIMIZED_VERT") &&
               area.width == 1024 && PlaceOf(window.client).cy == area.height &&
               IsPainted(window.native);
    }));
    Apply(window.frame, SWP_MINIMIZE);
    EXPECT_TRUE(RunUntil([&] { return !server.IsViewable(window.native); }));
    Apply(window.frame, SWP_RESTORE);
    EXPECT_TRUE(RunUntil([&] {
        return server.Geometry(window.native) == Area{215, 211, 593, 370} &&
               IsPainted(window.native) && PlaceOf(window.frame).fl == SWP_SHOW;
    }));
}

TEST_F(X11, FocusStackingOwnerAndTaskbarGoThroughTheWindowManager) {
    const Shown one = Show("One");
    EXPECT_TRUE(RunUntil([&] { return server.Focus() == one.native; }));
    const Shown two = Show("Two", kDialog, true);
    const auto orderIs = [&](const Shown& back, const Shown& front) {
        return RunUntil([&] { return server.Windows() == std::vector{back.native, front.native}; });
    };
    EXPECT_TRUE(RunUntil([&] { return server.Focus() == two.native; }));
    // The window to go behind is named by its client, yet the frames have to be restacked.
    Apply(two.frame, SWP_ZORDER, one.client);
    EXPECT_TRUE(orderIs(two, one));
    // Both frames have the same place, so the one that was covered has to be painted again when it
    // comes to the front.
    EXPECT_TRUE(RunUntil([&] { return IsPainted(one.native); }));
    Apply(one.frame, SWP_ZORDER, HWND_BOTTOM);
    EXPECT_TRUE(orderIs(one, two));

    Apply(one.frame, SWP_ACTIVATE);
    EXPECT_TRUE(RunUntil([&] { return server.Focus() == one.native; }));
    // A frame without a switch list entry is kept off the taskbar; adding the entry below removes
    // this state.
    EXPECT_TRUE(server.HasState(one.native, "_NET_WM_STATE_SKIP_TASKBAR"));
    List(one.frame);
    WinSetOwner(two.frame, one.frame);
    EXPECT_TRUE(RunUntil([&] {
        return !server.HasState(one.native, "_NET_WM_STATE_SKIP_TASKBAR") &&
               server.Numbers(two.native, "WM_TRANSIENT_FOR") == std::vector{one.native};
    }));

    Apply(two.frame, SWP_HIDE);
    EXPECT_TRUE(RunUntil([&] { return server.Find("Two") == 0; }));
    Watch({WM_ACTIVATE});
    server.Xdotool("windowminimize " + std::to_string(one.native));
    EXPECT_TRUE(RunUntil([&] {
        return PlaceOf(one.frame).fl & SWP_MINIMIZE && !messages.empty() &&
               messages.back() == "deactivate";
    }));
}

TEST_F(X11, TheEndOfAProgramWakesTheLoop) {
    const Shown window = Show("One");
    PROGDETAILS details{};
    details.pszExecutable = "true";
    const HAPP program = WinStartApp(window.client, &details, nullptr, nullptr, SAF_STARTCHILDAPP);
    QMSG message{};
    // No timer runs here, so WinGetMsg() sleeps until the end of the started program wakes it.
    while (WinGetMsg(hab, &message, NULLHANDLE, 0, 0) && message.msg != WM_APPTERMINATENOTIFY) {
    }
    EXPECT_EQ(message.mp1, program);
}

TEST_F(X11, TheBeepRingsTheBellWithItsPitchAndLength) {
    const auto listener = platform::x11::Connection::Open();
    constexpr auto kBell = XCB_XKB_EVENT_TYPE_BELL_NOTIFY;
    xcb_xkb_select_events(listener->Xcb(), XCB_XKB_ID_USE_CORE_KBD, kBell, 0, kBell, 0, 0, nullptr);
    // A request that needs a reply makes sure the server has handled the event selection before
    // the beep, which travels on another connection.
    listener->QueryPointer();
    EXPECT_EQ(DosBeep(440, 120), DOS_OK);
    EXPECT_TRUE(WaitUntil([&] {
        const platform::x11::Reply<xcb_generic_event_t> event(xcb_poll_for_event(listener->Xcb()));
        const auto* bell = reinterpret_cast<const xcb_xkb_bell_notify_event_t*>(event.get());
        return bell && bell->xkbType == XCB_XKB_BELL_NOTIFY && bell->pitch == 440 &&
               bell->duration == 120;
    }));
}

TEST_F(X11, ALostServerEndsTheLoopWithAnError) {
    const Shown window = Show("One");
    server.Kill();
    WinSetWindowPos(window.frame, NULLHANDLE, 0, 0, 300, 300, SWP_SIZE);
    WinUpdateWindow(window.frame);
    // By default this signal would end the process, as would writing to a closed connection. The
    // test gets past this line only if the platform has dealt with it.
    raise(SIGPIPE);
    QMSG message{};
    while (WinGetMsg(hab, &message, NULLHANDLE, 0, 0)) {
    }
    // This also clears the error, which the fixture's destructor relies on.
    EXPECT_EQ(WinGetLastError(hab), ERR_DISPLAY_LOST);
}

TEST(X11Start, TellsWhyItFailsWhateverFailsAfterwards) {
    // The queue fails as a consequence of the failed start, and its own failure must not replace
    // the first reason.
    const auto reason = [] {
        const HAB hab = WinInitialize(0);
        EXPECT_EQ(WinCreateMsgQueue(hab, 0), NULLHANDLE);
        return WinGetLastError(hab);
    };
    unsetenv("DISPLAY");
    EXPECT_EQ(reason(), ERR_NO_DISPLAY);
    const XServer server(16);
    EXPECT_EQ(reason(), ERR_UNSUPPORTED_DISPLAY);
}

} // namespace
