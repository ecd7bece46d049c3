#include "kernel/windows/desktop.h"

#include "host/presentation/drawing_bracket.h"
#include "host/windows/session.h"
#include "host/windows/window_classes.h"

namespace {

int Start(const mString& name, int graphicsOptions, int windowOptions, int pmOptions) {
    if (mWinStartSession(name, pmOptions) != 0)
        return mSESSIONFAILED;
    if (mPsInit(graphicsOptions) != 0)
        return mGRAPHICSFAILED;
    return mWinInitHost(windowOptions) != 0 ? mWINDOWSFAILED : mSTARTED;
}

} // namespace

mDesktop::mDesktop(const mString& name, int graphicsOptions, int windowOptions, int pmOptions)
    : status(Start(name, graphicsOptions, windowOptions, pmOptions)) {}

mDesktop::~mDesktop() {
    mWinTermHost();
    mPsTerm();
    mWinEndSession();
}

int mDesktop::Run() {
    return mWinMessageLoop();
}

int mDesktop::LastError() {
    return mWinQueryLastError();
}

mSize mDesktop::ScreenSize() const {
    return mWinDesktopSize();
}

std::uint32_t mDesktop::CurrentTime() const {
    return mWinCurrentTime();
}
