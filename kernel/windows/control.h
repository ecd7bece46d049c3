#pragma once

#include "kernel/windows/child_window.h"

/// A child window that paints itself on every paint message, before its application handler draws.
class mControl : public mChildWindow {
public:
    /// An object without a host window or an owner.
    mControl();
    /// A hidden control in the client of its owner, which must be a top-level window.
    ///
    /// The create message arrives while the id is 0, the owner does not list the control yet and
    /// the derived class does not exist: a handler must not have it painted then.
    mControl(mWindow* ownerWindow, const mWindowDesc& desc, mMsgHandler* handler);
    ~mControl() override;

    /// The look and the class handler that all controls share.
    static mLook* DefaultLook();
    static mMsgHandler* DefaultHandler();
    static int ClassHandler(mWindow* window, mMessage* message);
    /// Holds the mouse from a press or double click of button 1 until its release.
    static void TrackCapture(mWindow* window, int ordinal);

    /// The area inside the outline, in the control's own coordinates.
    virtual mRect GetInnerRect() const = 0;
    /// Needs an open drawing bracket.
    virtual void Paint() = 0;
};
