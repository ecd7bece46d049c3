// The window operations under real window managers. With TESSEL_TEST_RUNNING_DESKTOP set, the cases
// run on the desktop that DISPLAY names instead, one at a time. It may refuse what a case asks, but
// an IsTold must never fail.

#include <cstdlib>

#include "host/presentation/drawing_surface.h"
#include "host/windows/input.h"
#include "kernel/windows/grid_selector.h"
#include "tests/e2e/on_desktop.h"
#include "tests/support/printers.h"

namespace {

using Desktop = XServer::Desktop;

// Puts up Probe windows on an X server, drives them by program calls or by Xdotool as a user
// would, and checks that the server, the manager and the program end up agreeing. The server and
// the manager answer in their own time, so a state of theirs is checked through Reaches, and
// IsTold asks whether the windows have been told of it. Cases clear `messages` at the point from
// which reports count. The lists at the end choose the desktops for each fixture.
constexpr mRect kLeft(mPoint(100, 100), mSize(300, 200));
constexpr mRect kOverLeft(mPoint(200, 150), mSize(300, 200));
constexpr mRect kRight(mPoint(600, 400), mSize(200, 150));
constexpr mPoint kInside(30, 30);

// Starts the desktop in the constructor, so that it runs before the members of a derived fixture,
// such as Mouse's windows, are built. Monitors starts it later and so does not derive from this.
class Windows : public OnDesktop {
protected:
    Windows() { Start(); }
};

// Size states

enum class Pace { Paused, BackToBack, AheadOfTheManager };

class SizeStates : public Windows {
protected:
    // m Minimize, X Maximize, R Restore, H Hide, S Show.
    void Perform(Probe& probe, std::string_view calls, Pace pace) {
        // While the manager is frozen the calls pile up unanswered, and RunLoop lets the program
        // go on with its own messages in between. The thaw at the end is needed for the states
        // that the caller then waits for.
        server.FreezeManager(pace == Pace::AheadOfTheManager);
        for (const char call : calls) {
            call == 'm'   ? probe.Minimize()
            : call == 'X' ? probe.Maximize()
            : call == 'R' ? probe.Restore()
            : call == 'H' ? probe.Hide()
                          : probe.Show(0);
            if (pace == Pace::Paused)
                EXPECT_TRUE(IsTold({&probe})) << "after " << call;
            else if (pace == Pace::AheadOfTheManager)
                RunLoop();
        }
        server.FreezeManager(false);
    }

