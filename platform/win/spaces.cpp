/*
 * Connects open presentation spaces to the windows they draw on. Each space shares a viewport with
 * the drawing layer, and Follow sets its surface, origin and visible region from the window tree.
 * Drawing leaves damage in the viewport, which is moved to the top-level window's backing when
 * spaces are refreshed or closed. Settle refreshes them after changes to the tree.
 */
#include "platform/win/spaces.h"

#include <algorithm>

#include "platform/gpi/viewport.h"
#include "platform/win/painting.h"
#include "platform/win/session.h"
#include "platform/win/tree.h"

namespace platform {
namespace {

struct WindowSpace {
    HPS handle;
    HWND window;
    // Remembered from the last Follow, since the window may have moved elsewhere or be gone when
    // the damage is collected.
    HWND topLevel; // whose surface the viewport is on
    // Having a value marks a space for painting, even if the region is empty.
    std::optional<Region> invalid;
    std::shared_ptr<Viewport> viewport;
};

std::vector<WindowSpace>& Spaces() {
    return Lasting<std::vector<WindowSpace>>();
}

void CollectDamage(WindowSpace& space) {
    // Emptied as it is read, so that no damage is added twice.
    const Box damage = std::exchange(space.viewport->damage, {});
    const Window* topLevel = Windows().Peek(space.topLevel);
    if (topLevel && topLevel->backing)
        topLevel->backing->damage.Add(Region(damage));
}

void Follow(WindowSpace& space) {
    Viewport& viewport = *space.viewport;
    ++viewport.revision;
    // Cleared first, so that a space whose window is gone stays open but has no surface and
    // nothing visible.
    viewport.surface = nullptr;
    viewport.visible = {};
    Window* window = Windows().Peek(space.window);
    if (!window)
        return;
    const Window& topLevel = TopLevelOf(*window);
    space.topLevel = topLevel.handle;
    viewport.surface = &topLevel.backing->surface;
    viewport.origin = SurfaceOrigin(*window);
    viewport.visible = VisibleRegion(*window);
    if (space.invalid)
        viewport.visible.Intersect(*space.invalid);
}

bool CloseSpace(HPS hps, bool forPainting) {
    const auto space = std::ranges::find(Spaces(), hps, &WindowSpace::handle);
    // Closing a space by the call for the other kind fails as a bad handle and leaves it open.
    if (space == Spaces().end() || space->invalid.has_value() != forPainting)
        return Fail(ERR_BAD_HANDLE);
    CloseViewportSpace(hps);
    CollectDamage(*space);
    // Uses the visible region that painting was confined to, so it has to come before the space is
    // erased.
    if (Window* window = Windows().Peek(space->window); window && forPainting)
        InvalidateInFront(*window, space->viewport->visible);
    Spaces().erase(space);
    return true;
}

} // namespace

HPS OpenSpace(HWND hwnd, std::optional<Region> invalid) {
    WindowSpace space{NULLHANDLE, hwnd, NULLHANDLE, std::move(invalid),
                      std::make_shared<Viewport>()};
    // The viewport is filled in before the drawing layer gets it.
    Follow(space);
    const HPS handle = space.handle = OpenViewportSpace(space.viewport);
    if (handle)
        Spaces().push_back(std::move(space));
    return handle;
}

bool ClosePlainSpace(HPS hps) {
    return CloseSpace(hps, false);
}

bool ClosePaintSpace(HPS hps) {
    return CloseSpace(hps, true);
}

void CloseAllSpaces() {
    // The list is emptied first. Damage is not collected, as the windows are discarded next.
    for (const WindowSpace& space : std::exchange(Spaces(), {}))
        CloseViewportSpace(space.handle);
}

bool IsPaintSpaceOpen() {
    return std::ranges::any_of(Spaces(),
                               [](const WindowSpace& space) { return space.invalid.has_value(); });
}

void RefreshSpaces() {
    for (WindowSpace& space : Spaces()) {
        // Must come before Follow, which may change the top-level window that the damage belongs
        // to.
        CollectDamage(space);
        Follow(space);
    }
}

} // namespace platform
