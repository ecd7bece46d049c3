#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/handle_table.h"
#include "platform/base/lasting.h"
#include "platform/display/display.h"
#include "platform/win/input.h"
#include "platform/win/timers.h"
#include "platform/win/window.h"

namespace platform {

struct WindowClass {
    PFNWP procedure;
    std::size_t wordCount;
};

/// All that lasts from WinInitialize to WinTerminate.
struct Session {
    HAB anchor = NULLHANDLE;
    HMQ queue = NULLHANDLE;
    Display* display = nullptr; ///< null while no session runs
    std::unique_ptr<Display> ownDisplay;

    std::map<std::string, WindowClass> classes;
    Window desktop;
    HWND focus = NULLHANDLE;

    std::deque<QMSG> posted;
    std::deque<QMSG> notices; ///< see Notify
    QMSG lastRead{};
    Timers timers;
    Input input;
};

inline Session& TheSession() {
    return Lasting<Session>();
}

/// The table outlasts sessions, so that a handle from an earlier one stays stale.
inline auto& Windows() {
    return Lasting<HandleTable<Window, HandleKind::Window>>();
}

/// Each fails with ERR_BAD_HANDLE unless a session runs and the handle is the one named.
bool CheckAnchor(HAB hab);
bool CheckDesktop(HWND desktop);

/// Like Windows().Find, but also knows HWND_DESKTOP.
Window* FindWindowOrDesktop(HWND hwnd);

} // namespace platform