    void ExpectRuns(int frameFlags, Pace pace) {
        // Show brings a minimised window back to the state it had before, so XmS ends maximised;
        // after Hide it only shows the window again, so mHS ends minimised. XmR ends restored
        // although the window was maximised before.
        const std::pair<const char*, int> runs[] = {
            {"mR", mVISRESTORED},    {"XR", mVISRESTORED},    {"mX", mVISMAXIMIZED},
            {"XmR", mVISRESTORED},   {"mRm", mVISMINIMIZED},  {"XRX", mVISMAXIMIZED},
            {"XmS", mVISMAXIMIZED},  {"mHS", mVISMINIMIZED},  {"XHSR", mVISRESTORED},
            {"HmSX", mVISMAXIMIZED}, {"XmHSR", mVISRESTORED}, {"HSmR", mVISRESTORED},
        };
        for (const auto& run : runs) {
            SCOPED_TRACE(run.first);
            Probe probe(kLeft, frameFlags);
            Show(probe);
            // Whatever the run did, a last Restore has to bring back this rectangle, so the
            // restored place must survive the states on the way.
            const mRect first = probe.GetFrameRect();
            Perform(probe, run.first, pace);
            EXPECT_TRUE(Reaches([&] { return RealSizeState(probe) == run.second; }));
            EXPECT_TRUE(IsTold({&probe}));
            probe.Restore();
            EXPECT_TRUE(IsTold({&probe}));
            EXPECT_EQ(RealSizeState(probe), mVISRESTORED);
            EXPECT_EQ(probe.GetFrameRect(), first);
        }
    }
};

TEST_P(SizeStates, ARunOfCallsEndsAsTheLastSaysWithPauses) {
    ExpectRuns(kFixedFrame, Pace::Paused);
}

TEST_P(SizeStates, ARunOfCallsEndsAsTheLastSaysBackToBack) {
    ExpectRuns(kFixedFrame, Pace::BackToBack);
    ExpectRuns(kSizingFrame, Pace::BackToBack);
}

TEST_P(SizeStates, ARunOfCallsEndsAsTheLastSaysAheadOfTheManager) {
    ExpectRuns(kFixedFrame, Pace::AheadOfTheManager);
}

TEST_P(SizeStates, TheStatesOnTheWayAreNotReported) {
    for (const int frameFlags : {kFixedFrame, kSizingFrame}) {
        for (const char* calls : {"XR", "mR", "XmR", "HS"}) {
            SCOPED_TRACE(calls);
            Probe probe(kLeft, frameFlags);
            Show(probe);
            Perform(probe, calls, Pace::BackToBack);
            // Only what arrives after the calls counts. Each run ends in the state it began in, so
            // a report from here on would tell of a state already past.
            probe.messages.clear();
            EXPECT_TRUE(IsTold({&probe}));
            for (const int code : {mWMGSIZWIN, mWMGMOVWIN, mWMGMINMAXFRM, mWMGATVWIN})
                EXPECT_EQ(probe.Of(code).size(), 0) << mOrdinalOf(code);
        }
    }
}

TEST_P(SizeStates, AWindowThatIsNotInTheWindowListIsMinimisedToo) {
    Probe probe(kLeft, kFixedFrame, nullptr, 0);
    Show(probe);
    probe.Minimize();
    EXPECT_TRUE(Reaches([&] { return RealSizeState(probe) == mVISMINIMIZED; }));
    probe.Restore();
    EXPECT_TRUE(IsTold({&probe}));
    EXPECT_EQ(probe.SizeState(), mVISRESTORED);
    EXPECT_TRUE(server.HasState(Native(probe), "_NET_WM_STATE_SKIP_TASKBAR"));
}

TEST_P(SizeStates, WhatTheUserMinimisesTheProgramBringsBack) {
    Probe probe(kLeft);
    Show(probe);
    // The program made no call here, so it learns of the new state from outside; Maximize must
    // then work from minimised without a Restore.
    Xdotool("windowminimize", probe);
    EXPECT_TRUE(Reaches([&] { return probe.SizeState() == mVISMINIMIZED; }));
    probe.Maximize();
    EXPECT_TRUE(IsTold({&probe}));
    EXPECT_EQ(probe.SizeState(), mVISMAXIMIZED);
}

// Place

TEST_P(Windows, AMoveAmongChangesOfStateHolds) {
    for (const int frameFlags : {kFixedFrame, kSizingFrame}) {
        for (const auto change : {&mWindow::Minimize, &mWindow::Maximize}) {
            Probe probe(kLeft, frameFlags);
            Show(probe);
            (probe.*change)();
            EXPECT_TRUE(IsTold({&probe}));
            // Three calls go out with no wait between them, so news of the restored place at kLeft
            // can come in after the move to kRight. It must neither undo the move nor be reported
            // as one.
            probe.Restore();
            probe.MoveTo({kRight.x1, kRight.y1});
            probe.SizeTo({kRight.Width(), kRight.Height()});
            probe.messages.clear();
            EXPECT_TRUE(IsTold({&probe}));
            EXPECT_EQ(probe.GetFrameRect(), kRight);
            EXPECT_EQ(probe.Of(mWMGMOVWIN).size(), 0);
        }
    }
}

TEST_P(Windows, AnOwnedFrameIsWhereItWasWhenItsOwnerComesBack) {
    Probe owner(kLeft);
    Probe owned(kRight, kFixedFrame, &owner, mSTDONDESKTOP);
    Show(owner);
    Show(owned);
    const mRect first = owned.GetFrameRect();
    // Cleared once, before both rounds, so that a move away and back is caught at the end even
    // where the rectangles agree.
    owned.messages.clear();
    for (const bool byUser : {false, true}) {
        byUser ? Xdotool("windowminimize", owner) : void(owner.Minimize());
        EXPECT_TRUE(Reaches([&] { return RealSizeState(owner) == mVISMINIMIZED; }));
        EXPECT_TRUE(IsTold({&owner, &owned}));
        byUser ? Xdotool("windowactivate", owner) : void(owner.Restore());
        EXPECT_TRUE(IsTold({&owner, &owned}));
        EXPECT_EQ(owned.SizeState(), mVISRESTORED);
        EXPECT_EQ(owned.GetFrameRect(), first);
    }
    EXPECT_EQ(owned.Of(mWMGMOVWIN).size(), 0);
}

TEST_P(Windows, TheProgramLearnsWhatBecameOfItsRequestAndGetsItsClicks) {
    Probe probe(kLeft);
    Show(probe);
    for (const bool maximized : {false, true}) {
        if (maximized)
            probe.Maximize();
        EXPECT_TRUE(IsTold({&probe}));
        probe.SizeTo({250, 220});
        probe.MoveBy({30, 40});
        EXPECT_TRUE(IsTold({&probe}));

        probe.messages.clear();
        // Counted from the width the window really has, which need not be the one asked for. At
        // 250 the point is (230, 20), and mp1 joins 20 and 230, y first.
        const mPoint point(probe.GetSize().w - 20, 20);
        MovePointer(probe, point);
        server.Xdotool("click 1");
        ASSERT_TRUE(Reaches([&] { return !probe.Of(mWMGMSEBUT1RLS).empty(); }));
        EXPECT_EQ(probe.Of(mWMGMSEBUT1RLS).front().mp1, mJoinHalves(point.y, point.x));
    }
}

// Order

class Owners : public Windows {};

TEST_P(Owners, AnOwnedFrameStaysInFrontOfItsOwner) {
    Probe owner(kLeft);
    Probe owned(kOverLeft, kFixedFrame, &owner, mSTDONDESKTOP);
    Show(owner);
    Show(owned);
    // Each step strains the order: the first two bring the owner up anew, the third raises it to
    // the top and the last sends the owned frame to the bottom. What the calls return is ignored;
    // the order that results is what counts.
    const Condition steps[] = {
        [&] { return owner.Hide() + owner.Show(0); },
        [&] {
            return owner.Hide(), IsTold({&owner, &owned}), owner.ShowNoActivate();
        },
        [&] { return owner.SetZOrder(mZTOP); },
        [&] { return owned.SetZOrder(mZBOTTOM); },
    };
    for (const Condition& step : steps) {
        step();
        EXPECT_TRUE(Reaches([&] { return IsInFront(owned, owner); })) << &step - steps;
        EXPECT_EQ(server.Numbers(Native(owned), "WM_TRANSIENT_FOR"), std::vector{Native(owner)});
        EXPECT_TRUE(IsTold({&owner, &owned}));
    }
}

TEST_P(Owners, AnOwnerThatIsShownLastCoversNoneOfItsFrames) {
    Probe owner(kLeft);
    Probe owned(kOverLeft, kFixedFrame, &owner, mSTDONDESKTOP);
    Probe ownedInTurn(kOverLeft + mVector(50, 20), kFixedFrame, &owned, mSTDONDESKTOP);
    const auto inOrder = [&] { return IsInFront(owned, owner) && IsInFront(ownedInTurn, owned); };
    // The owned frames come up first, while their owner is still hidden; the owner then has to go
    // in beneath them.
    Show(owned);
    Show(ownedInTurn);
    owner.ShowNoActivate();
    EXPECT_TRUE(Reaches(inOrder));
    // This spot lies near (130, 130) on the screen, clear of the frames that start at (200, 150)
    // and (250, 170), so the click lands on the owner. It must not raise the owner above them.
    MovePointer(owner, kInside);
    server.Xdotool("click 1");
    EXPECT_TRUE(Reaches([&] { return !owner.Of(mWMGMSEBUT1RLS).empty(); }));
    EXPECT_TRUE(Reaches(inOrder));
    EXPECT_TRUE(IsTold({&owner, &owned, &ownedInTurn}));
}

TEST_P(Windows, AHiddenWindowKeepsThePlaceThatItIsGivenInTheOrder) {
    Probe back(kLeft);
    Probe front(kOverLeft);
    Probe probe(kLeft + mVector(50, 20));
    Show(back);
    Show(front);
    const auto comesUp = [&](const Condition& where) {
        // Shown without activation, as that could raise the window by itself. It is hidden again
        // afterwards, so each place is given to a hidden window.
        probe.ShowNoActivate();
        const bool there = Reaches(where);
        EXPECT_TRUE(IsTold({&back, &front, &probe}));
        probe.Hide();
        return there;
    };
    probe.PlaceBehind(back);
    EXPECT_TRUE(comesUp([&] { return IsInFront(back, probe); }));
    probe.PlaceBehind(front);
    EXPECT_TRUE(comesUp([&] { return IsInFront(front, probe); }));
    probe.SetZOrder(mZTOP);
    EXPECT_TRUE(comesUp([&] { return IsInFront(probe, front); }));
}

TEST_P(Windows, TheLastWindowToBeActivatedHasTheKeys) {
    Probe one(kLeft);
    Probe two(kOverLeft);
    one.Show(0);
    // The second time, the focus has moved since the user last acted.
    for (int round = 0; round < 2; ++round) {
        // Nothing waits between these calls, so the manager may still be busy with `two` when
        // `one` is activated; the last call has to win.
        two.Show(0);
        two.Minimize();
        two.Restore();
        one.Activate();
        EXPECT_TRUE(IsTold({&one, &two}));
        EXPECT_TRUE(one.IsActive());
        one.messages.clear();
        server.Xdotool("key a");
        // A key sends one mWMGCHR as it goes down and one as it comes up, hence 2.
        EXPECT_TRUE(Reaches([&] { return one.Of(mWMGCHR).size() == 2; }));
    }
}

// Mouse and keys

class Mouse : public Windows {
protected:
    Mouse() {
        bar.Show(0);
        Show(other);
        Show(main);
    }

