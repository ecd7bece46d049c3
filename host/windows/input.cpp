#include "host/windows/input.h"

#include <algorithm>
#include <initializer_list>

#include "host/windows/code_tables.h"
#include "host/windows/placement.h"
#include "host/windows/session.h"
#include "platform/win.h"

namespace {

struct KeyStateBit {
    int bit;
    LONG key;
    LONG state;
};

constexpr KeyStateBit kKeyStateBits[] = {
    {mKEYALT, VK_ALT, KEYSTATE_DOWN},
    {mKEYCTRL, VK_CTRL, KEYSTATE_DOWN},
    {mKEYSHIFT, VK_SHIFT, KEYSTATE_DOWN},
    {mKEYINSERT, VK_INSERT, KEYSTATE_TOGGLED},
    {mKEYCAPSLOCK, VK_CAPSLOCK, KEYSTATE_TOGGLED},
    {mKEYNUMLOCK, VK_NUMLOCK, KEYSTATE_TOGGLED},
    {mKEYSCROLLLOCK, VK_SCRLLOCK, KEYSTATE_TOGGLED},
    {mKEYSYSREQ, VK_SYSRQ, KEYSTATE_DOWN},
    {mKEYBUTTON1, VK_BUTTON1, KEYSTATE_DOWN},
    {mKEYBUTTON2, VK_BUTTON2, KEYSTATE_DOWN},
    {mKEYBUTTON3, VK_BUTTON3, KEYSTATE_DOWN},
};

/// Those of the wanted bits that are set.
int KeyState(int wanted) {
    int word = 0;
    for (const auto& [bit, key, state] : kKeyStateBits) {
        if ((wanted & bit) != 0 && (WinGetKeyState(HWND_DESKTOP, key) & state) != 0)
            word |= bit;
    }
    return word;
}

mPoint FromDesktop(HWND window, const POINTL& point) {
    const mPoint onDesktop(point.x, point.y);
    return window != NULLHANDLE ? mWinMapPoint(NULLHANDLE, window, onDesktop) : onDesktop;
}

/// Whether the message is one of the button messages, or a key that goes the given way.
bool IsStroke(const mMessage& message, std::initializer_list<int> buttonCodes, bool keyUp) {
    if ((message.Class() & mMSGMOUSE) != 0) {
        return std::any_of(buttonCodes.begin(), buttonCodes.end(),
                           [&](int code) { return mOrdinalOf(code) == message.Ordinal(); });
    }
    return (message.Class() & mMSGKEYBOARD) != 0 && ((message.mp1 & KC_KEYUP) != 0) == keyUp;
}

bool IsCharWith(const mMessage& message, int flag) {
    return message.Ordinal() == mOrdinalOf(mWMGCHR) && (message.mp1 & flag) != 0;
}

} // namespace

int mWinKeyState() {
    return KeyState(~0);
}

int mWinButtonState() {
    return KeyState(mKEYBUTTON1 | mKEYBUTTON2 | mKEYBUTTON3);
}

int mWinModifierState() {
    return KeyState(mKEYALT | mKEYCTRL | mKEYSHIFT);
}

bool mWinButton1Down() {
    return KeyState(mKEYBUTTON1) != 0;
}

bool mWinButton2Down() {
    return KeyState(mKEYBUTTON2) != 0;
}

bool mWinButton3Down() {
    return KeyState(mKEYBUTTON3) != 0;
}

bool mWinAltDown() {
    return KeyState(mKEYALT) != 0;
}

bool mWinCtrlDown() {
    return KeyState(mKEYCTRL) != 0;
}

bool mWinShiftDown() {
    return KeyState(mKEYSHIFT) != 0;
}

mPoint mWinPointerPos(HWND window) {
    POINTL point{};
    WinQueryPointerPos(HWND_DESKTOP, &point);
    return FromDesktop(window, point);
}

mPoint mWinMessagePos(HWND window) {
    POINTL point{};
    WinQueryMsgPos(mAnchorBlock, &point);
    return FromDesktop(window, point);
}

bool mWinSetCapture(HWND window) {
    return WinSetCapture(HWND_DESKTOP, window);
}

bool mWinReleaseCapture() {
    return WinSetCapture(HWND_DESKTOP, NULLHANDLE);
}

bool mWinIsPress(const mMessage& message) {
    return IsStroke(message,
                    {mWMGMSEBUT1PRS, mWMGMSEBUT1DBLCLK, mWMGMSEBUT2PRS, mWMGMSEBUT2DBLCLK,
                     mWMGMSEBUT3PRS, mWMGMSEBUT3DBLCLK},
                    /*keyUp=*/false);
}

bool mWinIsRelease(const mMessage& message) {
    return IsStroke(message, {mWMGMSEBUT1RLS, mWMGMSEBUT2RLS, mWMGMSEBUT3RLS}, /*keyUp=*/true);
}

int mWinVirtualKey(const mMessage& message) {
    return IsCharWith(message, KC_VIRTUALKEY) ? mWinKeyFromVk(mHighHalf(message.mp2)) : 0;
}

int mWinCharCode(const mMessage& message) {
    return IsCharWith(message, KC_CHAR) ? mLowHalf(message.mp2) : 0;
}
