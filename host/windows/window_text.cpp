#include "host/windows/window_text.h"

#include <cstring>

#include "platform/shell.h"
#include "platform/win.h"

#ifdef TESSEL_RESTACK_WINDOWS
bool mWinSetText(HWND window, const mString& text) {
    return WinSetWindowText(window, text.text);
}
#else
bool mWinSetText(HWND window, const mString& text) {
    return WinSetWindowText(window, text.text != nullptr ? text.text : "");
}

mString mWinQueryText(HWND window) {
    const LONG length = WinQueryWindowTextLength(window);
    if (length <= 0)
        return {};
    mString text(length);
    if (text.text != nullptr)
        WinQueryWindowText(window, length + 1, text.text);
    return text;
}
#endif

void mWinAddSwitchEntry(HWND frame, const mString& title) {
    SWCNTRL entry{};
    entry.hwnd = frame;
    WinQueryWindowProcess(frame, &entry.idProcess, nullptr);
    entry.uchVisibility = SWL_VISIBLE;
    entry.fbJump = SWL_JUMPABLE;
    if (title.text != nullptr)
        std::strncpy(entry.szSwtitle, title.text, sizeof entry.szSwtitle - 1);
    WinAddSwitchEntry(&entry);
}

int mWinRemoveSwitchEntry(HWND frame) {
    return static_cast<int>(WinRemoveSwitchEntry(WinQuerySwitchHandle(frame, 0)));
}