    void HoldTheButton() {
        MovePointer(bar, kInside);
        EXPECT_TRUE(Reaches([&] { return !server.Pixels(Native(main)).pixels.empty(); }));
        // Taken with the pointer already on the button, as it will be when the two pictures are
        // compared.
        raised = server.Pixels(Native(main));
        server.Xdotool("mousedown 1");
        EXPECT_TRUE(Reaches([&] { return bar.IsCaptured() && bar.PressedCell() == 0; }));
    }

    void ExpectThePressToEndWith(const Condition& leave, const Condition& comeBack) {
        HoldTheButton();
        leave();
        EXPECT_TRUE(Reaches([&] { return !bar.IsCaptured(); }));
        // The button comes up while the window is away, so `bar` has to drop the press without a
        // release.
        server.Xdotool("mouseup 1");
        comeBack();
        EXPECT_TRUE(IsTold({&main}));
        barLog.messages.clear();
        // One pixel off the old spot, so that the pointer really moves and a motion message
        // follows.
        MovePointer(bar, kInside + mVector(1, 1));
        EXPECT_TRUE(Reaches([&] { return !barLog.Of(mWMGMSEMOV).empty(); }));
        EXPECT_EQ(bar.current, mNOITEM);
        EXPECT_EQ(bar.lastItem, mNOITEM);
        EXPECT_TRUE(Reaches([&] { return server.Pixels(Native(main)) == raised; }));
    }

