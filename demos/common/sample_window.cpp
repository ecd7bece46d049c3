#include "demos/common/sample_window.h"

#include "demos/common/main_window.h"
#include "host/windows/input.h"

namespace demo {
namespace {

SamplePainter PaintSample = nullptr;
constinit mRect ClientRect;

bool IsQuitKey(const mMessage& message) {
    const int key = mWinVirtualKey(message);
    return mWinIsPress(message) && (key == mVKYESC || key == mVKYNEWLIN);
}

int OnSampleWindowEvent(mWindow* window, mMessage* message) {
    switch (message->Ordinal()) {
    case mOrdinalOf(mWMGCHR):
        if (IsQuitKey(*message))
            window->Quit();
        break;
    case mOrdinalOf(mWMGVISUPD):
        PaintSample(ClientRect);
        break;
    }
    return 0;
}

constinit mMsgHandler SampleWindowBinding(OnSampleWindowEvent, nullptr, 0,
                                          kHandlerMask | mMSGKEYBOARD);

} // namespace

mStdWindow* NewSampleWindow(const mString& title, SamplePainter paint) {
    PaintSample = paint;
    mStdWindow* window = NewMainWindow(title, ScreenCenter(), &SampleWindowBinding);
    ClientRect = window->GetRect().AtOrigin();
    return window;
}

} // namespace demo
