/*
 * Takes each report of the display to the code that acts on it. Pointer and key events go to the
 * session's input, which may give a message, and a request to close becomes WM_CLOSE. The
 * remaining window events change a top-level window's state through an Apply overload, then
 * settle, and give no message.
 */
#include "platform/win/events.h"

#include "platform/win/focus.h"
#include "platform/win/frame.h"
#include "platform/win/placement.h"
#include "platform/win/session.h"
#include "platform/win/settle.h"
#include "platform/win/tree.h"

namespace platform {
namespace {

void Apply(Window& window, const FocusEvent& event) {
    if (!event.gained) {
        // Keys still held are marked as up before the focus goes, so none stays down while another
        // program has the keyboard.
        TheSession().input.ReleaseKeys();
        DropFocus(window);
    } else if (!HoldsFocus(window) && window.shown) {
        Activate(window);
    }
}

void Apply(Window& window, const PlaceEvent& event) {
    // The event tells the area inside the decorations, while a window's place includes them.
    const Box place = PlaceAround(window, event.area);
    SetPlace(window, MakePlace(place.left, place.bottom, place.Width(), place.Height()));
}

void Apply(Window& window, const SizeStateEvent& event) {
    if (window.frame)
        RecordSizeState(window, event.state);
}

void Apply(Window& window, const OffScreenEvent& /*event*/) {
    TheSession().input.ReleaseCaptureWithin(window);
}

void Apply(Window& window, const ExposeEvent& event) {
    window.backing->damage.Add(Region(event.area));
}

struct Handler {
    std::optional<QMSG> operator()(const PointerEvent& event) const {
        return TheSession().input.Translate(event);
    }

    std::optional<QMSG> operator()(const KeyEvent& event) const {
        return TheSession().input.Translate(event);
    }

    std::optional<QMSG> operator()(const ModifierEvent& event) const {
        TheSession().input.SetModifiers(event);
        return std::nullopt;
    }

    std::optional<QMSG> operator()(const CloseEvent& event) const {
        // The window may have gone since the event arose; then there is nothing to close.
        Window* window = Windows().Peek(event.window);
        return window ? std::optional(MakeMessage(RecipientOf(*window).handle, WM_CLOSE))
                      : std::nullopt;
    }

    // The window may have been destroyed or given another parent since.
    std::optional<QMSG> operator()(const auto& event) const {
        if (Window* window = Windows().Peek(event.window); window && window->IsTopLevel()) {
            // Overload resolution prefers the exact overloads above, so only the other event types
            // get here, and each of them needs an Apply.
            Apply(*window, event);
            Settle();
        }
        return std::nullopt;
    }
};

} // namespace

QMSG MakeMessage(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    const Session& session = TheSession();
    return {
        hwnd, msg, mp1, mp2, static_cast<ULONG>(session.display->Now()), session.input.Pointer()};
}

std::optional<QMSG> HandleEvent(const Event& event) {
    return std::visit(Handler{}, event);
}

} // namespace platform
