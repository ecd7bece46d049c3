#pragma once

// The Window List, and starting other programs.

#include "platform/win.h"

using HSWITCH = LHANDLE; ///< an entry of the Window List
using HAPP = LHANDLE;    ///< a started program

inline constexpr ULONG SWL_JUMPABLE = 2;
inline constexpr ULONG SWL_VISIBLE = 4;

/// An entry of the Window List, which is the desktop's taskbar. Only the window, the visibility
/// and the title have an effect.
struct SWCNTRL {
    HWND hwnd;
    HWND hwndIcon;
    LHANDLE hprog;
    PID idProcess;
    ULONG idSession;
    ULONG uchVisibility;
    ULONG fbJump;
    char szSwtitle[64];
    ULONG bProgType;
};

/// A window has at most one entry, which a new one replaces and which ends with the window.
HSWITCH WinAddSwitchEntry(const SWCNTRL* entry);

/// The entry of the window or of a client's frame; null, and no error, if there is none. `process`
/// is not read.
HSWITCH WinQuerySwitchHandle(HWND hwnd, PID process);

/// Unlike the other calls, gives 0 for success; otherwise the error code.
ULONG WinRemoveSwitchEntry(HSWITCH entry);

/// The kinds of program. All are started alike.
inline constexpr ULONG PROG_FULLSCREEN = 1;
inline constexpr ULONG PROG_WINDOWABLEVIO = 2;
inline constexpr ULONG PROG_PM = 3;

/// The started program is the caller's child. Every one is.
inline constexpr ULONG SAF_STARTCHILDAPP = 2;

struct PROGTYPE {
    ULONG progc;
    ULONG fbVisible;
};

/// A program to start. Only the executable's name has an effect.
struct PROGDETAILS {
    ULONG Length;
    PROGTYPE progt;
    const char* pszTitle;
    const char* pszExecutable;
    const char* pszParameters;
    const char* pszStartupDir;
    const char* pszIcon;
    const char* pszEnvironment;
    SWP swpInitial;
};

/// Starts a program, without a shell or arguments, in its own folder and with the caller's
/// environment. A final ".exe" is dropped, and a name without a folder is looked for beside the
/// running executable and then along PATH. The program's end is posted to `notify`, unless that is
/// null, as WM_APPTERMINATENOTIFY. The last three arguments are not read.
HAPP WinStartApp(HWND notify, const PROGDETAILS* details, const char* parameters,
                 const void* reserved, ULONG options);

/// Asks a program to end. Fails if it has ended already.
BOOL WinTerminateApp(HAPP program);
