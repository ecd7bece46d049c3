#pragma once

#include "kernel/windows/window.h"

/// A window inside another. Quit goes to the owner's frame; Minimize, Maximize, Restore and Update
/// do nothing.
class mChildWindow : public mWindow {
public:
    mString SetText(const mString& newText) override;
    mPoint GetPosition() const override;
    mSize GetSize() const override;
    mRect GetRect() const override;
    int Show(int update) override;
    int Hide() override;
    int Quit() override;
    int Activate() override;
    int Deactivate() override;
#ifndef TESSEL_RESTACK_WINDOWS
    int SetFocus() override;
    int ReleaseFocus() override;
#endif
    int ShowNoActivate() override;
    int HideNoDeactivate() override;
    int Minimize() override;
    int Maximize() override;
    int Restore() override;
    int Update() override;
    int MoveTo(const mPoint& position) override;
    int MoveBy(const mVector& offset) override;
    int SizeTo(const mSize& size) override;
    int SizeBy(const mVector& growth) override;
    int SetZOrder(int where) override;
    int PlaceBehind(const mWindow& other) override;
    int Dispatch(mMessage& message) override;
    int Post(const mMessage& message) override;

protected:
    /// What the class handlers of controls and selectors listen to.
    static constexpr int kClassMask = mMSGWINDOW | mMSGTIMER | mMSGMOTION | mMSGBUTTON1;

    /// A double click takes the place of the second press, so it counts as one.
    static constexpr bool IsButton1Down(int ordinal) {
        return ordinal == mOrdinalOf(mWMGMSEBUT1PRS) || ordinal == mOrdinalOf(mWMGMSEBUT1DBLCLK);
    }

    /// Makes the hidden host window, which sends the create message, and joins the owner.
    void CreateControl(mWindow* ownerWindow, const mWindowDesc& desc, mMsgHandler* handler);
    /// Undoes that, once. The most derived destructor calls it first, so that the handlers still
    /// find the whole object when they get mWMGDESWIN.
    void DestroyControl();
};
