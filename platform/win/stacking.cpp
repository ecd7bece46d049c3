/*
 * Keeps the z-order of siblings, which is the order of the parent's children from back to front. A
 * place is named by the sibling just in front of it, or by HWND_TOP or HWND_BOTTOM. Restack first
 * adjusts the wanted place to the owners, then moves the window and brings along the windows that
 * must cover it. Move changes the tree, records the wanted place and tells the display about shown
 * top-level windows.
 */
#include "platform/win/stacking.h"

#include <algorithm>

#include "platform/win/painting.h"
#include "platform/win/session.h"
#include "platform/win/tree.h"

namespace platform {
namespace {

using Order = std::vector<Window*>;

// The siblings in front of the window, and those behind it. Both run from the back to the front.
Order InFront(const Window& window) {
    // Gives a copy, so callers can move windows while they iterate. The window must be among its
    // parent's children.
    const Order& order = window.parent->children;
    return {std::ranges::find(order, &window) + 1, order.end()};
}

Order Behind(const Window& window) {
    const Order& order = window.parent->children;
    return {order.begin(), std::ranges::find(order, &window)};
}

// Climbs the chain of owners until one lies within the sibling. A dialog owned by a button in a
// frame must therefore cover that frame, and so must a window owned by the dialog. Windows that
// are not top-level have no such duty.
bool MustCover(const Window& window, const Window& sibling) {
    const Window* owner = window.IsTopLevel() ? Windows().Peek(window.owner) : nullptr;
    while (owner && !IsWithin(owner, sibling))
        owner = Windows().Peek(owner->owner);
    return owner != nullptr;
}

// `behind`, or the nearest place to it that is in front of the window's owners.
HWND Permitted(const Window& window, HWND behind) {
    // Tells whether the walk has reached the wanted place; owners from there on would end up in
    // front. With O, P from back to front and a window owned by O, asking for a place behind O
    // gives P, which puts the window between the two.
    bool passed = behind == HWND_BOTTOM;
    for (const Window* sibling : window.parent->children) {
        passed = passed || sibling->handle == behind;
        if (passed && sibling != &window && MustCover(window, *sibling))
            behind = SiblingInFront(*sibling);
    }
    return behind;
}

HWND ShownInFront(const Window& window) {
    const Order inFront = InFront(window);
    const auto shown = std::ranges::find_if(inFront, &Window::shown);
    return shown == inFront.end() ? HWND_TOP : (*shown)->handle;
}

// The bottom is also behind the windows of other programs.
void TellDisplay(const Window& window) {
    const HWND behind = window.behind == HWND_BOTTOM ? HWND_BOTTOM : ShownInFront(window);
    TheSession().display->Restack(window.handle, behind);
}

void Move(Window& window, HWND behind) {
    // Permitted gives the window's own handle if it already stands just in front of its owner. It
    // then stays where it is.
    if (behind == window.handle)
        return;
    Order order = window.parent->children;
    std::erase(order, &window);
    // The window was erased first, so the search runs over the others. HWND_TOP matches no sibling
    // and gives the end, which is the front.
    order.insert(behind == HWND_BOTTOM ? order.begin()
                                       : std::ranges::find(order, behind, &Window::handle),
                 &window);
    if (order != window.parent->children)
        Rearrange(window, [&] { window.parent->children = order; });
    // Recorded even if the order is unchanged, because TellDisplay and StackShown go by the wanted
    // place.
    window.behind = behind;
    if (window.IsTopLevel() && window.shown)
        TellDisplay(window);
}

} // namespace

void Restack(Window& window, HWND behind) {
    behind = Permitted(window, behind);
    Move(window, behind);
    // Going from back to front keeps the order of the owned windows, as each is put in front of
    // the one moved before it.
    for (Window* sibling : Behind(window)) {
        if (MustCover(*sibling, window))
            Move(*sibling, behind);
    }
}

void StackOverOwner(Window& window) {
    if (const HWND behind = SiblingInFront(window); Permitted(window, behind) != behind)
        Restack(window, behind);
}

void StackShown(Window& window) {
    // A window wanted on top that has shown siblings in front of it is left where showing has put
    // it.
    if (window.behind != HWND_TOP || ShownInFront(window) == HWND_TOP)
        TellDisplay(window);
    if (window.behind != HWND_TOP)
        return;
    for (Window* sibling : InFront(window)) {
        if (MustCover(*sibling, window))
            Move(*sibling, HWND_TOP);
    }
}

HWND SiblingInFront(const Window& window) {
    const Order inFront = InFront(window);
    return inFront.empty() ? HWND_TOP : inFront.front()->handle;
}

HWND ResolveBehind(const Window& parent, HWND behind) {
    if (behind == HWND_TOP || behind == HWND_BOTTOM)
        return behind;
    const Window* window = Windows().Find(behind);
    if (!window)
        return NULLHANDLE;
    // Climbs to the ancestor that is a child of `parent`, so a button inside a frame stands for
    // the frame. Without such an ancestor the call fails.
    while (window && window->parent != &parent)
        window = window->parent;
    return window ? window->handle : Fail(ERR_BAD_ARGUMENT);
}

} // namespace platform
