/*
 * Takes events from XCB one at a time, lets the negotiation hear each, and translates those that
 * matter into entries of a queue, from which Next hands out one per call. One X event may yield no
 * entry, one or two, which is why Next keeps reading until the queue holds something or XCB has
 * nothing left. Pointer and key handlers put the modifiers ahead of the event itself, so that the
 * receiver knows them by the time it acts. Events for windows that the negotiation doesn't list
 * are not translated.
 */
#include "platform/display/x11/event_reader.h"

#include "platform/display/poll.h"
#include "platform/win/keys.h"

namespace platform::x11 {
namespace {

// X counts the buttons from left to right.
USHORT ButtonKey(xcb_button_t button) {
    // X numbers the middle button 2 and the right one 3, while the display has them the other way
    // round. Plain motion carries 0, and the wheel comes as buttons from 4 on; both give VK_NULL.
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

std::optional<Event> EventReader::Next() {
    while (events_.empty()) {
        // Changes from the negotiation are asked for before each read, but only once the queue is
        // empty, so events already translated go out first. The argument becomes true when XCB has
        // no more events to give.
        if (std::optional<Event> change = negotiation_.NextChange(false))
            return change;
        if (!Take(xcb_poll_for_event(connection_.Xcb())))
            return negotiation_.NextChange(true);
    }
    const Event event = events_.front();
    events_.pop_front();
    return event;
}

bool EventReader::HasBacklog() {
    // This takes the event in rather than just looking at it, and doesn't read the socket. After a
    // true answer Next has to be called again before sleeping, since the translated event now
    // waits in the queue.
    return Take(xcb_poll_for_queued_event(connection_.Xcb()));
}

// Errors arrive here too. They come of windows that have just gone, and are let pass.
bool EventReader::Take(xcb_generic_event_t* received) {
    const Reply<xcb_generic_event_t> event(received);
    if (!event)
        return false;
    // Comes before the switch, so that the negotiation also hears of events that are not
    // translated.
    negotiation_.Hear(*event);
    switch (const int code = CodeOf(*event)) {
    case XCB_MOTION_NOTIFY:
        // Motion, button and key events share one layout in the X protocol, which is why a motion
        // event can be read as a button press.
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
    case XCB_UNMAP_NOTIFY:
        OnUnmap(As<xcb_unmap_notify_event_t>(*event));
        break;
    default:
        if (code == connection_.KeyboardEventCode())
            keyboard_.Forget();
    }
    return true;
}

// The server's stamps keep the true distance between two clicks, however late we read them. A
// server on this machine has our clock; that of any other is compared with ours once.
ULONG EventReader::LocalTime(xcb_timestamp_t time) {
    constexpr ULONG kLongestDelay = 60'000;
    const auto now = static_cast<ULONG>(MonotonicTime());
    if (time == XCB_CURRENT_TIME)
        return now;
    // Decided by the first real stamp. If it is 800 ms old, the clocks count as the same and the
    // offset is 0. If now is 5,000,000 and the stamp 1,000,000, the offset is 4,000,000, and a
    // later stamp of 1,000,500 becomes 5,000,500.
    if (!clockOffset_)
        clockOffset_ = now - time < kLongestDelay ? 0 : now - time;
    return time + *clockOffset_;
}

void EventReader::OnPointer(const xcb_button_press_event_t& event, PointerAction action) {
    const NativeWindow* window = Find(event.event);
    if (!window)
        return;
    // Moving the pointer or letting go of a button doesn't count as the user's last action.
    if (action == PointerAction::Press)
        connection_.userTime = event.time;
    // A pixel, not an edge, hence the 1: in a window 200 high, X's row 0 becomes 199 and its row
    // 199 becomes 0.
    const POINTL point{event.event_x, window->Believed().area.Height() - 1 - event.event_y};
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
    // Releases must be translated too, since the keyboard remembers what each key was pressed as.
    const Keyboard::Meaning meaning = keyboard_.Translate(event, down);
    // The state is the one before the event, and X opens a lock only as its key comes up.
    if (down || (meaning.key != VK_CAPSLOCK && meaning.key != VK_NUMLOCK))
        events_.emplace_back(Modifiers(event.state));
    // What is typed ahead belongs to the window that the program has just given the focus.
    const HWND typedInto = negotiation_.Focus().IsMoving() ? NULLHANDLE : window->Handle();
    events_.emplace_back(
        KeyEvent{typedInto, down, meaning.key, meaning.character, LocalTime(event.time)});
}

void EventReader::OnFocus(const xcb_focus_in_event_t& event, bool gained) {
    // A grab takes the focus only for a while, and the pointer detail only says that the pointer
    // is inside while no window has the focus. Neither is a real change.
    const bool byGrab = event.mode == XCB_NOTIFY_MODE_GRAB || event.mode == XCB_NOTIFY_MODE_UNGRAB;
    if (!Find(event.event) || byGrab || event.detail == XCB_NOTIFY_DETAIL_POINTER)
        return;
    negotiation_.Focus().OnChange(event.event, gained);
    // Modifiers may have changed while another window had the keys, so the present ones are
    // fetched on gaining the focus. If the query fails, no modifiers are reported.
    if (const auto pointer = gained ? connection_.QueryPointer() : nullptr)
        events_.emplace_back(Modifiers(pointer->mask));
}

void EventReader::OnExpose(const xcb_expose_event_t& event) {
    if (const NativeWindow* window = Find(event.window)) {
        // Edges, unlike pixels, need no 1 taken off: in a window 200 high, an area at y = 10 that
        // is 30 high reaches from 160 up to 190.
        const int top = window->Believed().area.Height() - event.y;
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
        // The window manager recognises its ping by the data, so the copy keeps that and changes
        // only the window. The type is set afresh to drop the mark of a sent event.
        xcb_client_message_event_t answer = event;
        answer.response_type = XCB_CLIENT_MESSAGE;
        answer.window = connection_.Root();
        connection_.TellWindowManager(answer);
    }
}

// It may be back before the next look, but the server has let go of the pointer.
void EventReader::OnUnmap(const xcb_unmap_notify_event_t& event) {
    if (const NativeWindow* window = Find(event.window))
        events_.emplace_back(OffScreenEvent{window->Handle()});
}

} // namespace platform::x11
