/*
 * Lays out a grid of labelled cells from a text table and turns button 1 over them into posted
 * commands. ClassHandler passes the mouse messages it handles to FollowMouse, which lets
 * TrackMouse change the state and then redraws the cell that it names. That state has two parts:
 * current is the cell that is held or on, and the pressed bit tells whether it shows down. A push
 * that is dragged off its cell keeps current but clears the bit, so the cell can sink again when
 * the pointer returns.
 */
#include "kernel/windows/selector.h"

#include <new>

#include "host/presentation/drawing_bracket.h"
#include "host/windows/input.h"
#include "kernel/attributes/look.h"
#include "kernel/foundation/int_math.h"
#include "kernel/foundation/lasting.h"
#include "kernel/windows/control.h"

namespace {

/// The point numerator / denominator of the way from one coordinate to another.
int Between(int from, int to, int numerator, int denominator) {
    // A quarter of the way from 10 to 110 is 10 + 100 * 1 / 4 = 35.
    return mWrapAdd(from, mMulDiv(mWrapSub(to, from), numerator, denominator));
}

} // namespace

mSelector::mSelector() {
    look = DefaultLook();
    classHandler = DefaultHandler();
}

mSelector::mSelector(mWindow* ownerWindow, const mWindowDesc& desc, mMsgHandler* handler,
                     mTextTable& table)
    : mSelector() {
    CreateControl(ownerWindow, desc, handler);
    // If an allocation fails, count stays 0, so HitTest finds no cell and never reads the arrays.
    if (AllocateCells(table.FieldCount(), mWindow::HasText() ? 1 : 0))
        LayOutCells(desc.rect.AtOrigin().Deflated(1), table);
}

mSelector::~mSelector() {
    DestroyControl();
}

mLook* mSelector::DefaultLook() {
    static detail::Lasting<mKindLook> look(mKINDSELECTOR);
    return &*look;
}

mMsgHandler* mSelector::DefaultHandler() {
    static detail::Lasting<mMsgHandler> handler(ClassHandler, nullptr, 0, kClassMask);
    return &*handler;
}

int mSelector::ClassHandler(mWindow* window, mMessage* message) {
    auto& self = static_cast<mSelector&>(*window);
    switch (message->Ordinal()) {
    case mOrdinalOf(mWMGMSEBUT1DBLCLK):
    case mOrdinalOf(mWMGMSEBUT1PRS):
    case mOrdinalOf(mWMGMSEBUT1RLS):
    case mOrdinalOf(mWMGMSEMOV):
        // The capture is brought up to date first because Drag, reached through FollowMouse,
        // depends on IsCaptured.
        TrackCapture(window, message->Ordinal());
        self.FollowMouse(*message);
        break;
    case mOrdinalOf(mWMGVISUPD):
        self.DrawItem(mALLITEMS);
        break;
    default:
        break;
    }
    return 0;
}

void mSelector::TrackCapture(mWindow* window, int ordinal) {
    mControl::TrackCapture(window, ordinal);
}

int mSelector::TrackMouse(const mMessage& message) {
    return HasStyle(mSELTOGGLE) ? ToggleSelect(message) : PushSelect(message);
}

int mSelector::PushSelect(const mMessage& message) {
    if (IsButton1Down(message.Ordinal()))
        return Press();
    if (message.Ordinal() == mOrdinalOf(mWMGMSEMOV))
        return Drag();
    return message.Ordinal() == mOrdinalOf(mWMGMSEBUT1RLS) ? Release() : mNOITEM;
}

int mSelector::ToggleSelect(const mMessage& message) {
    const int cell = IsButton1Down(message.Ordinal()) ? HitTest() : mNOITEM;
    if (cell == mNOITEM)
        return mNOITEM;
    // Any click while a cell is on only switches off. With cell 2 on, a click on 5 posts
    // mCMDTOGGLEDOFF with 5 and leaves nothing on; it takes another click to switch 5 on.
    const bool switchOn = !IsPressed();
    Select(switchOn ? cell : mNOITEM);
    lastItem = static_cast<std::int16_t>(current);
    PostCommand(switchOn ? mCMDTOGGLEDON : mCMDTOGGLEDOFF, cell);
    return cell;
}

bool mSelector::AbandonPress() {
    if (HasStyle(mSELTOGGLE))
        return false;
    // Read before Select clears it. A push already dragged off gives false, as its cell is up and
    // needs no redrawing.
    const bool sunk = PressedCell() != mNOITEM;
    Select(mNOITEM);
    return sunk;
}

