/*
 * Carries out a top-level window's operations on two host windows. The frame is what gets shown,
 * moved, sized and stacked, while the client's handle answers the plain position and size queries
 * and receives posted messages. Operations that change a recorded state mark the bits before they
 * call the host, and read nothing from the object afterwards, since the call may end the window.
 */
#include "kernel/windows/std_window.h"

#include "host/windows/messaging.h"
#include "host/windows/placement.h"
#include "host/windows/window_creation.h"
#include "host/windows/window_text.h"
#include "kernel/attributes/look.h"
#include "kernel/foundation/lasting.h"

mStdWindow::mStdWindow() {
    id = mWinNextWindowId(mIDOWNEDWINDOW);
    look = DefaultLook();
    classHandler = DefaultHandler();
}

mStdWindow::mStdWindow(mWindow* ownerWindow, const mWindowDesc& desc, mMsgHandler* handler,
                       int frameFlags)
    : mStdWindow() {
    owner = ownerWindow;
    // A window without an owner takes mIDMAINWINDOW and keeps the low half of the number that the
    // default constructor drew, so no second number is used up.
    if (owner == nullptr)
        id = mJoinHalves(mIDMAINWINDOW, mLowHalf(id));
    Describe(desc);
    // The lambda holds desc and frameFlags by reference, so it has to run before this constructor
    // returns.
    Create(handler, [&] { mWinCreateStdWindow(this, desc.rect, frameFlags, desc.style); });
}

mStdWindow::~mStdWindow() {
    LeaveOwner();
    mWinDestroyStdWindow(this);
}

mLook* mStdWindow::DefaultLook() {
    static detail::Lasting<mKindLook> look(mKINDSTDWINDOW);
    return &*look;
}

mMsgHandler* mStdWindow::DefaultHandler() {
    // Dispatch passes on only these classes and class 0. A new case in ClassHandler stays
    // unreached unless its message's class is in this mask.
    static detail::Lasting<mMsgHandler> handler(ClassHandler, nullptr, 0,
                                                mMSGWINDOW | mMSGTIMER | mMSGBUTTON1);
    return &*handler;
}

mString mStdWindow::SetText(const mString& newText) {
    mString previous = mWindow::SetText(newText);
    mWinSetText(frame, newText);
    return previous;
}

mPoint mStdWindow::GetPosition() const {
    // This is the client's position, whereas MoveTo places the frame. GetFramePosition is the one
    // that pairs with MoveTo.
    return mWinQueryPosition(handle);
}

mSize mStdWindow::GetSize() const {
    return mWinQuerySize(handle);
}

mRect mStdWindow::GetRect() const {
    return mWinQueryRect(handle);
}

int mStdWindow::Show(int update) {
    MarkShown(true);
    MarkActive(true);
    const std::uint32_t shown = frame; // The window may not outlive the first call.
#ifndef TESSEL_RESTACK_WINDOWS
    // Stacked before it is shown, so that a hidden window does not first appear at its old place
    // among its siblings.
    mWinSetZOrder(shown, HasStyle(mSTDCLIPSIBLINGS) ? mZBOTTOM : mZTOP);
#endif
    return mWinShowActivate(shown, update);
}

int mStdWindow::Hide() {
    MarkShown(false);
    MarkActive(false);
    return mWinHideDeactivate(frame);
}

int mStdWindow::Quit() {
    return mWinPostQuit(frame);
}

int mStdWindow::Activate() {
    MarkActive(true);
    return mWinActivate(frame);
}

int mStdWindow::Deactivate() {
    MarkActive(false);
    return mWinDeactivate(frame);
}

#ifndef TESSEL_RESTACK_WINDOWS
int mStdWindow::SetFocus() {
    MarkFocused(true);
    return mWinSetFocus(frame);
}

int mStdWindow::ReleaseFocus() {
    MarkFocused(false);
    return mWinReleaseFocus(frame);
}
#endif

int mStdWindow::ShowNoActivate() {
    // The active bit is left as it was, unlike in Show.
    MarkShown(true);
    return mWinShow(frame);
}

int mStdWindow::HideNoDeactivate() {
    MarkShown(false);
    return mWinHide(frame);
}

int mStdWindow::Minimize() {
    // Marks a hidden window as shown too, because each size state contains mVISSHOWN.
    MarkSizeState(mVISMINIMIZED);
    return mWinMinimize(frame);
}

int mStdWindow::Maximize() {
    MarkSizeState(mVISMAXIMIZED);
    return mWinMaximize(frame);
}

int mStdWindow::Restore() {
    MarkSizeState(mVISRESTORED);
    return mWinRestore(frame);
}

int mStdWindow::Update() {
    return mWinUpdate(frame);
}

int mStdWindow::MoveTo(const mPoint& position) {
    return mWinMoveTo(frame, position);
}

int mStdWindow::MoveBy(const mVector& offset) {
    return mWinMoveBy(frame, offset);
}

int mStdWindow::SizeTo(const mSize& size) {
    return mWinSizeTo(frame, size);
}

int mStdWindow::SizeBy(const mVector& growth) {
    return mWinSizeBy(frame, growth);
}

int mStdWindow::SetZOrder(int where) {
    return mWinSetZOrder(frame, where);
}

int mStdWindow::PlaceBehind(const mWindow& other) {
    return mWinPlaceBehind(frame, other.handle);
}

int mStdWindow::Dispatch(mMessage& message) {
    return OfferToHandlers(message);
}

int mStdWindow::Post(const mMessage& message) {
    // Turns the host's yes or no into this class's convention of 0 for success and -1 for failure.
    return mWinPostMessage(handle, message) ? 0 : -1;
}

// LayoutChildren reads a nested top-level window through this and GetFrameSize, because MoveTo and
// SizeBy act on the frame.
mPoint mStdWindow::GetFramePosition() const {
    return mWinQueryPosition(frame);
}

mSize mStdWindow::GetFrameSize() const {
    return mWinQuerySize(frame);
}

mRect mStdWindow::GetFrameRect() const {
    return mWinQueryRect(frame);
}
