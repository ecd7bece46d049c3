#pragma once

#include <deque>
#include <optional>

#include "platform/display/x11/keyboard.h"
#include "platform/display/x11/native_window.h"

namespace platform::x11 {

/// Milliseconds since the system started.
Milliseconds MonotonicTime();

/// Turns the server's events into the display's.
class EventReader {
public:
    EventReader(Connection& connection, NativeWindows& windows)
        : connection_(connection), windows_(windows), keyboard_(connection.Xcb()) {}

    /// Never waits.
    std::optional<Event> Next();

    /// Whether XCB has read events while busy with something else. The socket does not show them.
    bool HasBacklog();

private:
    bool Take(xcb_generic_event_t* received);
    NativeWindow* Find(xcb_window_t id);
    ULONG LocalTime(xcb_timestamp_t time);

    void OnPointer(const xcb_button_press_event_t& event, PointerAction action);
    void OnKey(const xcb_key_press_event_t& event, bool down);
    void OnFocus(const xcb_focus_in_event_t& event, bool gained);
    void OnExpose(const xcb_expose_event_t& event);
    void OnMessage(const xcb_client_message_event_t& event);
    void OnChange(xcb_window_t id, const xcb_generic_event_t& event);

    Connection& connection_;
    NativeWindows& windows_;
    Keyboard keyboard_;
    std::deque<Event> events_;
    std::optional<ULONG> clockOffset_;
};

} // namespace platform::x11
