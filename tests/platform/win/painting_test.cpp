/*
 * Checks when windows are asked to paint, which pixels they leave and how often the finished
 * picture is presented. The fixture sets up a client with two overlapping controls; the tests then
 * move, cover or destroy windows, let pending work run through Log() and compare messages, pixels
 * or the present count. Points are relative to the window named, with y upward, and a window's
 * right and top edges lie just outside it.
 */
#include <random>

#include "tests/platform/win/fixture.h"

namespace {

constexpr LONG kRed = 0xFF0000;
constexpr LONG kGreen = 0x00FF00;
constexpr LONG kBlue = 0x0000FF;

// A red client of 200 x 100, and on it a green control overlapped by a blue one.
class Painting : public WinTest {
protected:
    // Set in the body because the handles exist only once the member initialisers below have
    // created the windows, with window first since the controls are its children.
    Painting() { colors = {{window.client, kRed}, {back, kGreen}, {front, kBlue}}; }

    LONG At(int x, int y) const {
        return static_cast<LONG>(desktop.PixelAt(window.client, {x, y}));
    }

    std::vector<LONG> Picture() const {
        std::vector<LONG> pixels(20'000);
        // Rows run from the bottom up, so index 450 is the pixel (50, 2).
        for (int i = 0; i < std::ssize(pixels); ++i)
            pixels[i] = At(i % 200, i / 200);
        return pixels;
    }

    FrameAndClient window = MakeFrame("client");
    HWND back = MakeControl("back", window.client, {10, 10, 20, 20});
    HWND front = MakeControl("front", window.client, {20, 20, 20, 20});
};

TEST_F(Painting, MergesInvalidAreasAndPaintsParentsFirstAfterTheQueue) {
    Watch({WM_PAINT, WM_ERASEBACKGROUND, WM_USER});
    Move(front, 100, 20);
    Move(front, 100, 50);
    WinPostMsg(back, WM_USER, 7, 0);
    // The first move uncovers x 20 to 40 and the second x 100 to 120, so the client's merged box
    // is 20 20 120 40. Of back, 20 to 30 in the client was covered, which is 10 to 20 in its own
    // coordinates.
    EXPECT_THAT(Log(), ElementsAre("back message 7", "client erase", "client paint 20 20 120 40",
                                   "back paint 10 10 20 20", "front paint 0 0 20 20"));
    const int presented = desktop.Display().PresentCount();
    EXPECT_THAT(Log(), IsEmpty());
    EXPECT_EQ(desktop.Display().PresentCount(), presented);
}

TEST_F(Painting, PresentsNothingHalfPainted) {
    hook = [&](HWND hwnd, ULONG msg) {
        if (msg == WM_PAINT) {
            // Releasing a space in the middle of painting must not present, or the display would
            // show the client without its controls.
            WinReleasePS(WinGetPS(hwnd));
            EXPECT_EQ(desktop.Display().PresentCount(), 0);
        }
    };
    WinUpdateWindow(back);
    WinUpdateWindow(window.frame);
    EXPECT_EQ(desktop.Display().PresentCount(), 1);
    EXPECT_THAT((std::array{At(9, 9), At(10, 10), At(20, 20), At(39, 39), At(40, 40)}),
                ElementsAre(kRed, kGreen, kBlue, kBlue, kRed));
}

TEST_F(Painting, ServesAnExposeWithoutPainting) {
    Watch({WM_PAINT});
    const int presented = desktop.Display().PresentCount();
    desktop.Display().Inject(platform::ExposeEvent{window.frame, {-5, -5, 500, 500}});
    EXPECT_THAT(Log(), IsEmpty());
    EXPECT_EQ(desktop.Display().PresentCount(), presented + 1);
}

TEST_F(Painting, AWindowSpaceIsClippedAndShowsAtItsRelease) {
    const HWND clipped = MakeControl("clipped", window.client, {30, 30, 20, 20}, WS_CLIPSIBLINGS);
    Apply(clipped, SWP_ZORDER, front);
    Log();
    const HPS hps = WinGetPS(clipped);
    Fill(hps, kGreen);
    EXPECT_EQ(At(49, 49), kRed);
    WinReleasePS(hps);
    // Front ends at 40, so the fill has to leave 39 blue and start at 40; the control itself ends
    // at 50.
    EXPECT_THAT((std::array{At(39, 39), At(40, 40), At(49, 49), At(50, 49)}),
                ElementsAre(kBlue, kGreen, kGreen, kRed));
}

TEST_F(Painting, AnOpenSpaceFollowsItsWindowUntilThatIsGone) {
    const HPS hps = WinGetPS(front);
    Resize(window.frame, 400, 400);
    Move(front, 300, 300);
    Log();
    Fill(hps, kGreen);
    Log();
    EXPECT_EQ(At(300, 300), kGreen);
    WinDestroyWindow(front);
    Log();
    // The space outlives its window: this fill must reach no pixel, and the release must still
    // succeed.
    Fill(hps, kGreen);
    EXPECT_TRUE(WinReleasePS(hps));
    EXPECT_EQ(At(300, 300), kRed);
}

TEST_F(Painting, ANestedFrameHasABorderAndATitleUntilItIsMinimised) {
    const auto nested = MakeFrame("MMM", {100, 10, 80, 60}, window.client);
    colors[nested.client] = kGreen;
    Log();
    std::set<LONG> titleColors;
    // The nested client covers x 104 to 175 and y 14 to 42, so row 54 crosses the title bar above
    // it. More than one colour there means that something is drawn on the bar's background.
    for (int x = 104; x < 176; ++x)
        titleColors.insert(At(x, 54));
    EXPECT_GT(titleColors.size(), 1);
    EXPECT_THAT(At(101, 11), testing::Not(testing::AnyOf(kRed, kGreen)));
    EXPECT_EQ(At(104, 14), kGreen);
    Apply(nested.frame, SWP_MINIMIZE);
    Log();
    EXPECT_EQ(At(104, 14), kRed);
}

TEST_F(Painting, AControlMayMoveToTheDesktop) {
    Log();
    WinSetParent(front, HWND_DESKTOP, false);
    Log();
    EXPECT_EQ(At(35, 35), kRed);
    EXPECT_EQ(desktop.PixelAt(front, {19, 19}), kBlue);
    EXPECT_EQ(desktop.State(front).area, (platform::Box{20, 20, 40, 40}));
}

TEST_F(Painting, PartialRepaintsAddUpToAFullOne) {
    const HWND clipped = MakeControl("clipped", window.client, {0, 0, 60, 60}, WS_CLIPSIBLINGS);
    const HWND child = MakeControl("child", back, {5, 5, 30, 30});
    colors.insert({{clipped, 1}, {child, 2}});
    const HWND controls[] = {back, front, clipped, child};
    std::mt19937 random(2);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    for (int round = 0; round < 60; ++round) {
        for (int i = 0; i < 3; ++i) {
            const ULONG flags = random() & (SWP_MOVE | SWP_SIZE | SWP_ZORDER | SWP_SHOW | SWP_HIDE);
            // Positions run from -10 to 49 and sizes from 0 to 79, so that controls overlap, stick
            // out of the client and become empty.
            WinSetWindowPos(controls[below(4)], below(2) ? HWND_TOP : HWND_BOTTOM, below(60) - 10,
                            below(60) - 10, below(80), below(80), flags);
            WinUpdateWindow(controls[below(4)]);
        }
        Log();
        const std::vector<LONG> partial = Picture();
        // Hiding and showing the frame has everything painted anew, which gives the picture that
        // the piecemeal updates must match.
        Apply(window.frame, SWP_HIDE);
        Apply(window.frame, SWP_SHOW);
        Log();
        ASSERT_TRUE(partial == Picture()) << round;
    }
}

} // namespace