    Probe other{kRight};
    Probe main{kLeft};
    Log barLog;
    mTextTable labels{"Button"};
    // Declared after main, barLog and labels because it is built from them, and members are built
    // in the order of declaration. Its one cell is number 0.
    mGridSelector bar{&main, {"", {10, 10, 110, 60}, nullptr, mCTLSWAPPEN}, &barLog, labels};
    XServer::Picture raised;
};

TEST_P(Mouse, AWindowThatHidesOnAPressLetsTheNextClickGoElsewhere) {
    // The window hides in the middle of its own press, and the capture has to be gone by the time
    // Hide returns, or the next click could not go to `other`.
    main.hook = [&](const mMessage& message) {
        if (message.code == mWMGMSEBUT1PRS) {
            main.Hide();
            EXPECT_FALSE(main.IsCaptured());
        }
    };
    MovePointer(main, {200, 100});
    server.Xdotool("click 1");
    EXPECT_TRUE(Reaches([&] { return Native(main) == 0; }));
    EXPECT_TRUE(IsTold({&main, &other}));
    MovePointer(other, kInside);
    server.Xdotool("click 1");
    EXPECT_TRUE(Reaches([&] { return other.Of(mWMGMSEBUT1PRS).size() == 1; }));
}

TEST_P(Mouse, APressEndsWhenTheWindowIsHidden) {
    ExpectThePressToEndWith([&] { return main.Hide(); }, [&] { return main.Show(0); });
}

TEST_P(Mouse, APressEndsWhenTheUserMinimisesTheWindow) {
    ExpectThePressToEndWith([&] { return Xdotool("windowminimize", main), true; },
                            [&] { return Xdotool("windowactivate", main), true; });
}

TEST_P(Mouse, APressEndsWhenTheUserGoesToAnotherDesktop) {
    server.Xdotool("set_num_desktops 2");
    ExpectThePressToEndWith([&] { return server.Xdotool("set_desktop 1"); },
                            [&] { return server.Xdotool("set_desktop 0"); });
}

TEST_P(Windows, TheProgramAndTheDesktopAgreeOnWhereKeysGo) {
    Probe probe(kLeft);
    Show(probe);
    MovePointer(probe, kInside);
    for (const auto giveUp : {&mWindow::Deactivate, &mWindow::ReleaseFocus}) {
        (probe.*giveUp)();
        EXPECT_TRUE(IsTold({&probe}));
        EXPECT_FALSE(probe.IsActive());

        probe.messages.clear();
        // The key shows that the desktop followed as well; IsActive alone tells what the program
        // believes.
        probe.SetFocus();
        EXPECT_TRUE(IsTold({&probe}));
        server.Xdotool("key a");
        EXPECT_TRUE(Reaches([&] { return probe.Of(mWMGCHR).size() == 2; }));
    }
}

// Monitors

class Monitors : public OnDesktop {
protected:
    using OnDesktop::OnDesktop;

