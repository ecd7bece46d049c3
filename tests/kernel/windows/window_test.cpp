/*
 * Drives windows, controls and items through the fixture's main window and compares their own
 * state with what the display shows. Recorders stand in as message handlers: they log what arrives
 * and can run code in the middle of a message, which is how painting and resizing from within a
 * handler are tried. Settle() lets the host catch up before a result is read. Some expectations
 * depend on kRestackVariant, a build in which showing and hiding also change the stacking order.
 * The layout tests resize the main window and follow the edges of anchored children.
 */
#include "tests/support/window_test.h"

#include <climits>

#include "host/graphics/graphics.h"
#include "host/windows/messaging.h"
#include "kernel/windows/anchors.h"
#include "kernel/windows/shape_control.h"

namespace {

constexpr int kDialogFrame = mFRMDLGBORDER | mFRMTITLEBAR | mFRMSYSMENU;

using Window = WindowTest;

TEST_F(Window, OperationsKeepTheStateBitsAndReachTheDisplay) {
    using platform::SizeState;
    // The steps form one sequence, and each starts from the state that the step before it left, so
    // their order matters. Restore and Activate both end in the normal size, yet leave different
    // bits: mVISRESTORED and mVISSHOWN.
    const struct {
        int (mWindow::*operation)();
        int visual;
        bool active;
        bool shown;
        SizeState size;
    } steps[] = {
        {&mWindow::Deactivate, mVISSHOWN, false, true, SizeState::Normal},
        {&mWindow::HideNoDeactivate, 0, false, false, SizeState::Normal},
        {&mWindow::ShowNoActivate, mVISSHOWN, false, true, SizeState::Normal},
        {&mWindow::Minimize, mVISMINIMIZED, false, true, SizeState::Minimized},
        {&mWindow::Maximize, mVISMAXIMIZED, false, true, SizeState::Maximized},
        {&mWindow::Restore, mVISRESTORED, false, true, SizeState::Normal},
        {&mWindow::Activate, mVISSHOWN, true, true, SizeState::Normal},
        {&mWindow::Hide, 0, false, false, SizeState::Normal},
    };
    for (const auto& step : steps) {
        // The difference is the index of the step, which works because the loop binds a reference
        // to the array's own element.
        SCOPED_TRACE(&step - steps);
        EXPECT_EQ((main.*step.operation)(), 0);
        EXPECT_EQ(main.visual, step.visual);
        EXPECT_EQ(main.activity, step.active ? mACTACTIVE : 0);
        EXPECT_EQ(Shown(main).shown, step.shown);
        EXPECT_EQ(Shown(main).active, step.active);
        EXPECT_EQ(Shown(main).state, step.size);
    }
}

TEST_F(Window, KnowsTheSizeStateThatTheDesktopGivesIt) {
    using platform::SizeState;
    // The element type is deduced from the first entry, so that one has to name std::pair and the
    // others can be plain braces.
    for (const auto& [state, visual] : {std::pair(SizeState::Maximized, mVISMAXIMIZED),
                                        {SizeState::Minimized, mVISMINIMIZED},
                                        {SizeState::Normal, mVISRESTORED}}) {
        mainLog.messages.clear();
        // The event enters at the display, as if the user had changed the window, so the bits must
        // follow without a call to a window method.
        user.Display().Inject(platform::SizeStateEvent{main.frame, state});
        Settle();
        EXPECT_EQ(main.visual, visual);
        EXPECT_EQ(mainLog.Count(mWMGMINMAXFRM), 1);
    }
}

TEST_F(Window, FollowsActivationFocusAndTheMouse) {
    mStdWindow other(nullptr, {"", {300, 300, 350, 350}}, nullptr, 0);
    other.Show(0);
    // The highlight bit is set while the other window is active. Being inactive outranks it, so
    // the highlighted look appears only after the press has activated the main window.
    main.visual |= mVISHIGHLIGHTED;
    EXPECT_EQ(main.StateIndex(), mLOOKINACTIVE);
    EXPECT_EQ(other.StateIndex(), mLOOKACTIVE);
    EXPECT_EQ(main.input, 0);

    MoveMouse(main, {5, 5});
    Press();
    EXPECT_EQ(main.StateIndex(), mLOOKHIGHLIGHTED);
    EXPECT_EQ(main.input, mINPFOCUSED | mINPCAPTURED);
    // The button is released over the other window. The capture still brings the release to the
    // main window, which then gives up the capture and keeps the focus.
    MoveMouse(other, {5, 5});
    Release();
    EXPECT_EQ(main.input, mINPFOCUSED);
}

#ifndef TESSEL_RESTACK_WINDOWS
// The key goes down while the control has the focus and comes up after it was released, so the
// control sees one of the two messages.
TEST_F(Window, TheFocusTakesTheKeys) {
    Recorder log(mMSGKEYBOARD);
    mShapeControl control(&main, {}, &log);
    control.Show(0);

    EXPECT_EQ(control.SetFocus(), 0);
    EXPECT_EQ(control.input, mINPFOCUSED);
    EXPECT_EQ(main.input, 0);
    KeyDown(VK_F1);
    EXPECT_EQ(control.ReleaseFocus(), 0);
    EXPECT_EQ(control.input, 0);
    KeyUp(VK_F1);
    EXPECT_EQ(log.Count(mWMGCHR), 1);

    EXPECT_EQ(main.ReleaseFocus(), 0);
    EXPECT_EQ(main.input, 0);
    EXPECT_EQ(main.SetFocus(), 0);
    EXPECT_EQ(main.input, mINPFOCUSED);
}
#endif

// Inside a template a missing member makes the requirement false; outside one it would be a
// compile error.
template <typename T>
constexpr bool kHasFocusOperations = requires(T& window) {
    window.SetFocus();
};
static_assert(kHasFocusOperations<mWindow> != kRestackVariant);

// The frame takes 4 on the left, right and bottom and 27 at the top: 601 x 401 outside leaves 593
// x 370 inside. Moving and sizing act on the frame, so 100 + 8 by 200 - 69 gives a frame of 108 x
// 131 and a client of 100 x 100.
TEST_F(Window, PlacesItsFrameAndAnswersForItsClient) {
    mStdWindow window(nullptr, {"", {211, 183, 811, 583}}, nullptr, kDialogFrame);
    EXPECT_EQ(window.GetFrameRect(), mRect(211, 183, 811, 583));
    EXPECT_EQ(window.GetRect(), mRect(mPoint(4, 4), mSize(593, 370)));

    window.MoveTo({10, 20});
    window.MoveBy({1, -2});
    window.SizeTo({100, 200});
    window.SizeBy({8, -69});
    EXPECT_EQ(window.GetFramePosition(), mPoint(11, 18));
    EXPECT_EQ(window.GetFrameSize(), mSize(108, 131));
    EXPECT_EQ(window.GetPosition(), mPoint(4, 4));
    EXPECT_EQ(window.GetSize(), mSize(100, 100));
}

TEST_F(Window, SetTextRetitlesTheFrameAndReturnsTheOldText) {
    EXPECT_EQ(Shown(main).title, U"Main");
    EXPECT_STREQ(main.SetText("Other").text, "Main");
    EXPECT_EQ(Shown(main).title, U"Other");
    // The new text is the window's own current text, which must survive being replaced by itself.
    EXPECT_STREQ(main.SetText(main.text).text, "Other");
    EXPECT_STREQ(main.SetText("").text, "Other");
    EXPECT_EQ(Shown(main).title, U"");
    // An empty text counts as none: the pointer is null, not a pointer to an empty string.
    EXPECT_FALSE(main.HasText());
    EXPECT_EQ(main.GetTextChars(), nullptr);
}

TEST_F(Window, AClassSharesOneTimerIdentifier) {
    Recorder log;
    mStdWindow other(nullptr, {}, &log, 0);
    const mShapeControl control(&main, {}, nullptr);
    EXPECT_EQ(main.StopTimer(), -1);

    ASSERT_EQ(main.StartTimer(100), 0);
    const int id = main.GetTimerId();
    ASSERT_EQ(other.StartTimer(150), 0);
    EXPECT_EQ(other.GetTimerId(), id);
    EXPECT_FALSE(control.HasTimer());
    // The two timers run for 100 and 150, so after the first wait only the main window's has
    // fired.
    Wait(100);
    ASSERT_EQ(mainLog.Count(mWMGTMR), 1);
    EXPECT_EQ(mainLog.messages.back().mp1, id);
    EXPECT_EQ(log.Count(mWMGTMR), 0);

    EXPECT_EQ(main.StopTimer(), 0);
    // Stopping one window's timer clears the identifier for the whole class, so HasTimer() turns
    // false for the other window too. Its host timer goes on all the same and fires during the
    // second wait, when 150 of the 200 have passed.
    EXPECT_FALSE(other.HasTimer());
    Wait(100);
    EXPECT_EQ(mainLog.Count(mWMGTMR), 1);
    EXPECT_EQ(log.Count(mWMGTMR), 1);

    // The class handler carries the timer identifier; without it there is nothing to start or stop
    // and the identifier reads as 0.
    other.classHandler = nullptr;
    EXPECT_EQ(other.StartTimer(1), -1);
    EXPECT_EQ(other.StopTimer(), -1);
    EXPECT_EQ(other.GetTimerId(), 0);
}

TEST_F(Window, ReportsWhatTheHostRefuses) {
    mStdWindow topLevel;
    mShapeControl control;
    // Neither window was ever created at the host, so its calls fail. The shown bit is set
    // nevertheless, because it belongs to the object. The list type is spelled out since the two
    // pointers differ in type.
    for (mWindow* window : std::initializer_list<mWindow*>{&topLevel, &control}) {
        EXPECT_EQ(window->Post({mWMGCMD, 0, 0}), -1);
        EXPECT_EQ(window->StartTimer(10), -1);
        EXPECT_FALSE(window->HasTimer());
        EXPECT_EQ(window->MoveBy({1, 1}), -1);
        EXPECT_EQ(window->Show(1), -1);
        EXPECT_EQ(window->visual, mVISSHOWN);
    }
    EXPECT_FALSE(mWinStartTimer(0, 101, 10));
    EXPECT_FALSE(mWinStopTimer(0, 101));
    EXPECT_EQ(desktop.LastError(), ERR_BAD_HANDLE);
}

TEST_F(Window, PaintingAtOnceWaitsWhileABracketIsOpen) {
    mShapeControl panel(&main, mWindowDesc("", {50, 50, 89, 89}, &look, 0), nullptr);
    // The handler runs inside the main window's paint bracket. Show(1) and Update() ask for
    // painting at once, but must report success and leave the bracket alone, or the fill after
    // them would not land in the main window. The panel gets its turn later.
    mainLog.On(mWMGVISUPD, [&](mWindow&) {
        EXPECT_EQ(panel.Show(1), 0);
        EXPECT_EQ(main.Update(), 0);
        mGpiPaint(mRect(0, 0, 9, 9), mBrush(kInk));
    });
    main.SizeBy({1, 1});
    Settle();
    EXPECT_EQ(PixelAt(main, {5, 5}), kInk);
    EXPECT_EQ(PixelAt(panel, {20, 20}), kFace);
}

TEST_F(Window, AControlQuitsThroughItsOwner) {
    EXPECT_EQ(mShapeControl().Quit(), 0);
    // Settle() returns true as long as the loop has not been told to quit. A control without an
    // owner has nobody to pass the request to, so the loop goes on.
    EXPECT_TRUE(Settle());
    EXPECT_EQ(mShapeControl(&main, {}, nullptr).Quit(), 0);
    EXPECT_FALSE(Settle());
}

/// Two overlapping windows in the main one: `mine` in the test's look, and a plain one.
class Stacking : public WindowTest {
protected:
    // The point (20, 20) lies in both windows, and kFace comes from the look that `mine` alone
    // has.
    bool MineIsInFront() {
        Settle();
        return PixelAt(main, {20, 20}) == kFace;
    }

