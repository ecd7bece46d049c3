/*
 * Runs the framework in the test's process against an X server and compares what the program
 * believes of its windows with what the server reports. Start has to come first, as it creates the
 * desktop and the hidden ticker whose timer message ends each RunLoop. Reaches alternates that
 * loop with the window manager's turn before it waits for a condition, and Show and IsTold rest on
 * it. Native joins the two sides by looking up a probe's title among the server's windows, so
 * titles must differ. ToRoot turns the framework's upward y into the server's downward y.
 */
#include "tests/e2e/on_desktop.h"

#include <algorithm>
#include <iterator>

#include "host/graphics/graphics.h"
#include "host/windows/input.h"
#include "host/windows/messaging.h"
#include "host/windows/placement.h"
#include "kernel/attributes/look.h"
#include "platform/win.h"

namespace {

constexpr int kEveryClass = 0xffff;

// The cast holds as long as the window's handler is a Log, which Probe ensures by passing itself
// as its own handler. The message is stored before the hook runs, so a hook that searches the log
// finds it there.
int Record(mWindow* window, mMessage* message) {
    auto& log = static_cast<Log&>(*window->appHandler);
    log.messages.push_back(*message);
    if (log.hook)
        log.hook(*message);
    return 0;
}

// The counter serves the whole process, the ticker included, so titles run Probe 1, Probe 2 and on
// without a repeat, even when Start is called again.
mString NewTitle() {
    static int count = 0;
    return ("Probe " + std::to_string(++count)).c_str();
}

mLook* OneColor() {
    static mAttrHolder look(mDrawAttrs(mPen(), mBrush(Probe::kColor, 0, 0), mTextStyle(), {}));
    return &look;
}

std::string Describe(const XServer::Area& area) {
    return testing::PrintToString(std::vector{area.x, area.y, area.width, area.height});
}

} // namespace

void PrintTo(XServer::Desktop desktop, std::ostream* out) {
    // Indexed by the enumerator's value, so the order must follow that of XServer::Desktop.
    constexpr const char* kNames[] = {"openbox", "xfwm4", "icewm", "bare", "running"};
    *out << kNames[static_cast<int>(desktop)];
}

Log::Log() : mMsgHandler(Record, nullptr, 0, kEveryClass) {}

std::vector<mMessage> Log::Of(int code) const {
    std::vector<mMessage> found;
    std::ranges::copy_if(messages, std::back_inserter(found),
                         [=](const mMessage& message) { return message.code == code; });
    return found;
}

// Log is the first base, so it is complete before mStdWindow receives it as handler.
Probe::Probe(const mRect& place, int frameFlags, mWindow* ownerWindow, int styleBits)
    : mStdWindow(ownerWindow, {NewTitle(), place, OneColor(), styleBits}, this, frameFlags) {}

OnDesktop::OnDesktop(const std::vector<std::string>& serverOptions)
    : server(GetParam(), 24, serverOptions) {}

void OnDesktop::TearDown() {
    server.Xdotool("mouseup 1");
    EXPECT_EQ(desktop->LastError(), 0);
}

void OnDesktop::Start(std::optional<XServer::Area> primary) {
    // The old ticker is a window of the old desktop, so it goes before emplace destroys that.
    ticker_.reset();
    desktop.emplace("Test", 0, 0, 0);
    primary_ = primary.value_or(server.Geometry(server.Root()));
    ticker_.emplace(mRect());
    ticker_->hook = [this](const mMessage& message) {
        if (message.code == mWMGTMR)
            ticker_->Quit();
    };
}

// A tick comes only when the loop has nothing else to do.
void OnDesktop::RunLoop() {
    mWinStartTimer(ticker_->handle, 1, 1);
    desktop->Run();
    mWinStopTimer(ticker_->handle, 1);
}

// What must still be so after some requests is also so before them. Hence the rounds, which are
// more than any change takes. A desktop that is not ours may refuse, so it gets less time.
bool OnDesktop::Reaches(const Condition& condition) {
    constexpr int kRounds = 8;
    constexpr std::chrono::seconds kRefusal{3};
    for (int round = 0; round < kRounds; ++round) {
        mWinPointerPos(0); // The server has our requests once it answers.
        // The manager gets its turn once the server has the requests, and the loop runs last, to
        // take in what both sent back.
        server.AwaitManager();
        RunLoop();
    }
    return WaitUntil(
        [&] {
            // Without this the program's view would stand still while the server's moves on.
            RunLoop();
            return condition();
        },
        GetParam() == XServer::Desktop::Running ? kRefusal : kEndlessWait);
}

