/*
 * Carries each area from invalid to painted to presented. Invalidation adds to a window's
 * `invalid`; painting moves that into `painting` while the procedure draws; and a top-level
 * window's damage goes to the display only where none of its windows has either left. All these
 * regions are in the coordinates of the top-level window's surface. Procedures run in the middle
 * of this, so windows are kept by handle and looked up again.
 */
#include "platform/win/painting.h"

#include <algorithm>

#include "platform/base/finally.h"
#include "platform/win/session.h"
#include "platform/win/settle.h"
#include "platform/win/spaces.h"
#include "platform/win/tree.h"

namespace platform {
namespace {

// RecipientOf gives the window itself when it has no client, so this holds only for a child that
// its parent has as client.
bool IsClient(Window& window) {
    return &RecipientOf(*window.parent) == &window;
}

// Makes the window valid, and adds what was invalid to the area that it is painting.
void TakeInvalid(Window& window) {
    window.painting.Add(std::exchange(window.invalid, {}));
    // What was invalidated earlier may since have been covered or moved out of sight.
    window.painting.Intersect(VisibleRegion(window));
}

void SendErase(const Window& client) {
    const HPS hps = OpenSpace(client.handle, client.painting);
    // Closes the space even if the procedure throws.
    const Finally close([hps] { ClosePaintSpace(hps); });
    Send(client.handle, WM_ERASEBACKGROUND, hps);
}

// Sends the erase message, if due, and then WM_PAINT. The handle is copied first because either
// message may destroy the window.
void Paint(Window& window) {
    const HWND hwnd = window.handle;
    TakeInvalid(window);
    if (window.painting.IsEmpty())
        return;
    // A procedure that never calls WinBeginPaint leaves its area in `painting`. Clearing it here
    // counts the area as painted, or it would hold back presentation for good.
    const Finally finish([hwnd] {
        if (Window* painted = Windows().Peek(hwnd))
            painted->painting = {};
    });
    if (IsClient(window))
        SendErase(window);
    Send(hwnd, WM_PAINT);
}

// Presents the damage that no window still has to paint. If 100 by 100 is damaged and a child has
// a 20 by 20 corner invalid, the rest is presented and the corner stays in the damage for a later
// call.
void PresentFinished(Window& topLevel) {
    Backing& backing = *topLevel.backing;
    backing.damage.Intersect(VisibleRegion(topLevel));
    Region finished = backing.damage;
    for (const Window* window : PaintOrder(topLevel)) {
        finished.Subtract(window->invalid);
        finished.Subtract(window->painting);
    }
    for (int i = 0; i < finished.BoxCount(); ++i)
        TheSession().display->Present(topLevel.handle, backing.surface, finished.BoxAt(i));
    backing.damage.Subtract(finished);
}

void PresentAll() {
    RefreshSpaces();
    for (Window* topLevel : TheSession().desktop.children)
        PresentFinished(*topLevel);
}

// Converts from the surface to the window: with an origin at x = 10, an area from 30 to 50 becomes
// 20 to 40.
RECTL BoundsIn(const Window& window, const Region& area) {
    if (area.IsEmpty())
        return {};
    const POINTL origin = SurfaceOrigin(window);
    const Box box = area.Bounds().Translated(-origin.x, -origin.y);
    return {box.left, box.bottom, box.right, box.top};
}

} // namespace

void InvalidateWindow(Window& window) {
    const Region area = VisibleRegion(window);
    window.invalid.Add(area);
    InvalidateInFront(window, area);
}

void InvalidateBeneath(Window& window) {
    // A top-level window has a surface of its own, so its leaving uncovers nothing there.
    if (window.IsTopLevel())
        return;
    const Region area = VisibleRegion(window);
    for (Window* each : PaintOrder(TopLevelOf(window)))
        each->invalid.Add(area);
}

void InvalidateInFront(Window& window, const Region& area) {
    bool inFront = false;
    for (Window* each : PaintOrder(TopLevelOf(window))) {
        if (inFront)
            each->invalid.Add(area);
        // Comes after the test, so that the window itself is left out.
        inFront = inFront || each == &window;
    }
}

bool PaintTree(Window& root) {
    // Handles are gathered first, as a procedure may change the tree. A window created meanwhile
    // waits for the next call, and so does one that is invalidated after its turn.
    std::vector<HWND> order;
    for (const Window* window : PaintOrder(root))
        order.push_back(window->handle);
    bool painted = false;
    for (const HWND hwnd : order) {
        if (Window* window = Windows().Peek(hwnd); window && !window->invalid.IsEmpty()) {
            Paint(*window);
            painted = true;
        }
    }
    PresentAll();
    return painted;
}

} // namespace platform

using namespace platform;

HPS WinBeginPaint(HWND hwnd, HPS hps, RECTL* bounds) {
    // Emptied first, so that the failing returns leave an empty rectangle.
    if (bounds)
        *bounds = {};
    Window* window = Windows().Find(hwnd);
    if (!window)
        return NULLHANDLE;
    if (hps)
        return Fail(ERR_BAD_ARGUMENT);
    TakeInvalid(*window);
    if (bounds)
        *bounds = BoundsIn(*window, window->painting);
    // The space takes over the area, so a second call finds nothing unless more has become
    // invalid.
    return OpenSpace(hwnd, std::exchange(window->painting, {}));
}

BOOL WinEndPaint(HPS hps) {
    return ClosePaintSpace(hps);
}

HPS WinGetPS(HWND hwnd) {
    return FindWindowOrDesktop(hwnd) ? OpenSpace(hwnd) : NULLHANDLE;
}

HPS WinGetScreenPS(HWND desktop) {
    return desktop == HWND_DESKTOP ? OpenSpace(NULLHANDLE) : Fail(ERR_BAD_HANDLE);
}

BOOL WinReleasePS(HPS hps) {
    if (!ClosePlainSpace(hps))
        return false;
    // While a paint space is open, the pixels stay in the damage until a later PresentAll.
    if (!IsPaintSpaceOpen())
        PresentAll();
    return true;
}

BOOL WinInvalidateWindow(HWND hwnd) {
    Window* window = Windows().Find(hwnd);
    if (window)
        InvalidateWindow(*window);
    return window != nullptr;
}

// The answer tells whether the window exists, not whether anything was painted.
BOOL WinUpdateWindow(HWND hwnd) {
    Window* window = FindWindowOrDesktop(hwnd);
    if (window)
        PaintTree(*window);
    return window != nullptr;
}
