#include "kernel/windows/control.h"

#include "kernel/attributes/look.h"
#include "kernel/foundation/lasting.h"

mControl::mControl() {
    look = DefaultLook();
    classHandler = DefaultHandler();
}

mControl::mControl(mWindow* ownerWindow, const mWindowDesc& desc, mMsgHandler* handler)
    : mControl() {
    CreateControl(ownerWindow, desc, handler);
}

mControl::~mControl() {
    DestroyControl();
}

mLook* mControl::DefaultLook() {
    static detail::Lasting<mKindLook> look(mKINDCONTROL);
    return &*look;
}

mMsgHandler* mControl::DefaultHandler() {
    static detail::Lasting<mMsgHandler> handler(ClassHandler, nullptr, 0, kClassMask);
    return &*handler;
}

int mControl::ClassHandler(mWindow* window, mMessage* message) {
    if (message->Ordinal() == mOrdinalOf(mWMGVISUPD))
        static_cast<mControl*>(window)->Paint();
    else
        TrackCapture(window, message->Ordinal());
    return 0;
}

void mControl::TrackCapture(mWindow* window, int ordinal) {
    if (IsButton1Down(ordinal))
        window->CaptureMouse();
    else if (ordinal == mOrdinalOf(mWMGMSEBUT1RLS))
        window->ReleaseMouse();
}
