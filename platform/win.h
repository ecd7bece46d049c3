#pragma once

// Windows, their messages and their input.
//
// Coordinates are pixels from a window's lower left corner, y upward. A call that fails gives 0
// and leaves a code for WinGetLastError. Everything belongs to one thread.
//
// An exception from a window procedure leaves the call that sent the message, which counts as
// delivered. Messages that were still due come with the next change or the next WinGetMsg.

#include "platform/types.h"
#include "platform/win/keys.h"
#include "platform/win/messages.h"

using HMQ = LHANDLE; ///< the message queue
using PID = ULONG;   ///< a process
using TID = ULONG;   ///< a thread

inline constexpr HWND HWND_DESKTOP = 1; ///< the root of the window tree, as large as the screen
inline constexpr HWND HWND_TOP = 3;     ///< in the z-order: before all siblings
inline constexpr HWND HWND_BOTTOM = 4;  ///< in the z-order: behind all siblings

/// Class style: a change of size invalidates the whole window. Here that holds for every class.
inline constexpr ULONG CS_SIZEREDRAW = 0x00000004;

/// Window style: nothing is drawn where a sibling lies in front.
inline constexpr ULONG WS_CLIPSIBLINGS = 0x10000000;

/// What a frame has. The borders are 1, 4 and 4 pixels wide and the title bar is 23 high. Menus
/// and scroll bars do not exist, so their flags take no room.
inline constexpr ULONG FCF_TITLEBAR = 0x00000001;
inline constexpr ULONG FCF_SYSMENU = 0x00000002;
inline constexpr ULONG FCF_MENU = 0x00000004;
inline constexpr ULONG FCF_SIZEBORDER = 0x00000008; ///< the user may resize the frame
inline constexpr ULONG FCF_MINBUTTON = 0x00000010;
inline constexpr ULONG FCF_MAXBUTTON = 0x00000020;
inline constexpr ULONG FCF_VERTSCROLL = 0x00000040;
inline constexpr ULONG FCF_HORZSCROLL = 0x00000080;
inline constexpr ULONG FCF_DLGBORDER = 0x00000100;
inline constexpr ULONG FCF_BORDER = 0x00000200;
inline constexpr ULONG FCF_NOBYTEALIGN = 0x00000400; ///< any position serves; always so here
inline constexpr ULONG FCF_NOMOVEWITHOWNER = 0x00000800;

/// What WinSetWindowPos is to do. Only frames are activated, deactivated, minimised, maximised
/// and restored; other windows let those flags pass. On a real desktop, a minimised frame that is
/// shown comes back when it is activated, and is activated when it comes back.
inline constexpr ULONG SWP_SIZE = 0x0001;
inline constexpr ULONG SWP_MOVE = 0x0002;
inline constexpr ULONG SWP_ZORDER = 0x0004;
inline constexpr ULONG SWP_SHOW = 0x0008;
inline constexpr ULONG SWP_HIDE = 0x0010;
inline constexpr ULONG SWP_ACTIVATE = 0x0080;
inline constexpr ULONG SWP_DEACTIVATE = 0x0100;
inline constexpr ULONG SWP_MINIMIZE = 0x0200;
inline constexpr ULONG SWP_MAXIMIZE = 0x0400;
inline constexpr ULONG SWP_RESTORE = 0x0800;
inline constexpr ULONG SWP_FOCUSDEACTIVATE = 0x1000; ///< hands the focus back to the parent

/// A window's place in its parent.
struct SWP {
    ULONG fl; ///< from a query: SWP_SHOW or SWP_HIDE, and SWP_MINIMIZE or SWP_MAXIMIZE if so
    LONG x;
    LONG y;
    LONG cx;
    LONG cy;
    HWND hwndInsertBehind; ///< the sibling just in front, or HWND_TOP
    HWND hwnd;
    ULONG ulReserved1;
    ULONG ulReserved2;
};

/// A message as the queue holds it.
struct QMSG {
    HWND hwnd;
    ULONG msg;
    MPARAM mp1;
    MPARAM mp2;
    ULONG time; ///< when it was posted
    POINTL ptl; ///< where the pointer was then, on the desktop
};

