/*
 * Defines the bits and virtual key codes that pass between the platform and a program in WM_CHAR
 * and in the answer of WinGetKeyState. The two sets of bits are separate, and the codes are plain
 * numbers that also serve as indexes into the key state held by Input.
 */
#pragma once

// Keys and their states. Part of platform/win.h.

#include "platform/types.h"

/// The flags of WM_CHAR.
inline constexpr USHORT KC_CHAR = 0x0001;       ///< the message holds a character
// May be set together with KC_CHAR. The key is then in the high half of mp2 and the character in
// the low half.
inline constexpr USHORT KC_VIRTUALKEY = 0x0002; ///< the message holds a virtual key
// A virtual key that comes up gives KC_VIRTUALKEY | KC_KEYUP, which is 0x0042.
inline constexpr USHORT KC_KEYUP = 0x0040;      ///< the key came up; never with KC_CHAR

/// The bits of WinGetKeyState's answer.
inline constexpr LONG KEYSTATE_TOGGLED = 0x0001;
// A key that is held and also toggled on reads 0x8001, so test for this bit with & and not with
// ==.
inline constexpr LONG KEYSTATE_DOWN = 0x8000;

/// The virtual keys. Return is VK_NEWLINE; VK_ENTER is the keypad's Enter.
inline constexpr USHORT VK_NULL = 0x00;
// The mouse buttons have codes like any key, so one table can hold the state of both.
inline constexpr USHORT VK_BUTTON1 = 0x01;
inline constexpr USHORT VK_BUTTON2 = 0x02;
inline constexpr USHORT VK_BUTTON3 = 0x03;
inline constexpr USHORT VK_BREAK = 0x04;
inline constexpr USHORT VK_BACKSPACE = 0x05;
inline constexpr USHORT VK_TAB = 0x06;
inline constexpr USHORT VK_BACKTAB = 0x07;
inline constexpr USHORT VK_NEWLINE = 0x08;
inline constexpr USHORT VK_SHIFT = 0x09;
inline constexpr USHORT VK_CTRL = 0x0A;
inline constexpr USHORT VK_ALT = 0x0B;
inline constexpr USHORT VK_ALTGRAF = 0x0C;
inline constexpr USHORT VK_PAUSE = 0x0D;
inline constexpr USHORT VK_CAPSLOCK = 0x0E;
inline constexpr USHORT VK_ESC = 0x0F;
inline constexpr USHORT VK_SPACE = 0x10;
inline constexpr USHORT VK_PAGEUP = 0x11;
inline constexpr USHORT VK_PAGEDOWN = 0x12;
inline constexpr USHORT VK_END = 0x13;
inline constexpr USHORT VK_HOME = 0x14;
inline constexpr USHORT VK_LEFT = 0x15;
inline constexpr USHORT VK_UP = 0x16;
inline constexpr USHORT VK_RIGHT = 0x17;
inline constexpr USHORT VK_DOWN = 0x18;
inline constexpr USHORT VK_PRINTSCRN = 0x19;
inline constexpr USHORT VK_INSERT = 0x1A;
inline constexpr USHORT VK_DELETE = 0x1B;
inline constexpr USHORT VK_SCRLLOCK = 0x1C;
inline constexpr USHORT VK_NUMLOCK = 0x1D;
inline constexpr USHORT VK_ENTER = 0x1E;
inline constexpr USHORT VK_SYSRQ = 0x1F;
// The function keys are consecutive: Fn is VK_F1 + n - 1, so F24 is 0x20 + 23 = 0x37.
inline constexpr USHORT VK_F1 = 0x20;
inline constexpr USHORT VK_F2 = 0x21;
inline constexpr USHORT VK_F3 = 0x22;
inline constexpr USHORT VK_F4 = 0x23;
inline constexpr USHORT VK_F5 = 0x24;
inline constexpr USHORT VK_F6 = 0x25;
inline constexpr USHORT VK_F7 = 0x26;
inline constexpr USHORT VK_F8 = 0x27;
inline constexpr USHORT VK_F9 = 0x28;
inline constexpr USHORT VK_F10 = 0x29;
inline constexpr USHORT VK_F11 = 0x2A;
inline constexpr USHORT VK_F12 = 0x2B;
inline constexpr USHORT VK_F13 = 0x2C;
inline constexpr USHORT VK_F14 = 0x2D;
inline constexpr USHORT VK_F15 = 0x2E;
inline constexpr USHORT VK_F16 = 0x2F;
inline constexpr USHORT VK_F17 = 0x30;
inline constexpr USHORT VK_F18 = 0x31;
inline constexpr USHORT VK_F19 = 0x32;
inline constexpr USHORT VK_F20 = 0x33;
inline constexpr USHORT VK_F21 = 0x34;
inline constexpr USHORT VK_F22 = 0x35;
inline constexpr USHORT VK_F23 = 0x36;
inline constexpr USHORT VK_F24 = 0x37;
// The highest code. Input sizes its bitsets as VK_ENDDRAG + 1, which is 57, so a code added above
// this one needs that size to grow too.
inline constexpr USHORT VK_ENDDRAG = 0x38;
