/*
 * Drives a grid of labelled cells with a simulated mouse and compares what it posts, what it holds
 * and what the display shows. A press captures the mouse and marks a cell, a release on that cell
 * completes the click, and a drag off it or a loss of the mouse ends it without a release command.
 * The fixture keeps one selector and one recorder, and reading the commands empties the recorder,
 * so a test that counts other messages has to do so first.
 */
#include <climits>
#include <utility>

#include <gmock/gmock.h>

#include "host/presentation/font_manager.h"
#include "kernel/windows/grid_selector.h"
#include "tests/support/failing_allocator.h"
#include "tests/support/window_test.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::Pair;

/// A shown selector of 102 x 42 with the cells A and B above C, away from its owner's origin.
class Selector : public WindowTest {
protected:
    static constexpr int kButtons = mCTLSWAPPEN | mCTLSWAPBRUSH | mSELSHIFTLABEL;

    // Replaces the selector of an earlier call, so references to that one end here. The table of
    // labels is gone on return, and the selector must have taken what it needs from it.
    mGridSelector& Build(int style, const char* title = "", const char* text = "A\tB\nC\n") {
        mTextTable labels;
        labels << text;
        bar.emplace(&main, mWindowDesc(title, {20, 30, 121, 71}, &look, style), &log, labels);
        bar->Show(0);
        // Lets the first paint finish, so that the pixels a test reads next are settled.
        Settle();
        return *bar;
    }

    void MoveTo(int cell) { MoveMouse(*bar, bar->cells[cell].Center()); }
    // The corner belongs to the outline: it's inside the selector but in none of its cells.
    void MoveOff() { MoveMouse(*bar, {0, 0}); }
    void ClickOn(int cell) { Click(*bar, bar->cells[cell].Center()); }

    /// The commands and their cells since the last call.
    std::vector<std::pair<mMsgParam, mMsgParam>> Commands() {
        std::vector<std::pair<mMsgParam, mMsgParam>> commands;
        // Takes the whole log, so messages of other kinds are dropped along with the commands.
        for (const mMessage& message : std::exchange(log.messages, {})) {
            if (message.code == mWMGCMD)
                commands.emplace_back(message.mp1, message.mp2);
        }
        return commands;
    }

    /// The cells that the display shows pressed, which a full paint must not change.
    std::vector<int> ShownPressed() {
        std::vector<int> pressed;
        for (int cell = 0; cell < bar->count; ++cell) {
            const mRect& rect = bar->cells[cell];
            // Two pixels in from the lower left corner is past the cell's edge. The colour appears
            // only with mCTLSWAPBRUSH, so without that style no cell counts as pressed.
            if (PixelAt(*bar, {rect.x1 + 2, rect.y1 + 2}) == kSwappedFace)
                pressed.push_back(cell);
        }
        // A press redraws its cell alone. Painting everything afresh must give the same picture,
        // or the two ways of drawing have drifted apart.
        const std::vector<int> before = Pixels(*bar);
        bar->BeginDraw();
        bar->DrawItem(mALLITEMS);
        bar->EndDraw();
        EXPECT_TRUE(Pixels(*bar) == before);
        return pressed;
    }

    Recorder log;
    std::optional<mGridSelector> bar;
};

