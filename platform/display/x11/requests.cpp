/*
 * Turns wishes about a window into X requests and messages to the window manager. Nothing here
 * waits for an answer or reports a refusal, so callers have to look at the outcome themselves.
 * State, taskbar and focus go by EWMH messages, minimising by an ICCCM one, and area and stacking
 * by configure requests.
 */
#include "platform/display/x11/requests.h"

#include <xcb/xcb_icccm.h>

namespace platform::x11 {
namespace {

void RequestNetState(Connection& connection, xcb_window_t window, bool on, xcb_atom_t first,
                     xcb_atom_t second = XCB_ATOM_NONE) {
    xcb_ewmh_request_change_wm_state(connection.Ewmh(), connection.ScreenNumber(), window,
                                     on ? XCB_EWMH_WM_STATE_ADD : XCB_EWMH_WM_STATE_REMOVE, first,
                                     second, XCB_EWMH_CLIENT_SOURCE_TYPE_NORMAL);
}

} // namespace

void RequestArea(Connection& connection, xcb_window_t window, const Box& area) {
    constexpr auto kMask = XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                           XCB_CONFIG_WINDOW_HEIGHT;
    const xcb_rectangle_t at = connection.ToRoot(area);
    // The values must come in the order of the mask's bits. Signed 32-bit slots keep both a
    // negative position such as -8 and a width such as 40000 intact.
    const std::int32_t values[] = {at.x, at.y, at.width, at.height};
    xcb_configure_window(connection.Xcb(), window, kMask, values);
}

void RequestMinimized(Connection& connection, xcb_window_t window, bool minimized) {
    if (minimized) {
        const std::uint32_t iconic = XCB_ICCCM_WM_STATE_ICONIC;
        xcb_ewmh_send_client_message(connection.Xcb(), window, connection.Root(),
                                     connection.OwnAtoms().changeState, sizeof iconic, &iconic);
        return;
    }
    // Mapping does nothing where a minimised window stays mapped, for the sake of its preview.
    xcb_map_window(connection.Xcb(), window);
    RequestFocus(connection, window, XCB_CURRENT_TIME);
}

void RequestMaximized(Connection& connection, xcb_window_t window, bool maximized) {
    const xcb_ewmh_connection_t* ewmh = connection.Ewmh();
    // Both directions go in one message, so the window does not pass through being maximised in
    // only one.
    RequestNetState(connection, window, maximized, ewmh->_NET_WM_STATE_MAXIMIZED_HORZ,
                    ewmh->_NET_WM_STATE_MAXIMIZED_VERT);
}

void RequestTaskbar(Connection& connection, xcb_window_t window, bool listed) {
    // The hint says to skip the taskbar, hence the negation: listing a window removes it.
    RequestNetState(connection, window, !listed, connection.Ewmh()->_NET_WM_STATE_SKIP_TASKBAR);
}

void RequestFocus(Connection& connection, xcb_window_t window, xcb_timestamp_t time) {
    xcb_ewmh_request_change_active_window(connection.Ewmh(), connection.ScreenNumber(), window,
                                          XCB_EWMH_CLIENT_SOURCE_TYPE_NORMAL, time, XCB_NONE);
}

void RequestStacking(Connection& connection, xcb_window_t window, xcb_stack_mode_t mode,
                     xcb_window_t sibling) {
    // Position and size stay zero but are not named in the mask, so only the stacking changes.
    // Without a sibling the mode applies to the whole stack: above means the top, below the
    // bottom.
    xcb_configure_request_event_t request{};
    request.response_type = XCB_CONFIGURE_REQUEST;
    request.parent = connection.Root();
    request.window = window;
    request.sibling = sibling;
    request.stack_mode = mode;
    request.value_mask = XCB_CONFIG_WINDOW_STACK_MODE | (sibling ? XCB_CONFIG_WINDOW_SIBLING : 0);
    xcb_configure_window_value_list_t values{};
    values.sibling = sibling;
    values.stack_mode = mode;
    xcb_configure_window_aux(connection.Xcb(), window, request.value_mask, &values);
    // Within a window manager's frames the two are no siblings, and the server refuses the above.
    if (sibling != XCB_NONE)
        connection.TellWindowManager(request);
}

} // namespace platform::x11
