#pragma once

// The window messages. Part of platform/win.h.

#include <cstdint>

#include "platform/types.h"

/// A message's parameter and a window procedure's answer. Many hold two 16-bit halves.
using MPARAM = std::intptr_t;
using MRESULT = std::intptr_t;

constexpr MPARAM MakeParam(int low, int high) {
    return static_cast<MPARAM>(static_cast<USHORT>(high)) << 16 | static_cast<USHORT>(low);
}

constexpr USHORT LowHalf(MPARAM param) {
    return static_cast<USHORT>(param);
}

constexpr USHORT HighHalf(MPARAM param) {
    return static_cast<USHORT>(param >> 16);
}

/// Sent to a new window before the call that makes it returns.
inline constexpr ULONG WM_CREATE = 0x0001;

/// Sent to a window while its descendants still exist, and then to them.
inline constexpr ULONG WM_DESTROY = 0x0002;

/// mp1: whether the window is now shown. A frame passes it on to its client.
inline constexpr ULONG WM_SHOW = 0x0005;

/// The window has moved within its parent. A frame passes it on to its client.
inline constexpr ULONG WM_MOVE = 0x0006;

/// mp1: the old width (low) and height (high); mp2: the new ones.
inline constexpr ULONG WM_SIZE = 0x0007;

/// mp1: whether the frame is now active; mp2: the frame, which passes it on to its client.
inline constexpr ULONG WM_ACTIVATE = 0x000D;

/// mp1: the other window of the change, if any; mp2: whether this one now has the focus.
inline constexpr ULONG WM_SETFOCUS = 0x000F;

/// Part of the window is invalid: see WinBeginPaint.
inline constexpr ULONG WM_PAINT = 0x0023;

/// mp1: the timer's identifier.
inline constexpr ULONG WM_TIMER = 0x0024;

/// The close button was pressed. A frame passes it on to its client.
inline constexpr ULONG WM_CLOSE = 0x0029;

/// Ends the message loop, even if its window is destroyed meanwhile.
inline constexpr ULONG WM_QUIT = 0x002A;

/// mp1: the program's handle; mp2: its exit status, or 128 plus the signal that ended it.
inline constexpr ULONG WM_APPTERMINATENOTIFY = 0x002E;

/// The frame has been minimised, maximised or restored: see WinQueryWindowPos. It passes this on
/// to its client.
inline constexpr ULONG WM_MINMAXFRAME = 0x0046;

/// Sent to a client just before each WM_PAINT. mp1: a presentation space on the invalid area.
inline constexpr ULONG WM_ERASEBACKGROUND = 0x004F;

/// This and the button messages carry the pointer's x (low) and y (high) in mp1, signed and in
/// the window's coordinates. Button 2 is the right one and button 3 the middle one. A double
/// click takes the place of the second press.
inline constexpr ULONG WM_MOUSEMOVE = 0x0070;
inline constexpr ULONG WM_BUTTON1DOWN = 0x0071;
inline constexpr ULONG WM_BUTTON1UP = 0x0072;
inline constexpr ULONG WM_BUTTON1DBLCLK = 0x0073;
inline constexpr ULONG WM_BUTTON2DOWN = 0x0074;
inline constexpr ULONG WM_BUTTON2UP = 0x0075;
inline constexpr ULONG WM_BUTTON2DBLCLK = 0x0076;
inline constexpr ULONG WM_BUTTON3DOWN = 0x0077;
inline constexpr ULONG WM_BUTTON3UP = 0x0078;
inline constexpr ULONG WM_BUTTON3DBLCLK = 0x0079;

/// A key went down, repeated or came up. mp1: KC_ flags (low); mp2: the 8-bit character (low)
/// and the virtual key (high).
inline constexpr ULONG WM_CHAR = 0x007A;

/// The window no longer has the mouse capture, and may never hear that a button came up.
inline constexpr ULONG WM_CAPTURELOST = 0x007F;

