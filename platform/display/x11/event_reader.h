#pragma once

#include <deque>
#include <optional>

#include "platform/display/x11/keyboard.h"
#include "platform/display/x11/negotiation.h"

namespace platform::x11 {

/// Turns the server's events into the display's.
class EventReader {
public:
    EventReader(Connection& connection, Negotiation& negotiation)
        : connection_(connection), negotiation_(negotiation), keyboard_(connection.Xcb()) {}

    /// Never waits.
    std::optional<Event> Next();

    /// Whether XCB has read events while busy with something else. The socket does not show them.
    bool HasBacklog();

private:
    bool Take(xcb_generic_event_t* received);
    const NativeWindow* Find(xcb_window_t id) { return FindById(negotiation_.Windows(), id); }
    ULONG LocalTime(xcb_timestamp_t time);

    void OnPointer(const xcb_button_press_event_t& event, PointerAction action);
    void OnKey(const xcb_key_press_event_t& event, bool down);
    void OnFocus(const xcb_focus_in_event_t& event, bool gained);
    void OnExpose(const xcb_expose_event_t& event);
    void OnMessage(const xcb_client_message_event_t& event);
    void OnUnmap(const xcb_unmap_notify_event_t& event);

    Connection& connection_;
    Negotiation& negotiation_;
    Keyboard keyboard_;
    std::deque<Event> events_;
    std::optional<ULONG> clockOffset_;
};

} // namespace platform::x11
