/*
 * Creates a desktop and a window, then loads the bitmaps and measures text inside a draw bracket;
 * an error left in the desktop counts as failure too.
 */
#include "probe.h"

#include "host/graphics/text.h"
#include "host/presentation/bitmap_manager.h"
#include "kernel/windows/desktop.h"
#include "kernel/windows/std_window.h"

bool Probe() {
    mDesktop desktop("Probe", 0, 0, 0);
    mStdWindow window(nullptr, mWindowDesc("Probe", mRect(0, 0, 99, 99), nullptr, 0), nullptr, 0);
    window.BeginDraw();
    const bool works = mBmpIconStrip(mBMPSYS32, 0) && mBmpIconStrip(mBMPSYS16, 0) &&
                       mBmpLoadResource(1, "dot") == mBMPOK && mGpiTextWidth("Probe") > 0;
    window.EndDraw();
    return works && desktop.LastError() == 0;
}
