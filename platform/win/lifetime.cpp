/*
 * Makes windows and does away with them. Creation checks the parent and the class, builds the
 * window, links it into the tree and then settles, which is when a procedure may react, even by
 * destroying the window. Destruction sends WM_DESTROY from the top down but frees from the leaves
 * up. Discard is the part that sends no WM_DESTROY; a failed creation and the end of a session use
 * it alone.
 */
#include "platform/win/lifetime.h"

#include "platform/win/frame.h"
#include "platform/win/placement.h"
#include "platform/win/session.h"
#include "platform/win/settle.h"
#include "platform/win/spaces.h"
#include "platform/win/stacking.h"
#include "platform/win/window_list.h"

namespace platform {
namespace {

// A null name ends like an unknown one, with ERR_NOT_FOUND.
const WindowClass* FindClass(const char* name) {
    const auto& classes = TheSession().classes;
    const auto found = name ? classes.find(name) : classes.end();
    if (found != classes.end())
        return &found->second;
    Fail(ERR_NOT_FOUND);
    return nullptr;
}

// A window whose destruction has begun takes no new children, since Destroy is busy emptying its
// list of them.
Window* FindParent(HWND hwnd) {
    Window* parent = FindWindowOrDesktop(hwnd);
    if (!parent || !parent->dying)
        return parent;
    Fail(ERR_BAD_STATE);
    return nullptr;
}

Window* NewWindow(Window& parent, const WindowClass& type, ULONG style, const char* text,
                  const Box& place) {
    const HWND handle = Windows().Add(std::make_unique<Window>());
    Window* window = Windows().Peek(handle);
    // Nothing has touched the parent yet, so there is nothing to undo here.
    if (!window)
        return nullptr;
    window->handle = handle;
    window->procedure = type.procedure;
    window->words.resize(type.wordCount);
    window->style = style;
    window->text = text ? text : "";
    window->place = place;
    // Comes ahead of Link, which may itself notify of a new size if the display's limit cuts a
    // top-level window down.
    Notify(*window, WM_CREATE);
    Link(*window, parent);
    return window;
}

void Discard(Window& window) {
    // Each call unlinks the child from this list, which is what ends the loop.
    while (!window.children.empty())
        Discard(*window.children.back());
    RemoveListEntry(window);
    TheSession().timers.StopAll(window.handle);
    Unlink(window);
    // Must stay last of the steps that use the window: the list was given ownership of it, so the
    // reference may dangle from here on.
    Windows().Remove(window.handle);
    RefreshSpaces();
}

// The window's handle, unless a procedure destroys the window as it hears of it.
HWND Announce(HWND hwnd) {
    try {
        Settle();
    } catch (...) {
        // The caller will never have the handle to destroy it by.
        if (Window* window = Windows().Peek(hwnd))
            Discard(*window);
        throw;
    }
    return Windows().Find(hwnd) ? hwnd : NULLHANDLE;
}

// A procedure may destroy any of these windows meanwhile. That call then finishes the work.
void Destroy(HWND hwnd) {
    // The exchange lets only the first call send WM_DESTROY, even if the procedure calls
    // WinDestroyWindow on the same window again.
    if (!std::exchange(Windows().Peek(hwnd)->dying, true))
        Send(hwnd, WM_DESTROY);
    // Looks the window up anew each time round, as any message sent may have removed it. For a
    // frame with a client, the order is: WM_DESTROY to the frame, WM_DESTROY to the client, client
    // discarded, frame discarded.
    while (Window* window = Windows().Peek(hwnd)) {
        if (window->children.empty())
            Discard(*window);
        else
            Destroy(window->children.back()->handle);
    }
}

} // namespace

void DiscardAllWindows() {
    // A reference and not a copy, so that it shrinks as Discard unlinks each window.
    const std::vector<Window*>& windows = TheSession().desktop.children;
    while (!windows.empty())
        Discard(*windows.back());
}

} // namespace platform

using namespace platform;

HWND WinCreateWindow(HWND parent, const char* className, const char* text, ULONG style, LONG x,
                     LONG y, LONG cx, LONG cy, HWND owner, HWND behind, ULONG /*id*/,
                     const void* /*controlData*/, const void* /*presParams*/) {
    Window* outer = FindParent(parent);
    const WindowClass* type = outer ? FindClass(className) : nullptr;
    if (!type || (owner && !FindWindowOrDesktop(owner)))
        return NULLHANDLE;
    // Resolved before the window is made, so that a bad `behind` leaves nothing to take back.
    const HWND sibling = ResolveBehind(*outer, behind);
    Window* window =
        sibling ? NewWindow(*outer, *type, style, text, MakePlace(x, y, cx, cy)) : nullptr;
    if (!window)
        return NULLHANDLE;
    window->owner = owner;
    Restack(*window, sibling);
    return Announce(window->handle);
}

HWND WinCreateStdWindow(HWND parent, ULONG frameStyle, const ULONG* frameFlags,
                        const char* clientClass, const char* title, ULONG clientStyle,
                        HMODULE /*resources*/, ULONG /*id*/, HWND* client) {
    if (!frameFlags || !client)
        return Fail(ERR_BAD_ARGUMENT);
    *client = NULLHANDLE;
    Window* outer = FindParent(parent);
    const WindowClass* type = outer ? FindClass(clientClass) : nullptr;
    // The frame starts with an empty place and no window words; the caller sizes it later.
    Window* frame = type ? NewWindow(*outer, {FrameProcedure, 0}, frameStyle, title, {}) : nullptr;
    if (!frame)
        return NULLHANDLE;
    frame->frame = Frame{};
    frame->frame->flags = *frameFlags;
    Window* inner = NewWindow(*frame, *type, clientStyle, nullptr, Inside(*frame));
    if (!inner) {
        // No procedure is left with half a window: the frame goes without a WM_DESTROY.
        Discard(*frame);
        return NULLHANDLE;
    }
    // Set directly and not through a call, so the client gets no WM_SHOW for it.
    inner->shown = true;
    *client = frame->frame->client = inner->handle;
    return Announce(frame->handle);
}

BOOL WinDestroyWindow(HWND hwnd) {
    if (!Windows().Find(hwnd))
        return false;
    Destroy(hwnd);
    return Settle();
}
