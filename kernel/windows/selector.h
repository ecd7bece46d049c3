#pragma once

#include <memory>

#include "kernel/foundation/text_table.h"
#include "kernel/windows/child_window.h"

/// What a selector posts to itself as mp1 of mWMGCMD. mp2 is the cell.
inline constexpr int mCMDPRESSED = 4097;
inline constexpr int mCMDRELEASED = 4098; ///< Only over the cell that is still pressed.
inline constexpr int mCMDTOGGLEDON = 4099;
inline constexpr int mCMDTOGGLEDOFF = 4100; ///< With the cell clicked, whichever cell was on.

/// In place of a cell's number.
inline constexpr int mNOITEM = -2;
inline constexpr int mALLITEMS = -3;

/// Rows of labelled cells that turn clicks into commands. The cells are numbered row by row from
/// the top left. They are push buttons, or with mSELTOGGLE switches of which at most one is on.
class mSelector : public mChildWindow {
public:
    /// An object without a host window, an owner or cells.
    mSelector();
    /// A hidden selector with a row for each line of the table and a cell for each field, below a
    /// title row if the description has a title. Otherwise as mControl.
    mSelector(mWindow* ownerWindow, const mWindowDesc& desc, mMsgHandler* handler,
              mTextTable& table);
    ~mSelector() override;

    /// The look and the class handler that all selectors share.
    static mLook* DefaultLook();
    static mMsgHandler* DefaultHandler();
    static int ClassHandler(mWindow* window, mMessage* message);
    /// As mControl::TrackCapture.
    static void TrackCapture(mWindow* window, int ordinal);

    /// Draws one cell, or everything for mALLITEMS. Needs an open drawing bracket.
    virtual void DrawItem(int cell) = 0;
    /// Follows a mouse message in the mode of the style. Returns the cell to redraw, or mNOITEM.
    virtual int TrackMouse(const mMessage& message);
    int PushSelect(const mMessage& message);
    int ToggleSelect(const mMessage& message);
    /// For when the mouse is lost: ends a push as if it had been dragged off and released. Returns
    /// whether a cell has come up, which is then to be redrawn.
    bool AbandonPress();

    /// The cell that the pointer was over when the current message was posted, or mNOITEM.
    int HitTest() const;
    /// The cell that shows pressed, or mNOITEM.
    int PressedCell() const { return IsPressed() ? current : mNOITEM; }

    int current = mNOITEM; ///< The cell that is held, even if dragged off, or toggled on.
    int hasTitle = 0;      ///< 1 with a title row, else 0.
    int count = 0;         ///< The cells, without the title.
    /// count + hasTitle of each, the title last. The cells are in the selector's own coordinates.
    std::unique_ptr<mString[]> labels;
    std::unique_ptr<mRect[]> cells;

private:
    bool AllocateCells(int cellCount, int titleCount);
    void LayOutCells(mRect area, mTextTable& table);
    int LayOutRow(const mRect& area, int bottom, int top, mTextTable& table, int cell);

    int Press();
    int Drag();
    int Release();
    void Select(int cell);
    void PostCommand(int command, int cell);
    void FollowMouse(const mMessage& message);
};
