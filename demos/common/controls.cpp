/*
 * Lays out a panel and a column of buttons in the main window, creates both, and hands commands on
 * from the bar to the window and from there to the panel. The panel must be added before the bar,
 * because commands go to the window's first child.
 */
#include "demos/common/controls.h"

#include "demos/common/page.h"
#include "host/presentation/drawing_surface.h"
#include "host/presentation/palette.h"
#include "kernel/windows/grid_selector.h"
#include "kernel/windows/shape_control.h"

namespace demo {
namespace {

constexpr int kColumnSpan = 140;

mRect ControlArea(const mStdWindow& window) {
    return window.GetRect().AtOrigin().Deflated(kControlMargin);
}

mDrawAttrs ControlAttrs(const mBrush& brush) {
    return {mClrPen(mCLRBLACK, mCLRWHITE), brush,
            mClrTextStyle(mCLRGRAY1, mCLRBLACK, mALIGNCENTER, mALIGNMIDDLE),
            mFontSpec(SignatureFont(), mRIGHT, 0, 0)};
}

mLook* ButtonBarLook() {
    // Static, because the controls keep using the look after this returns; made on the first call,
    // when the desktop has started.
    static mAttrHolder look(ControlAttrs(mClrBrush(mCLRGRAY4, mCLRGRAY3)));
    return &look;
}

bool IsCommand(const mMessage& message) {
    return message.Ordinal() == mOrdinalOf(mWMGCMD);
}

} // namespace

mRect PanelRect(const mStdWindow& window) {
    mRect rect = ControlArea(window);
    // The panel gives up 140 + 16 = 156 at its right. The column takes the last 140 of the same
    // area, which leaves a gap of 16.
    rect.x2 -= kColumnSpan + kControlMargin;
    return rect;
}

mRect ColumnRect(const mStdWindow& window) {
    mRect rect = ControlArea(window);
    rect.x1 = rect.x2 - kColumnSpan;
    return rect;
}

mLook* PanelLook() {
    static mAttrHolder look(ControlAttrs(mClrBrush(mCLRGRAY5, mCLRGRAY5)));
    return &look;
}

void AddPanel(mStdWindow& window, const mRect& rect, mLook* look, mMsgHandler* handler) {
    const mWindowDesc desc(mEmptyString(), rect, look, mCTLSWAPPEN);
    auto* panel = new mShapeControl(&window, desc, handler);
    // Pressed for good, so the two tones of its outline stay swapped.
    panel->MarkPressed(true);
    panel->Show(false);
}

void AddButtonBar(mStdWindow& window, const mRect& rect, mTextTable& labels, mMsgHandler* handler) {
    const mWindowDesc desc(mEmptyString(), rect, ButtonBarLook(),
                           mCTLSWAPPEN | mCTLSWAPBRUSH | mSELSHIFTLABEL);
    auto* bar = new mGridSelector(&window, desc, handler, labels);
    bar->Show(false);
}

mRect DrawingRect() {
    return mPsWindowRect(mPSCURRENT).Deflated(kPanelInset);
}

void PassCommandToOwner(mWindow& bar, mMessage& message, int command) {
    // The same message travels on, so the owner can still read the command from it.
    if (IsCommand(message) && message.mp1 == command)
        bar.owner->Dispatch(message);
}

void PassCommandToPanel(mWindow& mainWindow, mMessage& message) {
    if (!IsCommand(message))
        return;
    mChildList& children = static_cast<mStdWindow&>(mainWindow).children;
    // The window must have a child by the time a command arrives.
    static_cast<mWindow*>(children.First())->Dispatch(message);
}

} // namespace demo
