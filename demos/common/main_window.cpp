/*
 * Creates the main window round a given point and can tile a bitmap behind it. The frame reaches
 * kHalfFrame to either side of the point, whatever the size of the screen.
 */
#include "demos/common/main_window.h"

#include "host/presentation/drawing_surface.h"

namespace demo {

mPoint ScreenCenter() {
    return mPsScreenRect(mPSCURRENT).Center();
}

mStdWindow* NewMainWindow(const mString& title, const mPoint& center, mMsgHandler* handler) {
    const mWindowDesc desc(title, mRect(center - kHalfFrame, center + kHalfFrame), nullptr,
                           mSTDALWAYSERASE | mSTDWINDOWLIST | mSTDQUITONCLOSE);
    return new mStdWindow(nullptr, desc, handler, mFRMDLGBORDER | mFRMTITLEBAR | mFRMSYSMENU);
}

void TileBackground(mStdWindow& window, mBitmap* background) {
    // A null bitmap leaves the window's background and style unchanged.
    if (!background)
        return;
    window.background = background;
    window.style |= mSTDTILE;
}

} // namespace demo