int mSelector::HitTest() const {
    const mPoint pointer = mWinMessagePos(handle);
    // Stops short of the title, which is stored at index count, so a click on the title hits
    // nothing.
    for (int cell = 0; cell < count; ++cell) {
        if (mRelate(pointer, cells[cell]) == mINSIDE)
            return cell;
    }
    return mNOITEM;
}

bool mSelector::AllocateCells(int cellCount, int titleCount) {
    labels.reset(new (std::nothrow) mString[cellCount + titleCount]);
    cells.reset(new (std::nothrow) mRect[cellCount + titleCount]);
    if (labels == nullptr || cells == nullptr)
        return false;
    count = cellCount;
    hasTitle = titleCount;
    return true;
}

void mSelector::LayOutCells(mRect area, mTextTable& table) {
    const int rows = table.lineCount;
    if (hasTitle != 0) {
        // The title takes one share of rows + 1, at the top, since y grows upwards. For y from 0
        // to 99 and 2 rows, below is 99 - 33 = 66: the title gets 67 to 99 and the rows 0 to 66.
        const int below = mWrapSub(area.y2, mMulDiv(mWrapSub(area.y2, area.y1), 1, rows + 1));
        cells[count].Set(area.x1, mWrapAdd(below, 1), area.x2, area.y2);
        labels[count] = text;
        area.y2 = below;
    }

    int cell = 0;
    int rowsLeft = rows;
    int top = area.y2;
    for (const char* line = table.FirstLine(); line != nullptr; line = table.NextLine()) {
        // Each edge is measured from the whole area, so rounding does not add up and the last row
        // ends exactly at y1. In 0 to 66 with 2 rows, the first gets 33 to 66 and the second 0 to
        // 32.
        const int bottom = Between(area.y1, area.y2, --rowsLeft, rows);
        cell = LayOutRow(area, bottom, top, table, cell);
        top = mWrapSub(bottom, 1);
    }
}

/// Shares the area's width among the fields of the table's current line. Returns the next cell.
int mSelector::LayOutRow(const mRect& area, int bottom, int top, mTextTable& table, int cell) {
    int column = 0;
    int left = area.x1;
    for (const char* field = table.FirstField(); field != nullptr; field = table.NextField()) {
        const int right = Between(area.x1, area.x2, ++column, table.fieldCount);
        cells[cell].Set(left, bottom, right, top);
        // The index runs on across rows and is not checked, so the walk must give no more fields
        // than FieldCount announced.
        labels[cell++] = field;
        left = mWrapAdd(right, 1);
    }
    return cell;
}

int mSelector::Press() {
    const int cell = HitTest();
    if (cell != mNOITEM) {
        PostCommand(mCMDPRESSED, cell);
        Select(cell);
    }
    // Cleared even when the press misses every cell.
    lastItem = mNOITEM;
    return cell;
}

int mSelector::Drag() {
    if (!IsCaptured() || current == mNOITEM)
        return mNOITEM;
    const bool over = HitTest() == current;
    // Moves that do not cross the cell's edge change nothing, which spares a redraw for each of
    // them.
    if (over == IsPressed())
        return mNOITEM;
    MarkPressed(over);
    return current;
}

int mSelector::Release() {
    const int cell = PressedCell();
    // The pointer is tested again because it may have left the cell since the last move was
    // handled. A push that ends off its cell posts nothing.
    if (cell != mNOITEM && HitTest() == cell) {
        PostCommand(mCMDRELEASED, cell);
        lastItem = static_cast<std::int16_t>(cell);
    }
    Select(mNOITEM);
    return cell;
}

void mSelector::Select(int cell) {
    current = cell;
    // Keeps the pressed bit in step with current; only Drag lets the two differ.
    MarkPressed(cell != mNOITEM);
}

void mSelector::PostCommand(int command, int cell) {
    Post({mWMGCMD, command, cell});
}

void mSelector::FollowMouse(const mMessage& message) {
    // Must be read before TrackMouse, which may overwrite current. Otherwise a cell toggled off by
    // a click elsewhere would go on looking pressed.
    const int wasPressed = PressedCell();
    const int changed = TrackMouse(message);
    if (changed == mNOITEM)
        return;
    mPsBeginDrawing(handle, 0, mPSWINDOW);
    // A click on one cell toggles off another.
    if (wasPressed != mNOITEM && wasPressed != changed && !IsPressed())
        DrawItem(wasPressed);
    DrawItem(changed);
    mPsEndDrawing();
}
