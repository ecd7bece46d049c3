/*
 * Runs one small program of three windows on a desktop session that starts, on one that finds no
 * display, and on one whose start runs out of memory. The program is the same in each case, so the
 * calls on windows must hold up when the session behind them never came up. The state that the
 * start leaves in the desktop is then checked.
 */
#include <cstdlib>
#include <set>

#include "host/windows/code_tables.h"
#include "host/windows/session.h"
#include "kernel/windows/grid_selector.h"
#include "kernel/windows/shape_control.h"
#include "tests/support/failing_allocator.h"
#include "tests/support/window_test.h"

namespace {

/// What every program does, whatever became of the start.
void BuildShowAndRun(mDesktop& desktop, Recorder& log) {
    mTextTable labels("A\tB");
    const mWindowDesc desc("Title", {0, 0, 99, 99}, nullptr, mSTDWINDOWLIST);
    mStdWindow main(nullptr, desc, &log, mFRMTITLEBAR);
    mShapeControl panel(&main, desc, &log);
    mGridSelector bar(&main, desc, &log, labels);
    panel.Show(0);
    bar.Show(0);
    main.Show(1);
    EXPECT_EQ(desktop.Run(), 0);
}

TEST(Desktop, StartsAndStopsMoreThanOnce) {
    // The locals of a round go in reverse order, the desktop before the display it used, and the
    // second round starts from what that leaves.
    for (int round = 0; round < 2; ++round) {
        TestDesktop user;
        Recorder log;
        mDesktop desktop("Name", 0, 0, 0);
        EXPECT_EQ(desktop.Status(), mSTARTED);
        EXPECT_EQ(desktop.ScreenSize(), mSize(1024, 768));
        EXPECT_EQ(desktop.CurrentTime(), user.Display().Now());
        BuildShowAndRun(desktop, log);
        // One paint for each of the three windows, which share the recorder.
        EXPECT_EQ(log.Count(mWMGVISUPD), 3);
        EXPECT_EQ(desktop.LastError(), 0);
    }
}

TEST(Desktop, WithoutADisplayEverythingIsSafeAndTheReasonIsKept) {
    unsetenv("DISPLAY");
    Recorder log;
    mDesktop desktop("Name", 0, 0, 0);
    EXPECT_EQ(desktop.Status(), mSESSIONFAILED);
    BuildShowAndRun(desktop, log);
    EXPECT_TRUE(log.messages.empty());
    EXPECT_EQ(mWinCodeFromPm(WM_PAINT), mNOCODE);
    EXPECT_EQ(desktop.LastError(), ERR_NO_DISPLAY);
    EXPECT_EQ(mWinLastError(), ERR_NO_DISPLAY);
}

TEST(Desktop, SurvivesAStartWithoutMemory) {
    std::set<int> statuses;
    FailEachAllocation([&](AllocationFailure& failure) {
        TestDesktop user;
        Recorder log;
        std::optional<mDesktop> desktop;
        // The optional lets the constructor run under the failure while the desktop outlives it.
        failure.During([&] { desktop.emplace("Name", 0, 0, 0); });
        statuses.insert(desktop->Status());
        BuildShowAndRun(*desktop, log);
    });
    // Both outcomes must have occurred over the runs, and no third one.
    EXPECT_EQ(statuses, std::set({mSTARTED, mWINDOWSFAILED}));
}

} // namespace
