#include "host/windows/window_creation.h"

#include <utility>

#include "host/windows/placement.h"
#include "host/windows/window_classes.h"
#include "host/windows/window_text.h"
#include "kernel/windows/std_window.h"
#include "platform/win.h"

namespace {

constexpr int kWindowIdLimit = 0xffff;
constinit int mWindowIdCounter = 0;

constexpr std::pair<int, ULONG> mFrameFlagTable[] = {
    {mFRMBORDER, FCF_BORDER},         {mFRMDLGBORDER, FCF_DLGBORDER},
    {mFRMSIZEBORDER, FCF_SIZEBORDER}, {mFRMTITLEBAR, FCF_TITLEBAR},
    {mFRMSYSMENU, FCF_SYSMENU},       {mFRMMINBUTTON, FCF_MINBUTTON},
    {mFRMMAXBUTTON, FCF_MAXBUTTON},   {mFRMHORZSCROLL, FCF_HORZSCROLL},
    {mFRMVERTSCROLL, FCF_VERTSCROLL}, {mFRMMENU, FCF_MENU},
};

ULONG CreationFlags(int frameFlags, int style) {
    return mWinFrameFlags(frameFlags) | FCF_NOBYTEALIGN |
           ((style & mSTDSTAYSPUT) != 0 ? FCF_NOMOVEWITHOWNER : 0);
}

ULONG FrameStyle([[maybe_unused]] int style) {
#ifdef TESSEL_RESTACK_WINDOWS
    return 0;
#else
    return (style & mSTDCLIPSIBLINGS) != 0 ? WS_CLIPSIBLINGS : 0;
#endif
}

HWND OutermostHandle(const mWindow& window) {
    const auto* topLevel = dynamic_cast<const mStdWindow*>(&window);
    return topLevel != nullptr ? topLevel->frame : window.handle;
}

/// From here on the object's handlers get PM's messages.
void Bind(mWindow* window, const mRect& rect, HWND placed) {
    WinSetWindowPtr(window->handle, mOBJECTWORD, window);
    mWinMoveTo(placed, {rect.x1, rect.y1});
    mWinSizeTo(placed, {rect.Width(), rect.Height()});
}

void SendCreateMessage(mWindow& window) {
    mMessage message(mOrdinalOf(mWMGCRTWIN), 0, 0);
    window.Dispatch(message);
}

bool Destroy(mWindow& window, HWND outermost) {
    if (outermost == NULLHANDLE)
        return false;
    const bool destroyed = detail::DestroyPmWindow(outermost);
    window.handle = NULLHANDLE;
    return destroyed;
}

} // namespace

int mWinNextWindowId(int classCode) {
    if (++mWindowIdCounter == kWindowIdLimit)
        mWindowIdCounter = 1;
    return mJoinHalves(classCode, mWindowIdCounter);
}

int mWinFrameFlags(int flags) {
    ULONG pmFlags = 0;
    for (const auto& [portable, pm] : mFrameFlagTable) {
        if ((flags & portable) != 0)
            pmFlags |= pm;
    }
    return static_cast<int>(pmFlags);
}

int mWinCreateCtlWindow(mWindow* window, const mRect& rect) {
    const HWND parent = window->owner != nullptr ? window->owner->handle : NULLHANDLE;
    window->handle = WinCreateWindow(parent, mCTLCLASSNAME, nullptr, 0, 0, 0, 0, 0, parent,
                                     HWND_TOP, mLowHalf(window->id), nullptr, nullptr);
    if (window->handle == NULLHANDLE)
        return -1;

    Bind(window, rect, window->handle);
    window->hostFlags |= mHOSTCONTROL;
    SendCreateMessage(*window);
    return 0;
}

int mWinCreateStdWindow(mStdWindow* window, const mRect& rect, int frameFlags, int style) {
    const bool owned = window->owner != nullptr;
    const bool onDesktop = !owned || (style & mSTDONDESKTOP) != 0;
    const HWND parent = onDesktop ? HWND_DESKTOP : window->owner->handle;
    const ULONG flags = CreationFlags(frameFlags, style);
    window->frame =
        WinCreateStdWindow(parent, FrameStyle(style), &flags, mSTDCLASSNAME, window->GetTextChars(),
                           0, NULLHANDLE, mLowHalf(window->id), &window->handle);
    if (window->frame == NULLHANDLE)
        return -1;
    if (window->owner != nullptr && onDesktop)
        WinSetOwner(window->frame, OutermostHandle(*window->owner));

    Bind(window, rect, window->frame);
    window->hostFlags |= owned ? mHOSTOWNEDFRAME : mHOSTMAINFRAME;
    if ((style & mSTDWINDOWLIST) != 0)
        mWinAddSwitchEntry(window->frame, window->GetText());
    SendCreateMessage(*window);
    return 0;
}

bool mWinDestroyCtlWindow(mWindow* window) {
    mSetBits(window->hostFlags, mHOSTCONTROL, false);
    return Destroy(*window, window->handle);
}

bool mWinDestroyStdWindow(mStdWindow* window) {
    const bool destroyed = Destroy(*window, window->frame);
    window->frame = NULLHANDLE;
    return destroyed;
}
