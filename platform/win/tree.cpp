/*
 * Answers questions of geometry and visibility by walking the window tree along parents and
 * children. Children are stored from back to front, so painting goes forwards and hit testing
 * backwards. Places are relative to the parent; they are added up either to desktop coordinates or
 * to those of the surface that a top-level window shares with all the windows inside it.
 */
#include "platform/win/tree.h"

#include <algorithm>

#include "platform/win/frame.h"
#include "platform/win/session.h"

namespace platform {
namespace {

// A minimised window of the desktop is the display's to hide, and keeps its pixels.
bool ShowsItself(const Window& window) {
    return window.shown && (window.State() != SizeState::Minimized || window.IsTopLevel());
}

Box SurfaceBox(const Window& window) {
    const POINTL origin = SurfaceOrigin(window);
    return window.Bounds().Translated(origin.x, origin.y);
}

// Puts a parent before its children, which are thus painted over it. A hidden child leaves out its
// whole subtree.
void AppendShowing(Window& window, std::vector<Window*>& order) {
    order.push_back(&window);
    for (Window* child : window.children) {
        if (ShowsItself(*child))
            AppendShowing(*child, order);
    }
}

void SubtractSiblingsInFront(const Window& window, Region& region) {
    const std::vector<Window*>& siblings = window.parent->children;
    // Runs from the front down to the window itself. The loop has no other end, so the window must
    // be among its parent's children.
    for (auto sibling = siblings.rbegin(); *sibling != &window; ++sibling) {
        if (ShowsItself(**sibling))
            region.Subtract(Region(SurfaceBox(**sibling)));
    }
}

} // namespace

// A window counts as within itself, and null is within nothing.
bool IsWithin(const Window* window, const Window& outer) {
    while (window && window != &outer)
        window = window->parent;
    return window != nullptr;
}

Window& TopLevelOf(Window& window) {
    return window.IsTopLevel() ? window : TopLevelOf(*window.parent);
}

Window& RecipientOf(Window& window) {
    Window* client = window.frame ? Windows().Peek(window.frame->client) : nullptr;
    // The client must still be a child of this frame; one that was destroyed or moved elsewhere no
    // longer receives its messages.
    return client && client->parent == &window ? *client : window;
}

bool IsShowing(const Window& window) {
    return window.IsDesktop() || (ShowsItself(window) && IsShowing(*window.parent));
}

// Stricter than IsShowing, which still counts the contents of a minimised top-level window.
bool IsOnScreen(Window& window) {
    return IsShowing(window) && TopLevelOf(window).State() != SizeState::Minimized;
}

std::vector<Window*> PaintOrder(Window& window) {
    std::vector<Window*> order;
    if (IsShowing(window))
        AppendShowing(window, order);
    return order;
}

Window& WindowAt(Window& window, POINTL point) {
    const auto isHit = [=](const Window* child) {
        return ShowsItself(*child) && SurfaceBox(*child).Contains(point.x, point.y);
    };
    // Searches from the front, so the topmost child wins. The point stays the same on the way
    // down, because all boxes are in the coordinates of one surface.
    const auto child = std::find_if(window.children.rbegin(), window.children.rend(), isHit);
    return child == window.children.rend() ? window : WindowAt(**child, point);
}

POINTL DesktopOrigin(const Window& window) {
    const POINTL parent = window.parent ? DesktopOrigin(*window.parent) : POINTL{};
    return {parent.x + window.place.left, parent.y + window.place.bottom};
}

POINTL SurfaceOrigin(const Window& window) {
    if (window.IsTopLevel()) {
        const Box inside = Inside(window);
        // The surface holds just the inside of the window. If that begins at (4, 4) the origin is
        // (-4, -4), and a child placed at (4, 4) lands at (0, 0).
        return {-inside.left, -inside.bottom};
    }
    const POINTL parent = SurfaceOrigin(*window.parent);
    return {parent.x + window.place.left, parent.y + window.place.bottom};
}

Region VisibleRegion(const Window& window) {
    if (!ShowsItself(window))
        return {};
    if (window.IsTopLevel())
        return Region(window.backing->surface.Bounds());
    // Clips to each ancestor in turn, and a hidden one makes the result empty. A window's own
    // children are not cut out.
    Region region = VisibleRegion(*window.parent);
    region.Intersect(Region(SurfaceBox(window)));
    // Without this style a window can draw over siblings in front of it; closing a paint space
    // makes such windows invalid there.
    if (window.style & WS_CLIPSIBLINGS)
        SubtractSiblingsInFront(window, region);
    return region;
}

} // namespace platform
