#include "host/windows/messaging.h"

#include "host/windows/code_tables.h"
#include "host/windows/session.h"
#include "platform/win.h"

bool mWinPostMessage(HWND window, const mMessage& message) {
    return WinPostMsg(window, mWinPmFromCode(message.code), message.mp1, message.mp2);
}

int mWinPostQuit(HWND window) {
    return WinPostMsg(window, WM_QUIT, 0, 0) ? 0 : -1;
}

bool mWinStartTimer(HWND window, int id, int milliseconds) {
    return WinStartTimer(mAnchorBlock, window, id, milliseconds) != 0;
}

bool mWinStopTimer(HWND window, int id) {
    return WinStopTimer(mAnchorBlock, window, id);
}

ULONG mWinTickCount() {
    return mWinCurrentTime();
}

ULONG mWinMessageTime() {
    return WinQueryMsgTime(mAnchorBlock);
}
