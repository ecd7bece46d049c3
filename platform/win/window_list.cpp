/*
 * Keeps a table of titles, each tied to one window, and serves the calls that add, find and remove
 * them. The window holds the handle of its entry and the entry holds a pointer to the window, so
 * the two have to be set and cleared together. An add or removal that succeeds ends with Settle().
 */
#include "platform/win/window_list.h"

#include <cstring>

#include "platform/win/session.h"
#include "platform/win/settle.h"

namespace platform {
namespace {

struct ListEntry {
    Window* window;
    std::string title;
    bool visible;
};

auto& Entries() {
    return Lasting<HandleTable<ListEntry, HandleKind::ListEntry>>();
}

} // namespace

const std::string* ListedTitle(const Window& window) {
    const ListEntry* entry = Entries().Peek(window.listEntry);
    return entry && entry->visible ? &entry->title : nullptr;
}

void RemoveListEntry(Window& window) {
    if (window.listEntry)
        Entries().Remove(std::exchange(window.listEntry, NULLHANDLE));
}

} // namespace platform

using namespace platform;

HSWITCH WinAddSwitchEntry(const SWCNTRL* entry) {
    if (!entry)
        return Fail(ERR_BAD_ARGUMENT);
    Window* window = Windows().Find(entry->hwnd);
    if (!window)
        return NULLHANDLE;
    RemoveListEntry(*window);
    // The title may fill the whole array with no zero at its end, so the array's size bounds the
    // search.
    const std::string title(entry->szSwtitle, strnlen(entry->szSwtitle, sizeof entry->szSwtitle));
    const bool visible = entry->uchVisibility == SWL_VISIBLE;
    const HSWITCH handle =
        Entries().Add(std::make_unique<ListEntry>(ListEntry{window, title, visible}));
    window->listEntry = handle;
    Settle();
    return handle;
}

HSWITCH WinQuerySwitchHandle(HWND hwnd, PID /*process*/) {
    const Window* window = Windows().Find(hwnd);
    if (!window)
        return NULLHANDLE;
    const Window& parent = *window->parent;
    const bool client = parent.frame && parent.frame->client == hwnd;
    // A client with no entry of its own answers with its frame's; one that has an entry answers
    // with that.
    return client && !window->listEntry ? parent.listEntry : window->listEntry;
}

ULONG WinRemoveSwitchEntry(HSWITCH entry) {
    const ListEntry* found = Entries().Find(entry);
    if (!found)
        return ERR_BAD_HANDLE;
    RemoveListEntry(*found->window);
    Settle();
    return ERR_NONE;
}
