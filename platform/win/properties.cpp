// The calls on a window's words, text and process.

#include <unistd.h>

#include "platform/win/painting.h"
#include "platform/win/session.h"
#include "platform/win/settle.h"

using namespace platform;

namespace {

// The index counts whole pointers, from 0 to one less than the number of words. ERR_BAD_ARGUMENT
// is set only if the window exists, so a bad handle is not reported as a bad index.
void** FindWord(HWND hwnd, LONG index) {
    Window* window = Windows().Find(hwnd);
    if (window && index >= 0 && index < std::ssize(window->words))
        return &window->words[index];
    if (window)
        Fail(ERR_BAD_ARGUMENT);
    return nullptr;
}

} // namespace

BOOL WinSetWindowPtr(HWND hwnd, LONG index, void* value) {
    void** word = FindWord(hwnd, index);
    if (word)
        *word = value;
    return word != nullptr;
}

void* WinQueryWindowPtr(HWND hwnd, LONG index) {
    void** word = FindWord(hwnd, index);
    return word ? *word : nullptr;
}

BOOL WinQueryWindowProcess(HWND hwnd, PID* process, TID* thread) {
    if (!Windows().Find(hwnd))
        return false;
    if (process)
        *process = getpid();
    if (thread)
        *thread = gettid();
    return true;
}

BOOL WinSetWindowText(HWND hwnd, const char* text) {
    Window* window = Windows().Find(hwnd);
    if (!window)
        return false;
    window->text = text ? text : "";
    // The title of a top-level window reaches the display through Settle, but a frame inside
    // another window has to be painted again.
    if (window->frame && !window->IsTopLevel())
        InvalidateWindow(*window);
    return Settle();
}

LONG WinQueryWindowTextLength(HWND hwnd) {
    const Window* window = Windows().Find(hwnd);
    return window ? static_cast<LONG>(window->text.size()) : 0;
}

// The size includes the terminating zero: with size 6, "Calendar" gives "Calen" and the result 5.
// A bad window handle leaves an empty string in the buffer.
LONG WinQueryWindowText(HWND hwnd, LONG size, char* buffer) {
    if (!buffer || size <= 0)
        return Fail(ERR_BAD_ARGUMENT);
    const Window* window = Windows().Find(hwnd);
    const std::size_t length = window ? window->text.copy(buffer, size - 1) : 0;
    buffer[length] = '\0';
    return static_cast<LONG>(length);
}
