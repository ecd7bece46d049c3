/*
 * Creates named windows whose messages become lines of text that a test can compare. Messages
 * reach the static Procedure(), which passes them to Handle() of the running fixture and then to
 * the default procedure. Handle() notes the watched ones, calls the hook and paints. Log() runs
 * the loop and hands over the lines, so what a test queues shows up there and not before.
 */
#include "tests/platform/win/fixture.h"

#include <utility>

#include "tests/support/describe_message.h"

namespace {

// The window procedure is static and finds the running test through this.
WinTest* current = nullptr;

} // namespace

WinTest::WinTest() : hab(WinInitialize(0)) {
    current = this;
    WinCreateMsgQueue(NULLHANDLE, 0);
    WinRegisterClass(hab, kClass, Procedure, CS_SIZEREDRAW, sizeof(void*));
}

WinTest::~WinTest() {
    EXPECT_EQ(WinGetLastError(hab), ERR_NONE);
}

WinTest::FrameAndClient WinTest::MakeFrame(const std::string& name, std::array<int, 4> place,
                                           HWND parent, ULONG flags) {
    HWND client = NULLHANDLE;
    const HWND frame =
        WinCreateStdWindow(parent, 0, &flags, kClass, name.c_str(), 0, NULLHANDLE, 0, &client);
    // The name is entered before the window is shown, so the messages from showing it carry it.
    names[client] = name;
    const auto [x, y, width, height] = place;
    WinSetWindowPos(frame, NULLHANDLE, x, y, width, height, SWP_MOVE | SWP_SIZE | SWP_SHOW);
    return {frame, client};
}

HWND WinTest::MakeControl(const std::string& name, HWND parent, std::array<int, 4> place,
                          ULONG style) {
    const auto [x, y, width, height] = place;
    const HWND control = WinCreateWindow(parent, kClass, nullptr, style, x, y, width, height,
                                         parent, HWND_TOP, 0, nullptr, nullptr);
    names[control] = name;
    Apply(control, SWP_SHOW);
    return control;
}

BOOL WinTest::Apply(HWND hwnd, ULONG flags, HWND behind) {
    // The zeros for place and size count only if flags hold SWP_MOVE or SWP_SIZE.
    return WinSetWindowPos(hwnd, behind, 0, 0, 0, 0, flags);
}

BOOL WinTest::Move(HWND hwnd, int x, int y) {
    return WinSetWindowPos(hwnd, NULLHANDLE, x, y, 0, 0, SWP_MOVE);
}

BOOL WinTest::Resize(HWND hwnd, int width, int height) {
    return WinSetWindowPos(hwnd, NULLHANDLE, 0, 0, width, height, SWP_SIZE);
}

std::array<int, 4> WinTest::PlaceOf(HWND hwnd) {
    SWP position{};
    WinQueryWindowPos(hwnd, &position);
    return {position.x, position.y, position.cx, position.cy};
}

void WinTest::Fill(HPS hps, LONG color) {
    const POINTL first{-5000, -5000};
    const POINTL last{5000, 5000};
    GpiSetColor(hps, color);
    GpiMove(hps, &first);
    GpiBox(hps, DRO_FILL, &last, 0, 0);
}

void WinTest::Watch(std::set<ULONG> messages) {
    // Messages still waiting are handled under the old set and dropped, so they cannot turn up in
    // the next log.
    Log();
    watched_ = std::move(messages);
}

std::vector<std::string> WinTest::Log() {
    EXPECT_TRUE(desktop.RunUntilIdle());
    return std::exchange(log_, {});
}

MRESULT WinTest::Procedure(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    current->Handle(hwnd, msg, mp1, mp2);
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

void WinTest::Handle(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    std::string line = names[hwnd] + ' ' + DescribeMessage(msg, mp1, mp2);
    HPS hps = NULLHANDLE;
    // Windows without a colour leave painting to the default procedure. Painting begins before the
    // line is stored because it yields the bounds, and the fill waits until the hook has run.
    if (msg == WM_PAINT && colors.contains(hwnd)) {
        RECTL bounds{};
        hps = WinBeginPaint(hwnd, NULLHANDLE, &bounds);
        for (const LONG edge : {bounds.xLeft, bounds.yBottom, bounds.xRight, bounds.yTop})
            line += ' ' + std::to_string(edge);
    }
    if (watched_.contains(msg))
        log_.push_back(line);
    if (hook)
        hook(hwnd, msg);
    if (hps) {
        Fill(hps, colors[hwnd]);
        WinEndPaint(hps);
    }
}
