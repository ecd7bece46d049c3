// Windows deleted at awkward moments. These tests say most under the sanitizers.

#include <memory>

#include "kernel/windows/grid_selector.h"
#include "kernel/windows/shape_control.h"
#include "tests/support/window_test.h"

namespace {

class Lifetime : public WindowTest {
protected:
    // The handler is held by pointer, so a test declares its recorder before the window.
    std::unique_ptr<mStdWindow> NewTopLevel(mMsgHandler* handler, mWindow* owner = nullptr) {
        return std::make_unique<mStdWindow>(owner, desc, handler, 0);
    }

    std::unique_ptr<mWindow> NewControl(mWindow& owner, mMsgHandler* handler) {
        return std::make_unique<mShapeControl>(&owner, desc, handler);
    }

    std::unique_ptr<mWindow> NewSelector(mWindow& owner, mMsgHandler* handler) {
        return std::make_unique<mGridSelector>(&owner, desc, handler, labels);
    }

    /// Makes a window whose handler deletes it on the code, and does all that could send that.
    void ExpectDeletionOn(int code,
                          const std::function<std::unique_ptr<mWindow>(Recorder*)>& make) {
        // Declared before the window, which may still send messages to it while being destroyed.
        Recorder log;
        std::unique_ptr<mWindow> window = make(&log);
        // Destroys the window while its own handler is running, so the framework must not touch
        // the window once the handler returns.
        log.On(code, [&](mWindow&) { window.reset(); });
        mMessage direct(mWMGSYSCMD, 0, 0);
        const std::function<void()> actions[] = {
            [&] { window->Show(0); },
            [&] {
                window->SizeBy({1, 1});
            },
            [&] {
                Click(*window, {5, 5});
            },
            [&] { window->Dispatch(direct); },
            [&] {
                window->Post({mWMGCLS, 0, 0});
            },
        };
        // Which action sends the code depends on the code, so all are tried in turn until the
        // window is gone. Each makes a single call on the window, since the window may not exist
        // after it.
        for (const auto& action : actions) {
            if (window != nullptr)
                action();
            // Outside the check, so that messages which were merely queued, such as the posted
            // close, are delivered too and can do the deleting.
            Settle();
        }
        EXPECT_EQ(window, nullptr);
        // The deletion from within the handler must not lead to a second destroy message.
        EXPECT_EQ(log.Count(mWMGDESWIN), 1);
        EXPECT_EQ(main.children.count, 0);
    }

