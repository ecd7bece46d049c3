/*
 * Ends each change to the window tree by bringing the outside world in line with it. Notify queues
 * messages while the tree is being changed; Settle refreshes the spaces, describes the desktop's
 * children to the display and commits, and then sends what was queued. Procedures thus run when
 * the tree is complete again, and may themselves make changes that settle.
 */
#include "platform/win/settle.h"

#include "platform/win/characters.h"
#include "platform/win/focus.h"
#include "platform/win/frame.h"
#include "platform/win/session.h"
#include "platform/win/spaces.h"
#include "platform/win/tree.h"
#include "platform/win/window_list.h"

namespace platform {
namespace {

TopLevel Describe(const Window& window) {
    Window* owner = Windows().Peek(window.owner);
    // An owner inside the window's own tree is left out, as the window would otherwise be given to
    // the display as its own owner.
    const bool ownedFromOutside = owner && !IsWithin(owner, window);
    const std::string* listed = ListedTitle(window);
    const bool maximized = window.frame && window.frame->maximized;
    return {.area = AreaWithin(window, window.place),
            .shown = window.shown,
            .active = HoldsFocus(window),
            .state = window.State(),
            .restored = maximized ? std::optional(AreaWithin(window, window.frame->restored))
                                  : std::nullopt,
            .decorations = DecorationsOf(window),
            .owner = ownedFromOutside ? TopLevelOf(*owner).handle : NULLHANDLE,
            .title = ToUnicode(window.text),
            .taskbarTitle = listed ? std::optional(ToUnicode(*listed)) : std::nullopt};
}

} // namespace

void Notify(Window& window, ULONG msg, MPARAM mp1, MPARAM mp2) {
    const Window& recipient = RecipientOf(window);
    // Stores the handle and not the window, which may be destroyed before the notice is sent.
    if (!recipient.dying)
        TheSession().notices.push_back({recipient.handle, msg, mp1, mp2, 0, {}});
}

bool Settle() {
    Session& session = TheSession();
    RefreshSpaces();
    for (const Window* window : session.desktop.children)
        session.display->Update(window->handle, Describe(*window));
    session.display->Commit();
    session.input.CheckCapture();
    while (!session.notices.empty()) {
        const QMSG notice = session.notices.front();
        // Removed before sending, because the procedure may call Settle again, which goes on with
        // the rest of the queue. If the procedure throws, this notice is not repeated.
        session.notices.pop_front();
        Send(notice.hwnd, notice.msg, notice.mp1, notice.mp2);
    }
    return true;
}

MRESULT Send(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    const Window* window = Windows().Peek(hwnd);
    return window ? window->procedure(hwnd, msg, mp1, mp2) : 0;
}

} // namespace platform
