#include "host/windows/session.h"

#include <utility>

#include "host/presentation/look_table.h"
#include "kernel/foundation/lasting.h"
#include "kernel/foundation/string.h"
#include "kernel/geometry/size.h"
#include "platform/win.h"

constinit HAB mAnchorBlock = NULLHANDLE;
constinit HMQ mMsgQueue = NULLHANDLE;

namespace {

constexpr int kLeastTimerId = 100;
constexpr int kTimerIdLimit = 0x7fff;

constinit int mLastError = 0;
constinit int mTimerIdCounter = kLeastTimerId;
constinit detail::Lasting<mString> mAppName;

} // namespace

int mWinStartSession(const mString& name, int /*options*/) {
    *mAppName = name;
    mPsLookTableInit();
    mAnchorBlock = WinInitialize(0);
    if (mAnchorBlock == NULLHANDLE)
        return -1;
    mMsgQueue = WinCreateMsgQueue(NULLHANDLE, 0);
    return mMsgQueue != NULLHANDLE ? 0 : -1;
}

void mWinEndSession() {
    WinDestroyMsgQueue(std::exchange(mMsgQueue, NULLHANDLE));
    WinTerminate(std::exchange(mAnchorBlock, NULLHANDLE));
    mPsLookTableTerm();
}

int mWinMessageLoop() {
    QMSG mQueueMsg{};
    while (WinGetMsg(mAnchorBlock, &mQueueMsg, NULLHANDLE, 0, 0))
        WinDispatchMsg(mAnchorBlock, &mQueueMsg);
    return 0;
}

int mWinQueryLastError() {
    mLastError = static_cast<int>(WinGetLastError(mAnchorBlock));
    return mLastError;
}

int mWinLastError() {
    return mLastError;
}

mString mWinAppName() {
    return *mAppName;
}

LHANDLE mWinSessionHandle(int which) {
    if (which == mSESSIONANCHOR)
        return mAnchorBlock;
    return which == mSESSIONQUEUE ? mMsgQueue : NULLHANDLE;
}

mSize mWinDesktopSize() {
    RECTL desktop{};
    WinQueryWindowRect(HWND_DESKTOP, &desktop);
    return {desktop.xRight - desktop.xLeft, desktop.yTop - desktop.yBottom};
}

ULONG mWinCurrentTime() {
    return WinGetCurrentTime(mAnchorBlock);
}

int mWinNextTimerId() {
    if (++mTimerIdCounter >= kTimerIdLimit)
        mTimerIdCounter = kLeastTimerId;
    return mTimerIdCounter;
}
