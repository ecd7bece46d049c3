#include "host/windows/programs.h"

#include "platform/shell.h"

#ifndef TESSEL_RESTACK_WINDOWS

namespace {

/// The length that PM expects of a PROGDETAILS record, which counts 32 bits for a pointer.
constexpr ULONG kDetailsLength = 72;

ULONG Category(int type) {
    if (type == mPROGFULLSCREEN)
        return PROG_FULLSCREEN;
    return type == mPROGTEXTWINDOW ? PROG_WINDOWABLEVIO : PROG_PM;
}

} // namespace

HAPP mWinStartProgram(HWND notifyWindow, const mString& program, int type) {
    PROGDETAILS details{};
    details.Length = kDetailsLength;
    details.progt.progc = Category(type);
    details.pszTitle = "";
    details.pszExecutable = program.text;
    details.pszStartupDir = "";
    details.pszIcon = "";
    details.pszEnvironment = "WORKPLACE\0"; // An empty entry ends the list.
    details.swpInitial.fl = SWP_ACTIVATE;
    details.swpInitial.hwndInsertBehind = HWND_TOP;
    details.swpInitial.hwnd = notifyWindow;
    return WinStartApp(notifyWindow, &details, nullptr, nullptr, SAF_STARTCHILDAPP);
}

int mWinStopProgram(HAPP program) {
    return WinTerminateApp(program) ? 0 : -1;
}

#endif
