// The message loop and the calls that deliver messages.

#include <algorithm>

#include "platform/win/events.h"
#include "platform/win/painting.h"
#include "platform/win/programs.h"
#include "platform/win/session.h"
#include "platform/win/settle.h"

using namespace platform;

namespace {

bool CheckQueue() {
    return TheSession().queue || Fail(ERR_BAD_STATE);
}

// Sleeps until the nearer of the next timer and the next program check. With a timer due in 1000
// ms and a program that has no descriptor the limit is 250 ms; with neither there is no timeout.
bool Sleep(Session& session) {
    const std::vector<int> programs = ProgramDescriptors();
    std::optional<Milliseconds> timeout = session.timers.TimeToNext(session.display->Now());
    if (const std::optional<Milliseconds> limit = ProgramCheckInterval())
        timeout = std::min(timeout.value_or(*limit), *limit);
    return session.display->Wait(programs, timeout);
}

// What is done when neither a posted message nor an event waits. False ends the loop.
bool RunIdleStep(Session& session) {
    const bool painted = PaintTree(session.desktop);
    // Painting runs procedures, which may have destroyed the queue. Returning true lets the loop's
    // own check find that and set the error.
    if (!session.queue)
        return true;
    PostProgramEnds();
    if (const auto timer = session.timers.TakeDue(session.display->Now()))
        session.posted.push_back(MakeMessage(timer->window, WM_TIMER, timer->id));
    // Sleeps only if this step produced no work, as a posted message would otherwise wait until
    // something else wakes the loop.
    return painted || !session.posted.empty() || Sleep(session);
}

// Every step may run procedures, which may even end the session.
std::optional<QMSG> NextMessage(Session& session) {
    while (CheckQueue()) {
        std::optional<QMSG> message;
        // The order of the branches is the priority: leftover notices, posted messages, display
        // events, then painting and timers.
        if (!session.notices.empty()) {
            Settle(); // A procedure threw before they were sent.
        } else if (!session.posted.empty()) {
            message = session.posted.front();
            session.posted.pop_front();
        } else if (const std::optional<Event> event = session.display->NextEvent()) {
            message = HandleEvent(*event);
        } else if (session.display->IsLost()) {
            Fail(ERR_DISPLAY_LOST);
            break;
        } else if (!RunIdleStep(session)) {
            break;
        }
        // Messages to windows destroyed in the meantime are dropped. WM_QUIT passes regardless,
        // since the window it was posted to may be gone by now.
        if (message && (message->msg == WM_QUIT || Windows().Peek(message->hwnd)))
            return message;
    }
    return std::nullopt;
}

} // namespace

// Filters are refused rather than ignored. False means either WM_QUIT or a failure; on a failure
// in the loop the caller's message is cleared, while WM_QUIT is delivered in it.
BOOL WinGetMsg(HAB hab, QMSG* qmsg, HWND filter, ULONG first, ULONG last) {
    if (!CheckAnchor(hab))
        return false;
    if (!qmsg || filter || first || last)
        return Fail(ERR_BAD_ARGUMENT);
    const std::optional<QMSG> message = NextMessage(TheSession());
    *qmsg = message.value_or(QMSG{});
    if (message)
        TheSession().lastRead = *message;
    return message && message->msg != WM_QUIT;
}

MRESULT WinDispatchMsg(HAB hab, const QMSG* qmsg) {
    if (!CheckAnchor(hab))
        return 0;
    return qmsg ? WinSendMsg(qmsg->hwnd, qmsg->msg, qmsg->mp1, qmsg->mp2) : Fail(ERR_BAD_ARGUMENT);
}

BOOL WinPostMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (!Windows().Find(hwnd) || !CheckQueue())
        return false;
    TheSession().posted.push_back(MakeMessage(hwnd, msg, mp1, mp2));
    return true;
}

// Runs the procedure at once, past the queue. Unlike Send, it looks the window up with Find.
MRESULT WinSendMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    return Windows().Find(hwnd) ? Send(hwnd, msg, mp1, mp2) : 0;
}

// Closing posts WM_QUIT, so messages already in the queue are delivered first. An unhandled
// character goes to the owner, whose procedure may pass it on in the same way, until a frame stops
// it.
MRESULT WinDefWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    const Window* window = Windows().Peek(hwnd);
    if (window && msg == WM_CLOSE)
        WinPostMsg(hwnd, WM_QUIT, 0, 0);
    if (window && msg == WM_CHAR && !window->frame)
        return Send(window->owner, msg, mp1, mp2);
    return 0;
}

ULONG WinQueryMsgTime(HAB hab) {
    return CheckAnchor(hab) ? TheSession().lastRead.time : 0;
}

BOOL WinQueryMsgPos(HAB hab, POINTL* point) {
    if (!point)
        return Fail(ERR_BAD_ARGUMENT);
    *point = TheSession().lastRead.ptl;
    return CheckAnchor(hab);
}
