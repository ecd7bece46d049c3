#include "kernel/windows/child_window.h"

#include "host/windows/messaging.h"
#include "host/windows/placement.h"
#include "host/windows/window_creation.h"
#include "host/windows/window_text.h"
#include "kernel/windows/std_window.h"

mString mChildWindow::SetText(const mString& newText) {
    mString previous = mWindow::SetText(newText);
    mWinSetText(handle, newText);
    return previous;
}

mPoint mChildWindow::GetPosition() const {
    return mWinQueryPosition(handle);
}

mSize mChildWindow::GetSize() const {
    return mWinQuerySize(handle);
}

mRect mChildWindow::GetRect() const {
    return mWinQueryRect(handle);
}

int mChildWindow::Show(int update) {
    MarkShown(true);
    MarkActive(true);
    return mWinShowActivate(handle, update);
}

int mChildWindow::Hide() {
    MarkShown(false);
    MarkActive(false);
    return mWinHideDeactivate(handle);
}

int mChildWindow::Quit() {
    const auto* topLevel = dynamic_cast<const mStdWindow*>(owner);
    return topLevel != nullptr ? mWinPostQuit(topLevel->frame) : 0;
}

int mChildWindow::Activate() {
    MarkActive(true);
    return mWinActivate(handle);
}

int mChildWindow::Deactivate() {
    MarkActive(false);
    return mWinDeactivate(handle);
}

#ifndef TESSEL_RESTACK_WINDOWS
int mChildWindow::SetFocus() {
    MarkFocused(true);
    return mWinSetFocus(handle);
}

int mChildWindow::ReleaseFocus() {
    MarkFocused(false);
    return mWinReleaseFocus(handle);
}
#endif

int mChildWindow::ShowNoActivate() {
    MarkShown(true);
    return mWinShow(handle);
}

int mChildWindow::HideNoDeactivate() {
    MarkShown(false);
    return mWinHide(handle);
}

int mChildWindow::Minimize() {
    return 0;
}

int mChildWindow::Maximize() {
    return 0;
}

int mChildWindow::Restore() {
    return 0;
}

int mChildWindow::Update() {
    return 0;
}

int mChildWindow::MoveTo(const mPoint& position) {
    return mWinMoveTo(handle, position);
}

int mChildWindow::MoveBy(const mVector& offset) {
    return mWinMoveBy(handle, offset);
}

int mChildWindow::SizeTo(const mSize& size) {
    return mWinSizeTo(handle, size);
}

int mChildWindow::SizeBy(const mVector& growth) {
    return mWinSizeBy(handle, growth);
}

int mChildWindow::SetZOrder(int where) {
    return mWinSetZOrder(handle, where);
}

int mChildWindow::PlaceBehind(const mWindow& other) {
    return mWinPlaceBehind(handle, other.handle);
}

int mChildWindow::Dispatch(mMessage& message) {
    return OfferToHandlers(message);
}

int mChildWindow::Post(const mMessage& message) {
    return mWinPostMessage(handle, message) ? 0 : -1;
}

void mChildWindow::CreateControl(mWindow* ownerWindow, const mWindowDesc& desc,
                                 mMsgHandler* handler) {
    owner = ownerWindow;
    Describe(desc);
    Create(handler, [&] { mWinCreateCtlWindow(this, desc.rect); });
    JoinOwner();
}

void mChildWindow::DestroyControl() {
    LeaveOwner();
    mWinDestroyCtlWindow(this);
}