    const mRect place{10, 10, 40, 40};
};

TEST_F(Stacking, OnlyTheVariantRestacksAControlThatIsShownOrHidden) {
    mShapeControl mine(&main, {"", place, &look}, nullptr);
    mShapeControl other(&main, {"", place}, nullptr);
    other.Show(0);
    mine.Show(0);
    EXPECT_EQ(MineIsInFront(), kRestackVariant);

    mine.SetZOrder(1);
    EXPECT_TRUE(MineIsInFront());
    // Hiding and showing again without activation keeps the place in the stack, except in the
    // variant, where the control ends up behind.
    mine.Hide();
    mine.ShowNoActivate();
    EXPECT_EQ(MineIsInFront(), !kRestackVariant);

    other.SetZOrder(mZBOTTOM);
    EXPECT_TRUE(MineIsInFront());
    mine.PlaceBehind(other);
    EXPECT_FALSE(MineIsInFront());
}

TEST_F(Stacking, AWindowThatClipsItsSiblingsShowsBelowThemExceptInTheVariant) {
    mStdWindow mine(&main, {"", place, &look}, nullptr, 0);
    mStdWindow other(&main, {"", place}, nullptr, 0);
    other.Show(0);
    mine.Show(0);
    EXPECT_TRUE(MineIsInFront());
    EXPECT_EQ(mine.PlaceBehind(other), 0);
    EXPECT_FALSE(MineIsInFront());

    mine.SetZOrder(mZTOP);
    // With this bit, Show() no longer brings the window to the front, although the same call did
    // so above.
    mine.style |= mSTDCLIPSIBLINGS;
    mine.Show(0);
    EXPECT_EQ(MineIsInFront(), kRestackVariant);
}

TEST_F(Stacking, TheVariantNeverClipsSiblings) {
    mStdWindow mine(&main, {"", place, &look, mSTDCLIPSIBLINGS}, nullptr, 0);
    mStdWindow other(&main, {"", place}, nullptr, 0);
    mine.Show(0);
    other.Show(0);
    ASSERT_FALSE(MineIsInFront());

    mine.BeginDraw();
    // Drawing uses the window's own coordinates, the pixel check those of the main window. Where
    // siblings are clipped, nothing reaches the overlap and the window in front keeps its kPaper.
    mGpiPaint(place.AtOrigin(), look.attrs);
    mine.EndDraw();
    EXPECT_EQ(PixelAt(main, place.Center()), kRestackVariant ? kFace : kPaper);
}

/// A box of one colour that counts how often it is placed.
class Box : public mWindowItem {
public:
    Box(const mRect& rect, int colour) : rect(rect), colour(colour) {}

