#include "platform/display/x11/event_reader.h"

#include <chrono>

#include "platform/win/keys.h"

namespace platform::x11 {
namespace {

// The other bit tells that a client sent the event.
constexpr int kEventCodeMask = 0x7F;

int CodeOf(const xcb_generic_event_t& event) {
    return event.response_type & kEventCodeMask;
}

template <typename XEvent>
const XEvent& As(const xcb_generic_event_t& event) {
    return reinterpret_cast<const XEvent&>(event);
}

// X counts the buttons from left to right.
USHORT ButtonKey(xcb_button_t button) {
    constexpr USHORT kKeys[] = {VK_NULL, VK_BUTTON1, VK_BUTTON3, VK_BUTTON2};
    return button < std::size(kKeys) ? kKeys[button] : VK_NULL;
}

ModifierEvent Modifiers(unsigned state) {
    const auto has = [=](unsigned mask) { return (state & mask) != 0; };
    return {.shift = has(XCB_MOD_MASK_SHIFT),
            .control = has(XCB_MOD_MASK_CONTROL),
            .alt = has(XCB_MOD_MASK_1),
            .capsLock = has(XCB_MOD_MASK_LOCK),
            .numLock = has(XCB_MOD_MASK_2),
            .button1 = has(XCB_BUTTON_MASK_1),
            .button2 = has(XCB_BUTTON_MASK_3),
            .button3 = has(XCB_BUTTON_MASK_2)};
}

} // namespace

Milliseconds MonotonicTime() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::optional<Event> EventReader::Next() {
    while (events_.empty()) {
        if (!Take(xcb_poll_for_event(connection_.Xcb())))
            return std::nullopt;
    }
    const Event event = events_.front();
    events_.pop_front();
    std::visit(
        [this](const auto& news) {
            if constexpr (requires(NativeWindow & window) { window.Reflect(news); }) {
                if (const auto found = windows_.find(news.window); found != windows_.end())
                    found->second.Reflect(news);
            }
        },
        event);
    return event;
}

bool EventReader::HasBacklog() {
    return Take(xcb_poll_for_queued_event(connection_.Xcb()));
}

// Errors arrive here too. They come of windows that have just gone, and are let pass.
bool EventReader::Take(xcb_generic_event_t* received) {
    const Reply<xcb_generic_event_t> event(received);
    if (!event)
        return false;
    switch (const int code = CodeOf(*event)) {
    case XCB_MOTION_NOTIFY:
        OnPointer(As<xcb_button_press_event_t>(*event), PointerAction::Move);
        break;
    case XCB_BUTTON_PRESS:
        OnPointer(As<xcb_button_press_event_t>(*event), PointerAction::Press);
        break;
    case XCB_BUTTON_RELEASE:
        OnPointer(As<xcb_button_press_event_t>(*event), PointerAction::Release);
        break;
    case XCB_KEY_PRESS:
    case XCB_KEY_RELEASE:
        OnKey(As<xcb_key_press_event_t>(*event), code == XCB_KEY_PRESS);
        break;
    case XCB_FOCUS_IN:
    case XCB_FOCUS_OUT:
        OnFocus(As<xcb_focus_in_event_t>(*event), code == XCB_FOCUS_IN);
        break;
    case XCB_EXPOSE:
        OnExpose(As<xcb_expose_event_t>(*event));
        break;
    case XCB_CLIENT_MESSAGE:
        OnMessage(As<xcb_client_message_event_t>(*event));
        break;
    case XCB_MAP_NOTIFY:
    case XCB_CONFIGURE_NOTIFY:
        OnChange(As<xcb_configure_notify_event_t>(*event).window, *event);
        break;
    case XCB_PROPERTY_NOTIFY:
        if (As<xcb_property_notify_event_t>(*event).atom == connection_.Ewmh()->_NET_WM_STATE)
            OnChange(As<xcb_property_notify_event_t>(*event).window, *event);
        break;
    default:
        if (code == connection_.KeyboardEventCode())
            keyboard_.Forget();
    }
    return true;
}

NativeWindow* EventReader::Find(xcb_window_t id) {
    for (auto& [handle, window] : windows_) {
        if (id != XCB_NONE && window.Id() == id)
            return &window;
    }
    return nullptr;
}

// The server's stamps keep the true distance between two clicks, however late we read them. A
// server on this machine has our clock; that of any other is compared with ours once.
ULONG EventReader::LocalTime(xcb_timestamp_t time) {
    constexpr ULONG kLongestDelay = 60'000;
    const auto now = static_cast<ULONG>(MonotonicTime());
    if (time == XCB_CURRENT_TIME)
        return now;
    if (!clockOffset_)
        clockOffset_ = now - time < kLongestDelay ? 0 : now - time;
    return time + *clockOffset_;
}

void EventReader::OnPointer(const xcb_button_press_event_t& event, PointerAction action) {
    const NativeWindow* window = Find(event.event);
    if (!window)
        return;
    if (action == PointerAction::Press)
        connection_.userTime = event.time;
    const POINTL point{event.event_x, window->Height() - 1 - event.event_y};
    events_.emplace_back(Modifiers(event.state));
    events_.emplace_back(PointerEvent{window->Handle(), action, ButtonKey(event.detail), point,
                                      LocalTime(event.time)});
}

void EventReader::OnKey(const xcb_key_press_event_t& event, bool down) {
    const NativeWindow* window = Find(event.event);
    if (!window)
        return;
    if (down)
        connection_.userTime = event.time;
    const Keyboard::Meaning meaning = keyboard_.Translate(event, down);
    // The state is the one before the event, and X opens a lock only as its key comes up.
    if (down || (meaning.key != VK_CAPSLOCK && meaning.key != VK_NUMLOCK))
        events_.emplace_back(Modifiers(event.state));
    events_.emplace_back(
        KeyEvent{window->Handle(), down, meaning.key, meaning.character, LocalTime(event.time)});
}

void EventReader::OnFocus(const xcb_focus_in_event_t& event, bool gained) {
    NativeWindow* window = Find(event.event);
    const bool byGrab = event.mode == XCB_NOTIFY_MODE_GRAB || event.mode == XCB_NOTIFY_MODE_UNGRAB;
    if (!window || byGrab || event.detail == XCB_NOTIFY_DETAIL_POINTER)
        return;
    window->SetFocused(gained);
    if (const auto pointer = gained ? connection_.QueryPointer() : nullptr)
        events_.emplace_back(Modifiers(pointer->mask));
    events_.emplace_back(FocusEvent{window->Handle(), gained});
}

void EventReader::OnExpose(const xcb_expose_event_t& event) {
    if (const NativeWindow* window = Find(event.window)) {
        const int top = window->Height() - event.y;
        events_.emplace_back(ExposeEvent{
            window->Handle(), {event.x, top - event.height, event.x + event.width, top}});
    }
}

void EventReader::OnMessage(const xcb_client_message_event_t& event) {
    const NativeWindow* window = Find(event.window);
    if (!window || event.type != connection_.Ewmh()->WM_PROTOCOLS)
        return;
    const xcb_atom_t protocol = event.data.data32[0];
    if (protocol == connection_.OwnAtoms().deleteWindow)
        events_.emplace_back(CloseEvent{window->Handle()});
    if (protocol == connection_.Ewmh()->_NET_WM_PING) {
        xcb_client_message_event_t answer = event;
        answer.response_type = XCB_CLIENT_MESSAGE;
        answer.window = connection_.Root();
        connection_.TellWindowManager(answer);
    }
}

void EventReader::OnChange(xcb_window_t id, const xcb_generic_event_t& event) {
    NativeWindow* window = Find(id);
    if (!window)
        return;
    if (CodeOf(event) == XCB_MAP_NOTIFY)
        window->SetMapped();
    window->Observe(event.full_sequence, events_);
}

} // namespace platform::x11
