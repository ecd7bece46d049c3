// Exceptions of the application's on their way through the framework. These tests say most under
// the sanitizers.

#include <memory>

#include "host/graphics/shapes.h"
#include "host/presentation/ps_state.h"
#include "kernel/windows/grid_selector.h"
#include "kernel/windows/shape_control.h"
#include "tests/support/window_test.h"

namespace {

struct Trouble {};

/// Throws at one of the occasions on which it is consulted, or from then on.
struct Fuse {
    // Calls that still pass before the throw; -1 never throws.
    int left = -1;
    bool lasting = false;

    // With left at 2, two calls pass and count it down to 0, and the third throws. A fuse that
    // isn't lasting then goes to -1 and lets later calls pass; a lasting one stays at 0 and throws
    // on each later call, including those made while the first exception is being dealt with.
    void Burn() {
        if (left == 0) {
            // Must come before the throw, as nothing after it runs.
            left = lasting ? 0 : -1;
            throw Trouble();
        }
        if (left > 0)
            --left;
    }
};

/// A handler, a look and an item, each of which burns the fuse whenever it is called.
class Saboteur : public mMsgHandler, public mLook, public mWindowItem {
public:
    explicit Saboteur(Fuse& fuse) : mMsgHandler(Handle, this, 0, ~0), mLook(0), fuse_(fuse) {
        // Anchored, so that the layout has a reason to call the item when the frame is resized.
        anchors = mMOVERIGHT;
    }

    const mBrush& Brush(int state) const override {
        fuse_.Burn();
        return mLook::Brush(state);
    }

    void Draw() override { fuse_.Burn(); }
    mRect GetRect() const override { return {0, 0, 9, 9}; }
    void MoveTo(const mPoint& /*position*/) override { fuse_.Burn(); }
    void SizeBy(const mVector& /*growth*/) override { fuse_.Burn(); }

private:
    static int Handle(mWindow* window, mMessage* message) {
        // The cast holds because Live gives its windows a saboteur as their application handler.
        Fuse& fuse = static_cast<Saboteur*>(window->appHandler)->fuse_;
        fuse.Burn();
        // The command comes from the selector, whose owner is the frame. The owner isn't checked,
        // so a window without one must not be sent a command here. Dispatching directly nests one
        // handler call in another, and the exception has to pass through both.
        if (message->code == mWMGCMD) {
            mMessage forwarded(mWMGTMR, 0, 0);
            window->owner->Dispatch(forwarded);
        } else if (message->code == mWMGTMR) {
            window->BeginDraw();
            // A throw here skips EndDraw, so the framework has to close the bracket itself.
            fuse.Burn();
            window->EndDraw();
        }
        return 0;
    }

    Fuse& fuse_;
};

class Exceptions : public WindowTest {
protected:
    /// The whole life of four windows, which an exception may end at any point.
    void Live(Saboteur& saboteur) {
        const auto describe = [&](const mRect& rect, int style) {
            return mWindowDesc("", rect, &saboteur, style);
        };
        mTextTable labels("A\tB");
        mStdWindow frame(nullptr, describe({300, 300, 399, 399}, mSTDWINDOWLIST), &saboteur, 0);
        mStdWindow nested(&frame, describe({50, 50, 89, 89}, mSTDAPPERASES), &saboteur, 0);
        mShapeControl panel(&frame, describe({0, 50, 39, 89}, mMOVERIGHT), &saboteur);
        mGridSelector selector(&frame, describe({0, 0, 39, 39}, 0), &saboteur, labels);
        frame.AddItem(&saboteur);
        // The frame comes last, so that its children are already marked as shown when it appears.
        for (mWindow* window : std::initializer_list<mWindow*>{&nested, &panel, &selector, &frame})
            window->Show(1);
        Click(selector, {5, 5});
        frame.StartTimer(10);
        Wait(10);
        frame.StopTimer();
        user.ResizeClient(frame.handle, 120, 120);
        Settle();
        frame.Maximize();
        Close(frame);
    }