testing::AssertionResult OnDesktop::IsTold(const std::vector<Probe*>& probes) {
    std::string untruth;
    const bool told = Reaches([&] {
        // Stops at the first probe that is wrong, so after a timeout the text names that one as
        // the last attempt found it.
        return std::ranges::all_of(
            probes, [&](Probe* probe) { return (untruth = Untruth(*probe)).empty(); });
    });
    return testing::AssertionResult(told) << "The program is wrong about " << untruth;
}

void OnDesktop::Show(Probe& probe) {
    probe.Show(0);
    EXPECT_TRUE(Reaches([&] { return server.IsViewable(Native(probe)); }));
    EXPECT_TRUE(IsTold({&probe}));
}

// Gives 0 when no window has the title; X never uses 0 as a window's id.
XServer::Window OnDesktop::Native(const Probe& probe) const {
    for (const XServer::Window window : server.Stacking()) {
        if (server.Title(window) == probe.GetTextChars())
            return window;
    }
    return 0;
}

int OnDesktop::RealSizeState(const Probe& probe) const {
    const XServer::Window window = Native(probe);
    if (!window)
        return 0;
    // Asked first, because a window can be minimised and maximised at once and then counts as
    // minimised.
    if (server.HasState(window, "_NET_WM_STATE_HIDDEN"))
        return mVISMINIMIZED;
    // Without a window manager, maximising is the program's own affair.
    const bool maximized = server.Numbers(window, "WM_STATE").empty()
                               ? probe.SizeState() == mVISMAXIMIZED
                               : server.HasState(window, "_NET_WM_STATE_MAXIMIZED_VERT");
    return maximized ? mVISMAXIMIZED : mVISRESTORED;
}

bool OnDesktop::IsInFront(const Probe& front, const Probe& back) const {
    const std::vector<XServer::Window> order = server.Stacking();
    const auto inFront = std::ranges::find(order, Native(front));
    // The order runs from the bottom up. A missing back window is found at end(), which is not
    // before inFront, so the answer is false.
    return inFront != order.end() && std::ranges::find(order, Native(back)) < inFront;
}

void OnDesktop::MovePointer(const mWindow& window, const mPoint& point) {
    const mPoint at = ToRoot(window, point);
    server.Xdotool("mousemove " + std::to_string(at.x) + ' ' + std::to_string(at.y));
}

void OnDesktop::Xdotool(const std::string& command, const Probe& probe, const std::string& rest) {
    server.Xdotool(command + ' ' + std::to_string(Native(probe)) + ' ' + rest);
}

mPoint OnDesktop::ToRoot(const mWindow& window, const mPoint& point) const {
    const mPoint onDesktop = mWinMapPoint(window.handle, 0, point);
    // With a primary area at y 0 and 768 high, desktop y 0 becomes 767 and 767 becomes 0.
    return {primary_.x + onDesktop.x, primary_.y + primary_.height - 1 - onDesktop.y};
}

std::string OnDesktop::Untruth(const Probe& probe) const {
    const XServer::Window window = Native(probe);
    const std::string its = std::string(probe.GetTextChars()) + "'s ";
    const int state = RealSizeState(probe);
    // Not the shown bit, which the size states include.
    SWP place{};
    WinQueryWindowPos(probe.frame, &place);
    // A frame that is not shown counts as 0, to match what RealSizeState gives without a window.
    if (state != ((place.fl & SWP_SHOW) != 0 ? probe.SizeState() : 0))
        return its + "size state, which is " + std::to_string(state);
    if (probe.IsActive() != (window && server.Focus() == window))
        return its + (probe.IsActive() ? "having the focus" : "not having the focus");
    const std::vector<std::uint32_t> active = server.Numbers(server.Root(), "_NET_ACTIVE_WINDOW");
    // Checked one way only: an active probe passes even if the property names another window or is
    // absent.
    if (window && !probe.IsActive() && active == std::vector{window})
        return its + "not looking focused";
    if (!window || state == mVISMINIMIZED)
        return {};

    const mSize size = probe.GetSize();
    // The server places a window by its top left corner, which is y = h - 1 in the window's own
    // coordinates.
    const mPoint corner = ToRoot(probe, {0, size.h - 1});
    const XServer::Area believed{corner.x, corner.y, size.w, size.h};
    if (const XServer::Area area = server.Geometry(window); area != believed)
        return its + "area, which is " + Describe(area) + " and not " + Describe(believed);
    // The sampled pixel may lie under another window if the probe is inactive, or under a child if
    // it has one.
    if (!probe.IsActive() || probe.children.head != nullptr)
        return {};
    // Other windows may cover most of it.
    const XServer::Picture picture = server.Pixels(window);
    return picture.pixels.empty() || picture.pixels.back() == Probe::kColor ? "" : its + "pixels";
}