/// A window procedure. It may destroy its own window.
using PFNWP = MRESULT (*)(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// The session

/// Connects to the display. Fails with ERR_NO_DISPLAY or ERR_UNSUPPORTED_DISPLAY, or with
/// ERR_BAD_STATE while another session runs. There are no options.
HAB WinInitialize(ULONG options);

/// Ends the session. Windows that are left go without a message; started programs run on.
BOOL WinTerminate(HAB hab);

/// Makes the session's one queue, which grows as needed. `hab` may be null.
HMQ WinCreateMsgQueue(HAB hab, LONG size);
BOOL WinDestroyMsgQueue(HMQ hmq);

/// The code of the last call that failed, which asking forgets. Any `hab` serves, also null. The
/// reason why WinInitialize failed outlasts the failures that follow from it.
ERRORID WinGetLastError(HAB hab);

/// Milliseconds since the system started. The count wraps.
ULONG WinGetCurrentTime(HAB hab);

// Messages

/// Waits for the next message: posted ones first, then input, then timers. Invalid windows are
/// painted from within this call, once no posted message or input waits. Gives 0 for WM_QUIT, and
/// with ERR_DISPLAY_LOST when the display has gone. There is no filtering: the last three
/// arguments must be 0.
BOOL WinGetMsg(HAB hab, QMSG* qmsg, HWND filter, ULONG first, ULONG last);
MRESULT WinDispatchMsg(HAB hab, const QMSG* qmsg);

/// Queues a message. It is dropped if its window is destroyed first.
BOOL WinPostMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

/// Calls the window's procedure at once.
MRESULT WinSendMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

/// WM_CLOSE posts WM_QUIT, and WM_CHAR goes on to a control's owner. A window that has just been
/// destroyed is no error here.
MRESULT WinDefWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

/// The time and the pointer's place on the desktop, as of the message last read.
ULONG WinQueryMsgTime(HAB hab);
BOOL WinQueryMsgPos(HAB hab, POINTL* point);

/// Starts a timer, or restarts the window's timer of that identifier, and gives the identifier.
/// Ticks that are missed merge into one. A timer ends with its window.
ULONG WinStartTimer(HAB hab, HWND hwnd, ULONG id, ULONG milliseconds);
BOOL WinStopTimer(HAB hab, HWND hwnd, ULONG id);

// Making and destroying windows

/// Registers a class or replaces it. `wordBytes` is rounded up to whole pointer-wide words.
BOOL WinRegisterClass(HAB hab, const char* name, PFNWP procedure, ULONG style, ULONG wordBytes);

/// Makes a hidden window. `text` may be null; the last three arguments are not read.
HWND WinCreateWindow(HWND parent, const char* className, const char* text, ULONG style, LONG x,
                     LONG y, LONG cx, LONG cy, HWND owner, HWND behind, ULONG id,
                     const void* controlData, const void* presParams);

/// Makes a hidden frame of no size and gives it. Its client, of the named class, always fills the
/// frame's inside. `title` may be null; `resources` and `id` are not read.
HWND WinCreateStdWindow(HWND parent, ULONG frameStyle, const ULONG* frameFlags,
                        const char* clientClass, const char* title, ULONG clientStyle,
                        HMODULE resources, ULONG id, HWND* client);

/// Destroys the window and its descendants. Windows that it only owns lose their owner.
BOOL WinDestroyWindow(HWND hwnd);

/// The window word of that number. All are null at first.
BOOL WinSetWindowPtr(HWND hwnd, LONG index, void* value);
void* WinQueryWindowPtr(HWND hwnd, LONG index);

/// Either result may be null.
BOOL WinQueryWindowProcess(HWND hwnd, PID* process, TID* thread);

// The window tree

/// Null and HWND_DESKTOP both mean no owner. An owned frame moves with its owner, and on the
/// desktop stays in front of it.
BOOL WinSetOwner(HWND hwnd, HWND owner);

/// Puts the window in front of the new parent's children, at the same coordinates. What it
/// uncovers and covers is repainted whatever `redraw` says.
BOOL WinSetParent(HWND hwnd, HWND parent, BOOL redraw);

/// Does what the SWP_ flags ask and reads only the arguments that they need. Positions are held to
/// 16 signed bits, and sizes to 0..32767 or on the desktop to what the display can show. `behind`
/// is HWND_TOP, HWND_BOTTOM, a sibling or a window within a sibling.
BOOL WinSetWindowPos(HWND hwnd, HWND behind, LONG x, LONG y, LONG cx, LONG cy, ULONG flags);
BOOL WinQueryWindowPos(HWND hwnd, SWP* position);

/// (0, 0, width, height).
BOOL WinQueryWindowRect(HWND hwnd, RECTL* rect);

/// Either window may be HWND_DESKTOP. Coordinates wrap.
BOOL WinMapWindowPoints(HWND from, HWND to, POINTL* points, LONG count);

/// A frame's text is its title. Null is the empty text.
BOOL WinSetWindowText(HWND hwnd, const char* text);
LONG WinQueryWindowTextLength(HWND hwnd);

/// Copies as much as fits with a terminator, and gives the number of characters copied.
LONG WinQueryWindowText(HWND hwnd, LONG size, char* buffer);

// Input. A button press activates the frame that it falls in. `desktop` is always HWND_DESKTOP.

/// Gives the keys to the window, or to a frame's client, and activates the frames around it.
/// There are no flags.
BOOL WinFocusChange(HWND desktop, HWND hwnd, ULONG flags);

/// Sends all mouse messages to the window, until the next call or until the window is not on the
/// screen: see WM_CAPTURELOST. Outside the program's windows the pointer reports only during a
/// drag.
BOOL WinSetCapture(HWND desktop, HWND hwnd);

/// The KEYSTATE_ bits of a virtual key or mouse button, as of the message last read.
LONG WinGetKeyState(HWND desktop, LONG key);

/// Where the pointer is now.
BOOL WinQueryPointerPos(HWND desktop, POINTL* point);

// Painting. A window draws over its children, which are painted after it.

/// A presentation space on the window's invalid area, which becomes valid. `bounds`, unless null,
/// receives the area's bounds with right and top exclusive. `hps` must be null.
HPS WinBeginPaint(HWND hwnd, HPS hps, RECTL* bounds);
BOOL WinEndPaint(HPS hps);

/// A presentation space on all that shows of the window. It follows the window, and draws nowhere
/// once that is destroyed.
HPS WinGetPS(HWND hwnd);

/// A presentation space for queries: it draws nowhere.
HPS WinGetScreenPS(HWND desktop);

/// Ends a space from WinGetPS or WinGetScreenPS, and shows what was drawn.
BOOL WinReleasePS(HPS hps);

/// Makes all that shows of the window invalid.
BOOL WinInvalidateWindow(HWND hwnd);

/// Paints what is invalid of the window and its descendants at once.
BOOL WinUpdateWindow(HWND hwnd);