    // Holds after a life that ran to its end as well as after one cut short, so it can follow
    // either outcome.
    void ExpectAllIsWell() {
        EXPECT_EQ(mPsState.hps, 0U);
        // The exception may have struck between the press and the release of the click, with the
        // button still down.
        EXPECT_TRUE(Release());

        // It lies beneath where the others were, so it gets the click only if they are gone.
        Recorder log;
        mStdWindow another(nullptr, mWindowDesc("", {300, 300, 399, 399}, &look, 0), &log, 0);
        another.Show(1);
        another.SetZOrder(mZBOTTOM);
        EXPECT_EQ(PixelAt(another, {5, 5}), kFace);
        // A timer of 10 that outlived its frame would come due many times during this wait.
        Wait(1000);
        EXPECT_TRUE(Click(another, {5, 5}));
        EXPECT_EQ(log.Count(mWMGMSEBUT1PRS), 1);
        ExpectDrawingShows(another);
        EXPECT_EQ(desktop.LastError(), 0);
    }

    /// It would not while any paint was thought to be under way.
    void ExpectDrawingShows(mWindow& window) {
        window.BeginDraw();
        mGpiPaint(mRect(0, 0, 9, 9), mBrush(kInk, kInk, 0));
        window.EndDraw();
        EXPECT_EQ(PixelAt(window, {5, 5}), kInk);
    }

