/*
 * Starts and ends the session and keeps its handles, queue and window classes. WinInitialize picks
 * a display and gives out the anchor that later calls check; WinCreateMsgQueue must follow before
 * messages can be posted or read. WinTerminate closes spaces and windows and then resets the whole
 * session, so that a new one can start.
 */
#include "platform/win/session.h"

#include <utility>

#include "platform/display/x11/x11_display.h"
#include "platform/win/lifetime.h"
#include "platform/win/spaces.h"
#include "platform/win/testing.h"
#include "platform/win/tree.h"

namespace platform {
namespace {

constinit Display* chosenDisplay = nullptr;
// Kept apart from the last error, so that the reason for a failed start is still there when
// WinGetLastError is called.
constinit ERRORID startFailure = ERR_NONE;

// The kind goes in the upper bits and a serial shared by all kinds in the lower ones. The serial
// runs on across sessions, so the next session gets a different anchor.
LHANDLE NewHandle(HandleKind kind) {
    constinit static USHORT serial = 0;
    return static_cast<LHANDLE>(kind) << kHandleKindShift | ++serial;
}

// Null is refused explicitly, because the expected handle is null too while there is no session or
// queue.
bool CheckHandle(LHANDLE handle, LHANDLE expected) {
    return (handle != NULLHANDLE && handle == expected) || Fail(ERR_BAD_HANDLE);
}

} // namespace

bool CheckAnchor(HAB hab) {
    return CheckHandle(hab, TheSession().anchor);
}

bool CheckDesktop(HWND desktop) {
    return CheckHandle(desktop, TheSession().desktop.handle);
}

Window* FindWindowOrDesktop(HWND hwnd) {
    Window& desktop = TheSession().desktop;
    return hwnd == HWND_DESKTOP && desktop.IsDesktop() ? &desktop : Windows().Find(hwnd);
}

void UseDisplay(Display* display) {
    chosenDisplay = display;
}

HAB CurrentAnchor() {
    return TheSession().anchor;
}

HWND DisplayWindowOf(HWND hwnd) {
    Window* window = Windows().Peek(hwnd);
    return window ? TopLevelOf(*window).handle : NULLHANDLE;
}

} // namespace platform

using namespace platform;

HAB WinInitialize(ULONG /*options*/) {
    Session& session = TheSession();
    if (session.display)
        return Fail(ERR_BAD_STATE);
    // Clears any older error, so that what is taken after opening the display belongs to this
    // start.
    TakeLastError();
    if (!chosenDisplay)
        session.ownDisplay = OpenX11Display();
    session.display = chosenDisplay ? chosenDisplay : session.ownDisplay.get();
    startFailure = TakeLastError();
    if (!session.display)
        return NULLHANDLE;

    session.desktop.handle = HWND_DESKTOP;
    session.desktop.place = session.display->Screen();
    session.anchor = NewHandle(HandleKind::Session);
    return session.anchor;
}

BOOL WinTerminate(HAB hab) {
    if (!CheckAnchor(hab))
        return false;
    CloseAllSpaces();
    DiscardAllWindows();
    // Comes last, as it also destroys a display that the session owns.
    TheSession() = {};
    return true;
}

HMQ WinCreateMsgQueue(HAB hab, LONG /*size*/) {
    Session& session = TheSession();
    // A null anchor stands for the current session, and still fails if none runs.
    if (!CheckAnchor(hab ? hab : session.anchor))
        return NULLHANDLE;
    if (session.queue)
        return Fail(ERR_BAD_STATE);
    session.queue = NewHandle(HandleKind::Queue);
    return session.queue;
}

// Posted messages are lost with the queue, but windows and timers stay. A running message loop
// ends at its next check.
BOOL WinDestroyMsgQueue(HMQ hmq) {
    Session& session = TheSession();
    if (!CheckHandle(hmq, session.queue))
        return false;
    session.queue = NULLHANDLE;
    session.posted.clear();
    return true;
}

// A start failure is reported once and takes precedence. The ordinary last error is taken as well,
// so it does not turn up on the following call.
ERRORID WinGetLastError(HAB /*hab*/) {
    const ERRORID last = TakeLastError();
    return startFailure ? std::exchange(startFailure, ERR_NONE) : last;
}

ULONG WinGetCurrentTime(HAB hab) {
    return CheckAnchor(hab) ? static_cast<ULONG>(TheSession().display->Now()) : 0;
}

BOOL WinRegisterClass(HAB hab, const char* name, PFNWP procedure, ULONG /*style*/,
                      ULONG wordBytes) {
    constexpr ULONG kMaxWordBytes = 0xFFFF;
    if (!CheckAnchor(hab))
        return false;
    if (!name || !procedure || wordBytes > kMaxWordBytes)
        return Fail(ERR_BAD_ARGUMENT);
    // Rounds the bytes up to whole pointers: with 8-byte pointers, 4 bytes give 1 word and 9 give
    // 2. Registering a name again replaces its class.
    TheSession().classes[name] = {procedure, (wordBytes + sizeof(void*) - 1) / sizeof(void*)};
    return true;
}
