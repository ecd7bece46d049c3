#pragma once

// The keyboard and the mouse: their state, and what their messages say.

#include <cstdint>

#include "kernel/geometry/point.h"
#include "kernel/windows/key_codes.h"
#include "kernel/windows/message.h"

/// The bits of mWinKeyState.
inline constexpr int mKEYALT = 0x0001;
inline constexpr int mKEYCTRL = 0x0002;
inline constexpr int mKEYSHIFT = 0x0004;
inline constexpr int mKEYINSERT = 0x0008; ///< This and the three locks: toggled, rather than down.
inline constexpr int mKEYCAPSLOCK = 0x0010;
inline constexpr int mKEYNUMLOCK = 0x0020;
inline constexpr int mKEYSCROLLLOCK = 0x0040;
inline constexpr int mKEYSYSREQ = 0x0080;
inline constexpr int mKEYBUTTON1 = 0x1000;
inline constexpr int mKEYBUTTON2 = 0x2000;
inline constexpr int mKEYBUTTON3 = 0x4000;

/// The state as of the message last read: all of it, the buttons, and Alt, Ctrl and Shift.
int mWinKeyState();
int mWinButtonState();
int mWinModifierState();

bool mWinButton1Down();
bool mWinButton2Down();
bool mWinButton3Down();
bool mWinAltDown();
bool mWinCtrlDown();
bool mWinShiftDown();

/// Where the pointer is, and where it was when the current message was posted. In the window's
/// coordinates, or for 0 the desktop's; the origin of the window area plays no part.
mPoint mWinPointerPos(std::uint32_t window);
mPoint mWinMessagePos(std::uint32_t window);

/// Send all mouse messages to one window, and stop doing so. False when PM refuses.
bool mWinSetCapture(std::uint32_t window);
bool mWinReleaseCapture();

/// Whether a mouse button or a key went down, which a double click does too, or came up.
bool mWinIsPress(const mMessage& message);
bool mWinIsRelease(const mMessage& message);

/// The mVKY code and the character of an mWMGCHR message; 0 if it holds none, or is another one.
int mWinVirtualKey(const mMessage& message);
int mWinCharCode(const mMessage& message);