/// The platform never sends the rest itself, but delivers them when a program does.
inline constexpr ULONG WM_NULL = 0x0000;
inline constexpr ULONG WM_ENABLE = 0x0004;
inline constexpr ULONG WM_ADJUSTWINDOWPOS = 0x0008;
inline constexpr ULONG WM_CALCVALIDRECTS = 0x0009;
inline constexpr ULONG WM_SETWINDOWPARAMS = 0x000A;
inline constexpr ULONG WM_QUERYWINDOWPARAMS = 0x000B;
inline constexpr ULONG WM_HITTEST = 0x000C;
inline constexpr ULONG WM_SETSELECTION = 0x0010;
inline constexpr ULONG WM_COMMAND = 0x0020;
inline constexpr ULONG WM_SYSCOMMAND = 0x0021;
inline constexpr ULONG WM_HELP = 0x0022;
inline constexpr ULONG WM_SEM1 = 0x0025;
inline constexpr ULONG WM_SEM2 = 0x0026;
inline constexpr ULONG WM_SEM3 = 0x0027;
inline constexpr ULONG WM_SEM4 = 0x0028;
inline constexpr ULONG WM_SYSCOLORCHANGE = 0x002B;
inline constexpr ULONG WM_SYSVALUECHANGED = 0x002D;
inline constexpr ULONG WM_PRESPARAMCHANGED = 0x002F;
inline constexpr ULONG WM_CONTROL = 0x0030;
inline constexpr ULONG WM_VSCROLL = 0x0031;
inline constexpr ULONG WM_HSCROLL = 0x0032;
inline constexpr ULONG WM_INITMENU = 0x0033;
inline constexpr ULONG WM_MENUSELECT = 0x0034;
inline constexpr ULONG WM_MENUEND = 0x0035;
inline constexpr ULONG WM_DRAWITEM = 0x0036;
inline constexpr ULONG WM_MEASUREITEM = 0x0037;
inline constexpr ULONG WM_CONTROLPOINTER = 0x0038;
inline constexpr ULONG WM_QUERYDLGCODE = 0x003A;
inline constexpr ULONG WM_INITDLG = 0x003B;
inline constexpr ULONG WM_SUBSTITUTESTRING = 0x003C;
inline constexpr ULONG WM_MATCHMNEMONIC = 0x003D;
inline constexpr ULONG WM_SAVEAPPLICATION = 0x003E;
inline constexpr ULONG WM_FLASHWINDOW = 0x0040;
inline constexpr ULONG WM_FORMATFRAME = 0x0041;
inline constexpr ULONG WM_UPDATEFRAME = 0x0042;
inline constexpr ULONG WM_FOCUSCHANGE = 0x0043;
inline constexpr ULONG WM_SETBORDERSIZE = 0x0044;
inline constexpr ULONG WM_TRACKFRAME = 0x0045;
inline constexpr ULONG WM_SETICON = 0x0047;
inline constexpr ULONG WM_QUERYICON = 0x0048;
inline constexpr ULONG WM_SETACCELTABLE = 0x0049;
inline constexpr ULONG WM_QUERYACCELTABLE = 0x004A;
inline constexpr ULONG WM_TRANSLATEACCEL = 0x004B;
inline constexpr ULONG WM_QUERYTRACKINFO = 0x004C;
inline constexpr ULONG WM_QUERYBORDERSIZE = 0x004D;
inline constexpr ULONG WM_NEXTMENU = 0x004E;
inline constexpr ULONG WM_QUERYFRAMEINFO = 0x0050;
inline constexpr ULONG WM_QUERYFOCUSCHAIN = 0x0051;
inline constexpr ULONG WM_OWNERPOSCHANGE = 0x0052;
inline constexpr ULONG WM_CALCFRAMERECT = 0x0053;
inline constexpr ULONG WM_WINDOWPOSCHANGED = 0x0055;
inline constexpr ULONG WM_ADJUSTFRAMEPOS = 0x0056;
inline constexpr ULONG WM_QUERYFRAMECTLCOUNT = 0x0059;
inline constexpr ULONG WM_QUERYHELPINFO = 0x005B;
inline constexpr ULONG WM_SETHELPINFO = 0x005C;
inline constexpr ULONG WM_ERROR = 0x005D;
inline constexpr ULONG WM_REALIZEPALETTE = 0x005E;
inline constexpr ULONG WM_RENDERFMT = 0x0060;
inline constexpr ULONG WM_RENDERALLFMTS = 0x0061;
inline constexpr ULONG WM_DESTROYCLIPBOARD = 0x0062;
inline constexpr ULONG WM_PAINTCLIPBOARD = 0x0063;
inline constexpr ULONG WM_SIZECLIPBOARD = 0x0064;
inline constexpr ULONG WM_HSCROLLCLIPBOARD = 0x0065;
inline constexpr ULONG WM_VSCROLLCLIPBOARD = 0x0066;
inline constexpr ULONG WM_DRAWCLIPBOARD = 0x0067;
inline constexpr ULONG WM_VIOCHAR = 0x007B;
inline constexpr ULONG WM_JOURNALNOTIFY = 0x007C;
inline constexpr ULONG WM_DDE_INITIATE = 0x00A0;
inline constexpr ULONG WM_DDE_REQUEST = 0x00A1;
inline constexpr ULONG WM_DDE_ACK = 0x00A2;
inline constexpr ULONG WM_DDE_DATA = 0x00A3;
inline constexpr ULONG WM_DDE_ADVISE = 0x00A4;
inline constexpr ULONG WM_DDE_UNADVISE = 0x00A5;
inline constexpr ULONG WM_DDE_POKE = 0x00A6;
inline constexpr ULONG WM_DDE_EXECUTE = 0x00A7;
inline constexpr ULONG WM_DDE_TERMINATE = 0x00A8;
inline constexpr ULONG WM_DDE_INITIATEACK = 0x00A9;
inline constexpr ULONG WM_CHORD = 0x0410;
inline constexpr ULONG WM_BUTTON1MOTIONSTART = 0x0411;
inline constexpr ULONG WM_BUTTON1MOTIONEND = 0x0412;
inline constexpr ULONG WM_BUTTON1CLICK = 0x0413;
inline constexpr ULONG WM_BUTTON2MOTIONSTART = 0x0414;
inline constexpr ULONG WM_BUTTON2MOTIONEND = 0x0415;
inline constexpr ULONG WM_BUTTON2CLICK = 0x0416;
inline constexpr ULONG WM_BUTTON3MOTIONSTART = 0x0417;
inline constexpr ULONG WM_BUTTON3MOTIONEND = 0x0418;
inline constexpr ULONG WM_BUTTON3CLICK = 0x0419;
inline constexpr ULONG WM_BEGINDRAG = 0x0420;
inline constexpr ULONG WM_ENDDRAG = 0x0421;
inline constexpr ULONG WM_SINGLESELECT = 0x0422;
inline constexpr ULONG WM_OPEN = 0x0423;
inline constexpr ULONG WM_CONTEXTMENU = 0x0424;
inline constexpr ULONG WM_CONTEXTHELP = 0x0425;
inline constexpr ULONG WM_TEXTEDIT = 0x0426;
inline constexpr ULONG WM_BEGINSELECT = 0x0427;
inline constexpr ULONG WM_ENDSELECT = 0x0428;
inline constexpr ULONG WM_USER = 0x1000;