    void ExpectTheScreenToBe(const XServer::Area& monitor) {
        Start(monitor);
        EXPECT_EQ(desktop->ScreenSize(), mSize(monitor.width, monitor.height));
        EXPECT_EQ(mPsScreenRect(mPSCURRENT).Center(),
                  mPoint(monitor.width / 2, monitor.height / 2));

        // The second place is on the other monitor.
        Probe probe(kLeft);
        Show(probe);
        // Places count from the screen's left edge. With the screen at 0 and 500 wide, x 650 is
        // past its end; with the screen at 500, -350 is 150 on the root window, which is on the
        // left monitor.
        for (const int x : {kLeft.x1, monitor.x == 0 ? 650 : -350}) {
            probe.MoveTo({x, kLeft.y1});
            EXPECT_TRUE(IsTold({&probe}));
            EXPECT_EQ(probe.GetFramePosition(), mPoint(x, kLeft.y1));
            probe.messages.clear();
            MovePointer(probe, kInside);
            server.Xdotool("click 1");
            EXPECT_TRUE(Reaches([&] { return !probe.Of(mWMGMSEBUT1RLS).empty(); }));
            EXPECT_EQ(mWinPointerPos(probe.handle), kInside);
        }
    }

    static void SetMonitor(const char* name, const char* place, const char* output) {
        EXPECT_EQ(Process({"xrandr", "--setmonitor", name, place, output}).Wait(), 0);
    }
};

TEST_P(Monitors, TheScreenIsThePrimaryOneOrElseTheFirst) {
    SetMonitor("left", "500/130x768/200+0+0", "screen");
    SetMonitor("right", "524/130x600/150+500+50", "none");
    ExpectTheScreenToBe({0, 0, 500, 768});
    EXPECT_EQ(Process({"xrandr", "--delmonitor", "right"}).Wait(), 0);
    // The star makes this monitor the primary one, which outranks `left` though that was set
    // first.
    SetMonitor("*right", "524/130x600/150+500+50", "none");
    ExpectTheScreenToBe({500, 50, 524, 600});
}

class NoMonitors : public Monitors {
protected:
    // The server runs without RandR here, so there are no monitors to ask for and the whole root
    // window, 1024 by 768, counts as the screen.
    NoMonitors() : Monitors({"-extension", "RANDR"}) {}
};

TEST_P(NoMonitors, TheScreenIsTheRootWindow) {
    ExpectTheScreenToBe({0, 0, 1024, 768});
}

// A running desktop replaces the whole list, `more` included.
std::vector<Desktop> Desktops(std::vector<Desktop> more = {}) {
    if (std::getenv("TESSEL_TEST_RUNNING_DESKTOP"))
        return {Desktop::Running};
    more.insert(more.begin(), {Desktop::Openbox, Desktop::Xfwm4});
    return more;
}

INSTANTIATE_TEST_SUITE_P(Under, SizeStates, testing::ValuesIn(Desktops()));
INSTANTIATE_TEST_SUITE_P(Under, Windows, testing::ValuesIn(Desktops()));
// Icewm takes no notice of an owner that is named after the window has come up.
INSTANTIATE_TEST_SUITE_P(Under, Owners, testing::ValuesIn(Desktops({Desktop::Icewm})));
INSTANTIATE_TEST_SUITE_P(Under, Mouse, testing::ValuesIn(Desktops()));
// Named outright and not through Desktops(), so the variable does not change this list: these
// cases set up the server's monitors themselves.
INSTANTIATE_TEST_SUITE_P(Under, Monitors, testing::Values(Desktop::Openbox, Desktop::Xfwm4));
INSTANTIATE_TEST_SUITE_P(Under, NoMonitors, testing::Values(Desktop::Bare));

} // namespace