TEST_F(Selector, SharesItsAreaAmongRowsAndCells) {
    // Inside the outline 100 x 40 pixels remain, and y grows upwards, so the first of two rows
    // lies at 21 to 40. A title takes a row of its own on top: three rows get 13, 14 and 13. An
    // empty label ends its row yet still counts for the width, so A gets 34 of the 100; the slots
    // left over stay empty at the end. An empty line ends the table, and B is dropped.
    const struct {
        const char* title;
        const char* text;
        std::vector<mRect> cells;
        std::vector<std::string> labels;
    } cases[] = {
        {"", "A\tB\nC", {{1, 21, 51, 40}, {52, 21, 100, 40}, {1, 1, 100, 20}}, {"A", "B", "C"}},
        {"T", "A\nB", {{1, 14, 100, 27}, {1, 1, 100, 13}, {1, 28, 100, 40}}, {"A", "B", "T"}},
        {"", "A\t\tB\nC", {{1, 21, 34, 40}, {1, 1, 100, 20}, {}, {}}, {"A", "C", "", ""}},
        {"", "A\n\nB", {{1, 27, 100, 40}}, {"A"}},
        {"T", "", {{1, 2, 100, 40}}, {"T"}},
        {"", "", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Build(0, c.title, c.text);
        // The cell of the title comes after the others, at the index count.
        ASSERT_EQ(bar->count + bar->hasTitle, c.cells.size());
        for (std::size_t i = 0; i < c.cells.size(); ++i) {
            EXPECT_EQ(bar->cells[i], c.cells[i]);
            EXPECT_EQ(bar->labels[i], mString(c.labels[i].c_str()));
        }
    }
}

TEST_F(Selector, AClickPostsItsCommandsAndRedrawsTheCellWithoutAPaintMessage) {
    Build(kButtons);
    const std::vector<int> idle = Pixels(*bar);
    // Drops the paint from Build, so that the count below covers the click alone.
    log.messages.clear();
    MoveTo(1);
    Press();
    EXPECT_EQ(log.Count(mWMGVISUPD), 0);
    EXPECT_THAT(Commands(), ElementsAre(Pair(mCMDPRESSED, 1)));
    EXPECT_THAT(ShownPressed(), ElementsAre(1));
    // The last item changes on the release, not on the press.
    EXPECT_EQ(bar->lastItem, mNOITEM);

    Release();
    EXPECT_THAT(Commands(), ElementsAre(Pair(mCMDRELEASED, 1)));
    EXPECT_TRUE(Pixels(*bar) == idle);
    EXPECT_EQ(bar->lastItem, 1);
    EXPECT_EQ(bar->current, mNOITEM);

    // A second press at the same spot arrives as a double click and must still act as a press.
    Press();
    EXPECT_EQ(log.Count(mWMGMSEBUT1DBLCLK), 1);
    EXPECT_THAT(Commands(), ElementsAre(Pair(mCMDPRESSED, 1)));
}

TEST_F(Selector, APressedLabelSinksByAPixel) {
    Build(mSELSHIFTLABEL);
    // Leaves out the edges of the cell, which change with a press for reasons of their own.
    const mRect label = bar->cells[2].Deflated(2);
    const std::vector<int> idle = Pixels(*bar, label);
    MoveTo(2);
    Press();
    EXPECT_FALSE(Pixels(*bar, label) == idle);
    // One to the right and, as y grows upwards, one down.
    EXPECT_TRUE(Pixels(*bar, label + mPoint(1, -1)) == idle);
}

TEST_F(Selector, ACellFollowsADragOffAndBack) {
    Build(kButtons);
    MoveTo(0);
    Press();
    MoveTo(2);
    EXPECT_THAT(ShownPressed(), IsEmpty());
    // The selector spans 20 to 121 in main, so 190 is well outside it, and only the capture still
    // brings it the moves.
    MoveMouse(main, {190, 5});
    MoveTo(0);
    EXPECT_THAT(ShownPressed(), ElementsAre(0));
    Release();
    EXPECT_THAT(Commands(), ElementsAre(Pair(mCMDPRESSED, 0), Pair(mCMDRELEASED, 0)));
}

TEST_F(Selector, AReleaseOffTheCellLeavesNothingBehind) {
    Build(kButtons);
    MoveTo(0);
    Press();
    MoveTo(1);
    Release();
    EXPECT_THAT(Commands(), ElementsAre(Pair(mCMDPRESSED, 0)));
    EXPECT_EQ(bar->current, mNOITEM);
    EXPECT_THAT(ShownPressed(), IsEmpty());

    MoveOff();
    Press();
    MoveMouse(*bar, {0, 1});
    // A press on the outline captures the mouse without choosing a cell, and dragging onto a cell
    // afterwards must not press that cell.
    EXPECT_TRUE(bar->IsCaptured());
    EXPECT_FALSE(bar->IsPressed());
    MoveTo(0);
    Release();
    EXPECT_THAT(Commands(), IsEmpty());
}

TEST_F(Selector, APressThatLosesTheMouseEndsAsIfDraggedOff) {
    const std::function<void()> interruptions[] = {
        [&] { bar->Hide(); },
        [&] { main.Hide(); },
        [&] { main.Minimize(); },
        [&] { user.Display().Inject(platform::OffScreenEvent{main.frame}); },
        [&] { main.CaptureMouse(); },
    };
    for (const auto& interrupt : interruptions) {
        SCOPED_TRACE(&interrupt - interruptions);
        Build(kButtons);
        MoveTo(0);
        Press();
        interrupt();
        Settle();
        EXPECT_FALSE(bar->IsCaptured());
        Release();
        // Undoes whichever interruption it was, so that the selector can be looked at and the next
        // round starts alike.
        main.Restore();
        main.Show(0);
        bar->Show(0);
        MoveTo(0);
        // The late release and the move back onto the cell must add nothing.
        EXPECT_THAT(Commands(), ElementsAre(Pair(mCMDPRESSED, 0)));
        EXPECT_THAT(ShownPressed(), IsEmpty());
    }
}

TEST_F(Selector, AReleaseElsewhereWithoutAMovePostsNothing) {
    Build(kButtons);
    // Counted from main's corner, the first point is 80, 30 in the selector, which is in cell 1
    // and not the pressed cell 0; the second misses the selector.
    for (const mPoint& point : {mPoint(100, 60), mPoint(1, 1)}) {
        MoveTo(0);
        Press();
        // Sent straight to the display, so no move tells the selector beforehand that the mouse
        // has left the cell.
        user.Display().Inject(platform::PointerEvent{
            main.frame, platform::PointerAction::Release, VK_BUTTON1, {point.x, point.y}, 0});
        Settle();
        EXPECT_THAT(Commands(), ElementsAre(Pair(mCMDPRESSED, 0)));
        EXPECT_THAT(ShownPressed(), IsEmpty());
        EXPECT_EQ(bar->current, mNOITEM);
    }
}

TEST_F(Selector, AnyClickTogglesOffTheCellThatIsOn) {
    Build(kButtons | mSELTOGGLE);
    // While a cell is on, a click on any cell turns it off and turns none on. The command names
    // the cell that was clicked: with 2 on, a click on 1 posts off for 1.
    const struct {
        int cell;
        int command;
        std::vector<int> on;
    } clicks[] = {
        {2, mCMDTOGGLEDON, {2}},
        {1, mCMDTOGGLEDOFF, {}},
        {0, mCMDTOGGLEDON, {0}},
        {0, mCMDTOGGLEDOFF, {}},
    };
    for (const auto& click : clicks) {
        SCOPED_TRACE(&click - clicks);
        ClickOn(click.cell);
        // A click on the outline must change nothing, so the commands below are those of the cell
        // alone.
        Click(*bar, {0, 0});
        EXPECT_THAT(Commands(), ElementsAre(Pair(click.command, click.cell)));
        EXPECT_THAT(ShownPressed(), ElementsAreArray(click.on));
        EXPECT_EQ(bar->lastItem, click.on.empty() ? mNOITEM : click.cell);
    }
}

TEST_F(Selector, RaisesItsCellsAndItsTitleInASunkenOutline) {
    Build(mCTLNOFILL | mCTLNOOUTLINE, "Title");
    // Dark above and light below looks sunken; the cells have it the other way round.
    EXPECT_EQ(PixelAt(*bar, {30, 41}), kDark);
    EXPECT_EQ(PixelAt(*bar, {30, 0}), kLight);
    for (const mRect& cell : {bar->cells[0], bar->cells[bar->count]}) {
        EXPECT_EQ(PixelAt(*bar, {3, cell.y2}), kLight);
        EXPECT_EQ(PixelAt(*bar, {3, cell.y2 - 1}), kFace);
        EXPECT_EQ(PixelAt(*bar, {3, cell.y1}), kDark);
    }
    // The title looks like a cell but posts no command.
    ClickOn(bar->count);
    EXPECT_THAT(Commands(), IsEmpty());
}

TEST_F(Selector, ASingleCellKeepsItsFillAndOutlineIfTheStyleSaysSo) {
    for (const int kept : {mCTLNOFILL, mCTLNOOUTLINE}) {
        Build(kButtons | kept);
        MoveTo(2);
        Press();
        // Cell 2 starts at 1, 1, so this is inside it and the next point is on its lower edge.
        // Without a fill the inside stays as it was and the edge turns light; without an outline
        // the swapped fill covers the edge too.
        EXPECT_EQ(PixelAt(*bar, {3, 3}), kept == mCTLNOFILL ? kFace : kSwappedFace);
        EXPECT_EQ(PixelAt(*bar, {3, 1}), kept == mCTLNOFILL ? kLight : kSwappedFace);
        Release();
    }
}

TEST_F(Selector, OnlyAnOutlineFontFollowsTheWholeSpecification) {
    mFontDesc* const outline = mFntFind("Helvetica", 0, mFONTOUTLINE);
    mFontDesc* const raster = mFntByIndex(1);
    for (mFontDesc* font : {outline, raster}) {
        ASSERT_NE(font, nullptr);
        look.attrs.mFontSpec::Set(font, {16, 16}, mRIGHT, 0, 0);
        const std::vector<int> tight = Pixels(Build(0, "", "AB"));
        look.attrs.charExtra = 9;
        // Builds the same selector again with wider spacing: the picture must change for the
        // outline font and stay the same for the raster one.
        EXPECT_EQ(Pixels(Build(0, "", "AB")) != tight, font == outline);
    }
}

TEST_F(Selector, WithoutMemoryItHasNoCells) {
    FailEachAllocation([&](AllocationFailure& failure) {
        mTextTable labels("A");
        const mWindowDesc desc("T", {0, 0, 99, 99});
        failure.During([&] { bar.emplace(&main, desc, &log, labels); });
        bar->Show(1);
        Click(*bar, {10, 10});
        // Either array may be the one that failed. With a count of 0 no loop or click can then
        // reach into the missing one.
        if (bar->labels == nullptr || bar->cells == nullptr) {
            EXPECT_EQ(bar->count, 0);
            EXPECT_THAT(Commands(), IsEmpty());
        }
        log.messages.clear();
    });
}

TEST_F(Selector, TakesAnyRectangleAndAnyCellNumber) {
    mTextTable labels("A\tB\nC");
    // The width from INT_MIN to INT_MAX doesn't fit an int, so the layout can't rely on a plain
    // difference.
    mGridSelector huge(&main, {"T", {INT_MIN, -5, INT_MAX, INT_MAX}}, nullptr, labels);
    huge.MoveTo({0, 0});
    huge.SizeTo({50, 50});
    EXPECT_EQ(huge.Show(1), 0);

    Build(kButtons);
    const std::vector<int> idle = Pixels(*bar);
    bar->BeginDraw();
    // Numbers on both sides of the valid range; without a title, count itself is the first one
    // past the cells.
    for (const int cell : {INT_MIN, mNOITEM, -1, bar->count, INT_MAX})
        bar->DrawItem(cell);
    bar->EndDraw();
    EXPECT_TRUE(Pixels(*bar) == idle);
}

} // namespace