    void Draw() override { mGpiPaint(rect, mBrush(colour, colour, 0)); }
    mRect GetRect() const override { return rect; }
    void MoveTo(const mPoint& position) override {
        rect = rect.AtOrigin() + position;
        ++moves;
    }
    void SizeBy(const mVector& growth) override {
        // The lower left corner stays put, and `moves` counts placements only, not changes of
        // size.
        rect.Set(rect.x1, rect.y1, rect.x2 + growth.x, rect.y2 + growth.y);
    }

    mRect rect;
    int colour;
    int moves = 0;
};

using Layout = WindowTest;

TEST_F(Layout, AnchoredEdgesFollowAResize) {
    const mRect start(10, 10, 59, 29);
    // The main window grows from 200 x 100 to 300 x 200. A moved edge gains 100, so 10 becomes
    // 110; a scaled x is multiplied by 1.5, so 59 becomes 88.5 and is rounded to 89. Moving and
    // scaling the same edge cancel each other.
    const struct {
        int anchors;
        mRect expected;
    } cases[] = {
        {0, start},
        {mMOVELEFT | mSCALELEFT | mMOVETOP | mSCALETOP, start},
        {mMOVELEFT | mMOVERIGHT, {110, 10, 159, 29}},
        {mSCALELEFT | mSCALERIGHT, {15, 10, 89, 29}},
        {mMOVEBOTTOM | mMOVETOP, {10, 110, 59, 129}},
        {mSCALEBOTTOM | mSCALETOP, {10, 20, 59, 58}},
        {mMOVERIGHT | mSCALETOP, {10, 10, 159, 58}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.anchors);
        main.SizeTo({200, 100});
        const mShapeControl control(&main, {"", start, nullptr, c.anchors}, nullptr);
        Box item(start, kFace);
        item.anchors = c.anchors;
        main.AddItem(&item);

        main.SizeTo({300, 200});
        EXPECT_EQ(control.GetRect(), c.expected);
        EXPECT_EQ(item.rect, c.expected);
        // An item is placed once for each change of its rectangle, even if only its size differs.
        EXPECT_EQ(item.moves, c.expected == start ? 0 : 1);
        main.RemoveItem(&item);
    }
}

/// An item that will not be narrower than 30.
class StoutBox : public Box {
public:
    using Box::Box;
    void SizeBy(const mVector& growth) override {
        // At a width of 50, a growth of -40 is cut to -20, which leaves 30.
        Box::SizeBy({std::max(growth.x, 30 - rect.Width()), growth.y});
    }
};

TEST_F(Layout, EdgesThatMoveComeBackWithTheSize) {
    const mRect start(100, 20, 194, 79);
    const mSize sizes[] = {{40, 100}, {1, 1}, {900, 3}, {105, 40}, {106, 41}, {200, 100}};
    for (int code = 0; code <= 0xff; ++code) {
        const int anchors = code << 8;
        SCOPED_TRACE(anchors);
        const mWindowDesc desc("", start, nullptr, anchors);
        const mShapeControl control(&main, desc, nullptr);
        mStdWindow nested(&main, desc, nullptr, mFRMSIZEBORDER | mFRMTITLEBAR);
        main.AddChild(&nested);
        Box item(start, kFace);
        StoutBox stout(start, kFace);
        for (Box* box : std::initializer_list<Box*>{&item, &stout}) {
            box->anchors = anchors;
            main.AddItem(box);
        }

        // Scaled edges are rounded at every step, so they need not come back.
        mRect expected = start;
        for (const mSize& size : sizes) {
            // The expected rectangle has to be computed first, while GetSize() still gives the
            // size before this step.
            expected = mAnchoredRect(expected, anchors, main.GetSize(), size);
            main.SizeTo(size);
        }
        // Only a rectangle that all four can take is compared: StoutBox stops at 30, and a window
        // cannot have a negative height.
        if (expected.Width() >= 30 && expected.Height() > 0) {
            for (const mRect& rect :
                 {control.GetRect(), nested.GetFrameRect(), item.rect, stout.rect})
                EXPECT_EQ(rect, expected);
        }
        // The list holds pointers to boxes that end with this pass.
        main.items.RemoveAll();
    }
}

TEST_F(Layout, AControlGoesOnFromWhereTheApplicationPutsIt) {
    // At a width of 40 the right edge belongs at 394 - 360 = 34, left of the left edge at 100. No
    // window can be that narrow, so the wanted rectangle has to be remembered. A change made
    // meanwhile replaces only the part it names: after SizeTo({7, 20}) the right edge is 106, and
    // 106 + 360 = 466.
    const struct {
        int narrowWidth;
        std::function<void(mWindow&)> change;
        mRect expected;
    } cases[] = {
        {40, [](mWindow&) {}, {100, 10, 394, 29}},
        {0, [](mWindow&) {}, {100, 10, 394, 29}},
        {40,
         [](mWindow& w) {
             w.MoveTo({5, 50});
         },
         {5, 50, 299, 69}},
        {40,
         [](mWindow& w) {
             w.SizeBy({0, 5});
         },
         {100, 10, 394, 34}},
        {40,
         [](mWindow& w) {
             w.SizeTo({7, 20});
         },
         {100, 10, 466, 29}},
        {300,
         [](mWindow& w) {
             w.SizeTo({0, 20});
         },
         {100, 10, 199, 29}},
    };
    for (const auto& c : cases) {
        main.SizeTo({400, 100});
        mShapeControl control(&main, {"", {100, 10, 394, 29}, nullptr, mMOVERIGHT}, nullptr);
        main.SizeTo({c.narrowWidth, 100});
        c.change(control);
        main.SizeTo({400, 100});
        EXPECT_EQ(control.GetRect(), c.expected) << &c - cases;
    }
}

TEST_F(Layout, AControlComesBackFromBeyondTheHostsRange) {
    const mRect start(32700, 10, 32709, 29);
    const mShapeControl control(&main, {"", start, nullptr, mMOVELEFT | mMOVERIGHT}, nullptr);
    // The left edge goes to 33200, above 32767, the largest signed 16-bit number. A position read
    // back from the host could not restore it.
    main.SizeBy({500, 0});
    main.SizeBy({-500, 0});
    EXPECT_EQ(control.GetRect(), start);
}

TEST_F(Layout, AHandlerMayPlaceItsControlOrSizeTheOwnerMeanwhile) {
    Recorder log;
    const mWindowDesc desc("", {10, 10, 59, 29}, nullptr, mMOVELEFT | mMOVETOP);
    mShapeControl control(&main, desc, &log);
    log.messages.clear();
    log.On(mWMGMOVWIN, [&](mWindow& window) {
        // MoveBy() and SizeBy() cause further move messages, so only the first one may act. The
        // main window's changes add up to nothing in the end, and just the application's 7
        // remains: 10 becomes 17 and 29 becomes 36.
        if (log.Count(mWMGMOVWIN) == 1) {
            window.MoveBy({0, 7});
            main.SizeBy({-5, -5});
        }
    });
    main.SizeBy({80, 20});
    main.SizeTo({200, 100});
    EXPECT_EQ(control.GetRect(), mRect(10, 17, 59, 36));
}

TEST(Anchors, DoNotScaleFromNothingOrOverflow) {
    const int scaleAll = mSCALELEFT | mSCALERIGHT | mSCALEBOTTOM | mSCALETOP;
    // A width of 0 gives no ratio, so x stays as it is, while y doubles from 2 and 4 to 4 and 8.
    EXPECT_EQ(mAnchoredRect({1, 2, 3, 4}, scaleAll, {0, 10}, {50, 20}), mRect(1, 4, 3, 8));
    EXPECT_EQ(mAnchoredRect({0, 0, 1, 0}, mMOVERIGHT, {INT_MIN, 0}, {INT_MAX, 0}), mRect());
}

TEST_F(Layout, ItemsAreDrawnInTheirOrder) {
    Box below({0, 0, 9, 9}, kDark);
    Box above({5, 5, 14, 14}, kLight);
    main.AddItem(&below);
    main.AddItem(&above);
    // Adding an item again neither duplicates it nor moves it to the end, so the light box still
    // covers the overlap from 5 to 9.
    main.AddItem(&below);
    main.SizeBy({1, 0});
    Settle();

    EXPECT_EQ(PixelAt(main, {4, 4}), kDark);
    EXPECT_EQ(PixelAt(main, {5, 5}), kLight);
    EXPECT_EQ(main.items.count, 2);
    main.items.RemoveAll();
}

} // namespace
