#include "platform/display/x11/fence.h"

namespace platform::x11 {

Fence::Fence(Connection& connection)
    : connection_(connection),
      window_(connection.NewHelperWindow(XCB_CW_EVENT_MASK, XCB_EVENT_MASK_STRUCTURE_NOTIFY)) {}

Fence::Ticket Fence::Post() {
    ++posted_;
    SendNext();
    return posted_;
}

// The window manager may also send a copy of the server's event, which has another type.
bool Fence::Take(const xcb_configure_notify_event_t& event) {
    if (event.response_type != XCB_CONFIGURE_NOTIFY || event.window != window_ ||
        event.width != width_)
        return false;
    passed_ = sent_;
    SendNext();
    return true;
}

void Fence::Repeat() {
    if (!HasPassed(sent_))
        xcb_configure_window(connection_.Xcb(), window_, XCB_CONFIG_WINDOW_WIDTH, &width_);
}

// One at a time: a window manager may merge two, and so take the second before its turn.
void Fence::SendNext() {
    if (!HasPassed(sent_) || sent_ == posted_)
        return;
    sent_ = posted_;
    width_ = width_ == 1 ? 2 : 1;
    Repeat();
}

} // namespace platform::x11
