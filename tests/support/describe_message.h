/*
 * Turns a message and its two parameters into a short text that tests can compare. Button messages
 * are worked out by arithmetic on their number and the others by a switch, where one without a
 * case shows just its first parameter.
 */
#pragma once

#include <string>

#include "platform/win.h"

/// A window message in words, such as "down1 10,20" or "size 200x100 to 300x150".
inline std::string DescribeMessage(ULONG msg, MPARAM mp1, MPARAM mp2) {
    using std::to_string;
    const auto size = [](MPARAM mp) {
        return to_string(LowHalf(mp)) + 'x' + to_string(HighHalf(mp));
    };
    // The halves are read as signed, so a point just left of the window gives -1 and not 65535.
    const std::string point = ' ' + to_string(static_cast<SHORT>(LowHalf(mp1))) + ',' +
                              to_string(static_cast<SHORT>(HighHalf(mp1)));
    if (msg >= WM_BUTTON1DOWN && msg <= WM_BUTTON3DBLCLK) {
        constexpr const char* kActions[] = {"down", "up", "double"};
        // The numbers run in threes for each button: down, up, double. Index 4 gives 4 % 3 = 1 and
        // 4 / 3 + 1 = 2, hence "up2".
        const ULONG index = msg - WM_BUTTON1DOWN;
        return kActions[index % 3] + to_string(index / 3 + 1) + point;
    }
    switch (msg) {
    case WM_MOUSEMOVE:
        return "motion" + point;
    case WM_CREATE:
        return "create";
    case WM_DESTROY:
        return "destroy";
    case WM_CLOSE:
        return "close";
    case WM_MOVE:
        return "move";
    case WM_PAINT:
        return "paint";
    case WM_ERASEBACKGROUND:
        return "erase";
    case WM_SIZE:
        return "size " + size(mp1) + " to " + size(mp2);
    case WM_SHOW:
        return mp1 ? "show" : "hide";
    case WM_ACTIVATE:
        return mp1 ? "activate" : "deactivate";
    case WM_SETFOCUS:
        return mp2 ? "focus" : "unfocus";
    case WM_TIMER:
        return "timer " + to_string(mp1);
    case WM_CHAR:
        // With both flags set the parts add up to, say, "keydown key 15 char 27".
        return (mp1 & KC_KEYUP ? "keyup" : "keydown") +
               (mp1 & KC_VIRTUALKEY ? " key " + to_string(HighHalf(mp2)) : "") +
               (mp1 & KC_CHAR ? " char " + to_string(LowHalf(mp2)) : "");
    default:
        return "message " + to_string(mp1);
    }
}