    static void Throw(mWindow& /*window*/) { throw Trouble(); }
};

TEST_F(Exceptions, MayComeFromAnyCallOfTheApplication) {
    constexpr int kPlenty = 1000;
    // The first life only counts: it must not throw, so it may burn the fuse at most 1000 times.
    // If 940 are left, there were 60 calls, and the loop below throws at call 0 up to call 59.
    Fuse fuse{kPlenty};
    Saboteur saboteur(fuse);
    Live(saboteur);
    const int calls = kPlenty - fuse.left;

    int caught = 0;
    for (int call = 0; call < calls && !HasFailure(); ++call) {
        for (const bool lasting : {false, true}) {
            SCOPED_TRACE(testing::Message() << "call " << call << ", lasting " << lasting);
            // The saboteur refers to this fuse, so the assignment rearms it.
            fuse = {call, lasting};
            try {
                Live(saboteur);
            } catch (const Trouble&) {
                ++caught;
            }
            ExpectAllIsWell();
        }
    }
    // Each call is tried twice, but an exception thrown while a destructor runs doesn't get out,
    // so not all are caught. With 60 calls there are 120 tries, of which more than 60 must reach
    // the catch.
    EXPECT_GT(caught, calls);
}

TEST_F(Exceptions, AWindowGoesOnAfterItsPaintWasCutShort) {
    for (const int code : {mWMGERABKG, mWMGVISUPD}) {
        Recorder log;
        mStdWindow window(nullptr, mWindowDesc("", {0, 0, 49, 49}, nullptr, mSTDAPPERASES), &log,
                          0);
        log.On(code, Throw);
        EXPECT_THROW(window.Show(1), Trouble);
        // The recorder goes on throwing at this code, so this passes only if the paint that was
        // cut short isn't sent again.
        EXPECT_TRUE(Settle());
        ExpectDrawingShows(window);
    }
}

TEST_F(Exceptions, TheMessagesThatWereStillDueArriveWithTheNextRun) {
    // Spans 0 to 199, both ends included, so it starts 200 wide and reaches the width of the
    // screen only if the layout is carried out after all.
    mShapeControl panel(&main, mWindowDesc("", {0, 0, 199, 9}, nullptr, mMOVERIGHT), nullptr);
    mainLog.On(mWMGMOVWIN, Throw);
    // The throw at the move leaves the size message undelivered; Settle then brings it.
    EXPECT_THROW(main.Maximize(), Trouble);
    Settle();
    EXPECT_EQ(panel.GetSize().w, desktop.ScreenSize().w);
}

TEST_F(Exceptions, ABracketThatWasOpenBeforeStaysTheCallers) {
    mMessage command(mWMGCMD, 0, 0);
    mainLog.On(mWMGCMD, Throw);
    main.BeginDraw();
    EXPECT_THROW(main.Dispatch(command), Trouble);
    // The exception passed through Dispatch, but the bracket was opened outside it, so it must
    // still be open for the EndDraw below.
    EXPECT_NE(mPsState.hps, 0U);
    main.EndDraw();
}

TEST_F(Exceptions, NoBracketIsLeftOpenWhenAPaintHandlerAsksForAnotherPaint) {
    Recorder log;
    mShapeControl panel(&main, mWindowDesc("", {50, 50, 89, 89}), &log);
    log.On(mWMGVISUPD, Throw);
    // Showing the panel paints it at once, inside the paint of main. The throw therefore leaves
    // two nested brackets, and both must be closed.
    mainLog.On(mWMGVISUPD, [&](mWindow&) { panel.Show(1); });
    main.SizeBy({1, 1});
    EXPECT_THROW(Settle(), Trouble);
    ExpectDrawingShows(main);
}

TEST_F(Exceptions, AWindowWhoseConstructorIsCutShortLeavesNoTrace) {
    Recorder log;
    std::uint32_t frame = 0;
    log.On(mOrdinalOf(mWMGCRTWIN), [&](mWindow& window) {
        // The shape control isn't a top-level window, so the second constructor leaves the frame
        // number of the first in place.
        if (const auto* topLevel = dynamic_cast<mStdWindow*>(&window))
            frame = topLevel->frame;
        // Puts the unfinished window into the list of main, from which the unwinding must take it
        // again, or main would keep a pointer to an object that never came to be.
        main.AddChild(&window);
        throw Trouble();
    });
    const mWindowDesc desc("", {0, 0, 49, 49}, nullptr, mSTDONDESKTOP);
    EXPECT_THROW(mStdWindow(&main, desc, &log, 0), Trouble);
    EXPECT_THROW(mShapeControl(&main, desc, &log), Trouble);
    EXPECT_EQ(user.Display().Find(frame), nullptr);
    EXPECT_EQ(main.children.count, 0);
    // A window that was never completed doesn't hear of its end either.
    EXPECT_EQ(log.Count(mWMGDESWIN), 0);
}

TEST_F(Exceptions, NoHostWindowIsLeftWhenAMessageThatWasStillDueThrowsInAConstructor) {
    mainLog.On(mWMGMOVWIN, Throw);
    // Stops at the move, so that the size message of main is still waiting when the next window is
    // built. The constructor below then delivers it and is left by an exception that has nothing
    // to do with its own window.
    EXPECT_THROW(main.Maximize(), Trouble);
    mainLog.On(mWMGSIZWIN, Throw);
    EXPECT_THROW(mStdWindow(nullptr, mWindowDesc(), nullptr, 0), Trouble);
    SWP place{};
    WinQueryWindowPos(main.frame, &place);
    // Nothing lies above the frame of main, so the new window left no frame there.
    EXPECT_EQ(place.hwndInsertBehind, HWND_TOP);
}

TEST_F(Exceptions, ADestructorFinishesWhateverTheHandlersThrow) {
    Recorder log;
    const mWindowDesc desc("", {0, 0, 49, 49});
    auto owner = std::make_unique<mStdWindow>(&main, desc, &log, 0);
    // Both controls are locals and outlive the owner, whose destructor has to detach them.
    mShapeControl first(owner.get(), desc, &log);
    mShapeControl second(owner.get(), desc, &log);
    owner->Show(0);
    log.On(mWMGDESWIN, Throw);
    mainLog.messages.clear();
    // Main gets the focus back when the shown owner goes, which makes a second kind of throw
    // within the same destructor.
    mainLog.On(mWMGSETFOC, Throw);

    // An exception that got out of reset would end the program, as reset is noexcept.
    owner.reset();
    // The owner and its two controls share the recorder: a throw at one must not keep the others
    // from hearing.
    EXPECT_EQ(log.Count(mWMGDESWIN), 3);
    EXPECT_EQ(mainLog.Count(mWMGSETFOC), 1);
    EXPECT_EQ(first.handle, 0U);
    EXPECT_EQ(second.handle, 0U);
}

} // namespace