    // With both edges anchored a control moves along with its owner's right edge and keeps its
    // width.
    const mWindowDesc desc{"", {10, 10, 59, 59}, nullptr, mMOVELEFT | mMOVERIGHT};
    mTextTable labels{"A"};
};

TEST_F(Lifetime, AHandlerMayDeleteItsOwnWindow) {
    for (const int code : {mWMGSHOWIN, mWMGVISUPD, mWMGSIZWIN, mWMGMSEBUT1PRS, mWMGMSEBUT1RLS,
                           mWMGSYSCMD, mWMGCLS}) {
        SCOPED_TRACE(mOrdinalOf(code));
        ExpectDeletionOn(code, [&](Recorder* log) { return NewTopLevel(log); });
        ExpectDeletionOn(code, [&](Recorder* log) { return NewControl(main, log); });
        ExpectDeletionOn(code, [&](Recorder* log) { return NewSelector(main, log); });
        EXPECT_EQ(desktop.LastError(), 0);
    }
}

TEST_F(Lifetime, AnOwnerMayGoFirst) {
    Recorder log;
    auto owner = NewTopLevel(nullptr);
    const std::unique_ptr<mWindow> owned[] = {NewControl(*owner, &log), NewSelector(*owner, &log),
                                              NewTopLevel(&log, owner.get())};
    // The selector leaves the list of children but keeps its owner, so walking the list wouldn't
    // find it. It must be told and detached all the same, hence the count of 3.
    owner->RemoveChild(owned[1].get());
    owner.reset();

    EXPECT_EQ(log.Count(mWMGDESWIN), 3);
    for (const auto& window : owned) {
        EXPECT_EQ(window->owner, nullptr);
        EXPECT_EQ(window->handle, 0U);
    }
    // An orphan can still be called, and answers as a window without a host.
    EXPECT_EQ(owned[0]->hostFlags, 0);
    EXPECT_EQ(owned[0]->Quit(), 0);
}

TEST_F(Lifetime, ControlsMayBeDeletedWhileTheirOwnerIs) {
    Recorder ownerLog;
    Recorder controlLog;
    auto owner = NewTopLevel(&ownerLog);
    auto byOwner = NewControl(*owner, nullptr);
    auto byItself = NewControl(*owner, &controlLog);
    // Deletes a control that the owner's destructor has yet to deal with.
    ownerLog.On(mWMGDESWIN, [&](mWindow&) { byOwner.reset(); });
    // Here the control goes while it's being told of the end, and its own destructor must not tell
    // it again.
    controlLog.On(mWMGDESWIN, [&](mWindow&) { byItself.reset(); });

    owner.reset();
    EXPECT_EQ(byOwner, nullptr);
    EXPECT_EQ(byItself, nullptr);
    EXPECT_EQ(controlLog.Count(mWMGDESWIN), 1);
}

TEST_F(Lifetime, AControlCanStillBePaintedWhenItHearsOfItsEnd) {
    Recorder log;
    // The paint is dispatched directly, and the windows were never shown, so the two paints
    // counted below can come only from here.
    log.On(mWMGDESWIN, [](mWindow& window) {
        mMessage paint(mWMGVISUPD, 0, 0);
        window.BeginDraw();
        window.Dispatch(paint);
        window.EndDraw();
    });
    // The returned pointer isn't kept, so the control is destroyed at the end of the statement.
    NewControl(main, &log);
    NewSelector(main, &log);
    EXPECT_EQ(log.Count(mWMGVISUPD), 2);
}

TEST_F(Lifetime, APostedDestroyMessageDestroysNothing) {
    main.Post({mWMGDESWIN, 0, 0});
    Settle();
    // The second message arrives only if the window outlived the first.
    main.Post({mWMGDESWIN, 0, 0});
    Settle();
    EXPECT_EQ(mainLog.Count(mWMGDESWIN), 2);
}

TEST_F(Lifetime, LayoutGoesOnWhateverAMovedControlDoes) {
    enum Deed { kWalksTheList, kDeletesItself, kDeletesTheNext, kDeletesTheOwner };
    for (const Deed deed : {kWalksTheList, kDeletesItself, kDeletesTheNext, kDeletesTheOwner}) {
        SCOPED_TRACE(deed);
        Recorder log;
        auto owner = NewTopLevel(nullptr);
        std::unique_ptr<mWindow> controls[] = {
            NewControl(*owner, &log), NewControl(*owner, nullptr), NewControl(*owner, nullptr)};
        // Set once the controls exist, so that messages from their construction can't trigger the
        // deed. It then runs in the middle of the owner's walk through its children, and changes
        // or even frees what that walk stands on.
        log.On(mWMGMOVWIN, [&](mWindow&) {
            if (deed == kWalksTheList)
                owner->children.Last();
            else if (deed == kDeletesTheOwner)
                owner.reset();
            else
                controls[deed == kDeletesItself ? 0 : 1].reset();
        });

        owner->SizeBy({7, 0});
        EXPECT_EQ(log.Count(mWMGMOVWIN), 2);
        if (deed != kDeletesTheOwner) {
            // The walk got past the first two controls, whatever became of them: 10 plus the
            // growth of 7 makes 17, and the height didn't change.
            EXPECT_EQ(controls[2]->GetPosition(), mPoint(17, 10));
        }
    }
}

TEST_F(Lifetime, WindowsNeedNeverBeDeleted) {
    // Neither window gets a handler, because they outlive the test and a recorder declared here
    // would be gone before them.
    mStdWindow* owner = NewTopLevel(nullptr).release();
    owner->SetText("Kept to the end");
    NewSelector(*owner, nullptr).release()->Show(0);
    EXPECT_EQ(owner->Show(1), 0);
}

} // namespace
