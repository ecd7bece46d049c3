#include "platform/display/x11/native_window.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include <xcb/xcb_icccm.h>

#include "platform/display/x11/hints.h"

namespace platform::x11 {
namespace {

constexpr std::uint32_t kEventMask =
    XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE | XCB_EVENT_MASK_BUTTON_PRESS |
    XCB_EVENT_MASK_BUTTON_RELEASE | XCB_EVENT_MASK_POINTER_MOTION | XCB_EVENT_MASK_EXPOSURE |
    XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_FOCUS_CHANGE | XCB_EVENT_MASK_PROPERTY_CHANGE;

std::int16_t Coordinate(int value) {
    using Limits = std::numeric_limits<std::int16_t>;
    return static_cast<std::int16_t>(std::clamp<int>(value, Limits::min(), Limits::max()));
}

// The rows of a box, the top one first, without gaps. They are copied only if they have any.
const Pixel* Packed(const Surface& surface, const Box& box, std::vector<Pixel>& buffer) {
    if (box.Width() == surface.Stride())
        return surface.Row(box.top - 1);
    buffer.clear();
    for (int y = box.top - 1; y >= box.bottom; --y)
        buffer.insert(buffer.end(), surface.Row(y) + box.left, surface.Row(y) + box.right);
    return buffer.data();
}

} // namespace

void NativeWindow::Update(const TopLevel& wanted, xcb_window_t owner) {
    const TopLevel before = std::exchange(state_, wanted);
    const bool newOwner = std::exchange(owner_, owner) != owner;
    if (!wanted.shown || wanted.area.IsEmpty())
        return Destroy();
    if (id_ == XCB_NONE)
        return Create();
    if (newOwner)
        SetOwner(connection_, id_, owner_);
    Change(before);
}

void NativeWindow::Restack(xcb_stack_mode_t mode, xcb_window_t sibling) {
    if (id_ == XCB_NONE) {
        startsAtBottom_ = mode == XCB_STACK_MODE_BELOW && sibling == XCB_NONE;
        return;
    }
    xcb_configure_request_event_t request{};
    request.response_type = XCB_CONFIGURE_REQUEST;
    request.parent = connection_.Root();
    request.window = id_;
    request.sibling = sibling;
    request.stack_mode = mode;
    request.value_mask = XCB_CONFIG_WINDOW_STACK_MODE | (sibling ? XCB_CONFIG_WINDOW_SIBLING : 0);
    xcb_configure_window_value_list_t values{};
    values.sibling = sibling;
    values.stack_mode = mode;
    xcb_configure_window_aux(connection_.Xcb(), id_, request.value_mask, &values);
    // Within a window manager's frames the two are no siblings, and the server refuses the above.
    if (sibling != XCB_NONE)
        connection_.TellWindowManager(request);
}

// A program paints its first frame before the window manager has put the window up. Those pixels
// would only keep the server busy, and the expose that follows asks for them again.
bool NativeWindow::CanShow() {
    if (id_ == XCB_NONE || mapped_)
        return mapped_;
    xcb_connection_t* xcb = connection_.Xcb();
    const Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(xcb, xcb_get_window_attributes(xcb, id_), nullptr));
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

void NativeWindow::Present(const Surface& surface, const Box& box) {
    if (!CanShow())
        return;
    const std::size_t rowBytes = box.Width() * sizeof(Pixel);
    const int rows = std::max(1, static_cast<int>(connection_.MaxImageBytes() / rowBytes));
    std::vector<Pixel> buffer;
    for (int top = box.top; top > box.bottom; top -= rows) {
        const Box strip{box.left, std::max(box.bottom, top - rows), box.right, top};
        xcb_put_image(connection_.Xcb(), XCB_IMAGE_FORMAT_Z_PIXMAP, id_, gc_, strip.Width(),
                      strip.Height(), Coordinate(strip.left), Coordinate(surface.Height() - top), 0,
                      kDepth, rowBytes * strip.Height(),
                      reinterpret_cast<const std::uint8_t*>(Packed(surface, strip, buffer)));
    }
}

// An event's own coordinates may be stale, or relative to the window manager's frame.
void NativeWindow::Observe(std::uint32_t sequence, std::deque<Event>& events) {
    const bool overtaken = static_cast<std::int32_t>(sequence - lastConfigure_) < 0;
    if (!mapped_ || overtaken)
        return;
    xcb_connection_t* xcb = connection_.Xcb();
    const auto stateCookie = xcb_ewmh_get_wm_state(connection_.Ewmh(), id_);
    const auto sizeCookie = xcb_get_geometry(xcb, id_);
    const auto cornerCookie = xcb_translate_coordinates(xcb, id_, connection_.Root(), 0, 0);
    const SizeState state = ReadSizeState(stateCookie);
    const Reply<xcb_get_geometry_reply_t> size(xcb_get_geometry_reply(xcb, sizeCookie, nullptr));
    const Reply<xcb_translate_coordinates_reply_t> corner(
        xcb_translate_coordinates_reply(xcb, cornerCookie, nullptr));
    if (!size || !corner)
        return;

    if (std::exchange(observedState_, state) != state)
        events.emplace_back(SizeStateEvent{handle_, state});
    const int top = connection_.Screen().top - corner->dst_y;
    const Box area{corner->dst_x, top - size->height, corner->dst_x + size->width, top};
    if (area != state_.area && state != SizeState::Minimized)
        events.emplace_back(PlaceEvent{handle_, area});
}

void NativeWindow::Create() {
    xcb_connection_t* xcb = connection_.Xcb();
    const xcb_rectangle_t at = Geometry();
    // With no background, the server never clears what we are about to cover.
    const std::uint32_t values[] = {XCB_GRAVITY_NORTH_WEST, kEventMask};
    id_ = xcb_generate_id(xcb);
    lastConfigure_ =
        xcb_create_window(xcb, XCB_COPY_FROM_PARENT, id_, connection_.Root(), at.x, at.y, at.width,
                          at.height, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                          XCB_CW_BIT_GRAVITY | XCB_CW_EVENT_MASK, values)
            .sequence;
    gc_ = xcb_generate_id(xcb);
    xcb_create_gc(xcb, gc_, id_, 0, nullptr);
    observedState_ = state_.state;

    SetIdentity(connection_, id_);
    SetInitialState(connection_, id_, state_);
    SetTitles(connection_, id_, state_);
    SetSizeHints(connection_, id_, state_);
    SetDecorations(connection_, id_, state_);
    SetOwner(connection_, id_, owner_);
    xcb_map_window(xcb, id_);
    // Of their own accord, window managers may focus only new windows that are on the taskbar.
    if (state_.active && !state_.taskbarTitle)
        RequestFocus();
    if (std::exchange(startsAtBottom_, false))
        Restack(XCB_STACK_MODE_BELOW, XCB_NONE);
}

void NativeWindow::Destroy() {
    if (id_ == XCB_NONE)
        return;
    xcb_free_gc(connection_.Xcb(), gc_);
    xcb_destroy_window(connection_.Xcb(), std::exchange(id_, XCB_NONE));
    mapped_ = focused_ = false;
}

void NativeWindow::Change(const TopLevel& before) {
    xcb_ewmh_connection_t* ewmh = connection_.Ewmh();
    if (state_.title != before.title || state_.taskbarTitle != before.taskbarTitle)
        SetTitles(connection_, id_, state_);
    if (state_.taskbarTitle.has_value() != before.taskbarTitle.has_value())
        ChangeNetState(!state_.taskbarTitle, ewmh->_NET_WM_STATE_SKIP_TASKBAR);
    if (state_.state != before.state)
        ChangeSizeState(before.state);
    if (state_.area != before.area)
        Configure();
    if (state_.active && !before.active && !focused_)
        RequestFocus();
}

void NativeWindow::RequestFocus() {
    xcb_ewmh_request_change_active_window(connection_.Ewmh(), connection_.ScreenNumber(), id_,
                                          XCB_EWMH_CLIENT_SOURCE_TYPE_NORMAL, connection_.userTime,
                                          XCB_NONE);
}

void NativeWindow::ChangeSizeState(SizeState before) {
    const xcb_ewmh_connection_t* ewmh = connection_.Ewmh();
    SetDecorations(connection_, id_, state_);
    SetSizeHints(connection_, id_, state_);
    if (state_.state == SizeState::Minimized) {
        const std::uint32_t iconic = XCB_ICCCM_WM_STATE_ICONIC;
        xcb_ewmh_send_client_message(connection_.Xcb(), id_, connection_.Root(),
                                     connection_.OwnAtoms().changeState, sizeof iconic, &iconic);
        return;
    }
    if (before == SizeState::Minimized)
        xcb_map_window(connection_.Xcb(), id_);
    ChangeNetState(state_.state == SizeState::Maximized, ewmh->_NET_WM_STATE_MAXIMIZED_HORZ,
                   ewmh->_NET_WM_STATE_MAXIMIZED_VERT);
}

void NativeWindow::ChangeNetState(bool on, xcb_atom_t first, xcb_atom_t second) {
    xcb_ewmh_request_change_wm_state(connection_.Ewmh(), connection_.ScreenNumber(), id_,
                                     on ? XCB_EWMH_WM_STATE_ADD : XCB_EWMH_WM_STATE_REMOVE, first,
                                     second, XCB_EWMH_CLIENT_SOURCE_TYPE_NORMAL);
}

void NativeWindow::Configure() {
    constexpr auto kMask = XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                           XCB_CONFIG_WINDOW_HEIGHT;
    const xcb_rectangle_t at = Geometry();
    const std::int32_t values[] = {at.x, at.y, at.width, at.height};
    SetSizeHints(connection_, id_, state_);
    lastConfigure_ = xcb_configure_window(connection_.Xcb(), id_, kMask, values).sequence;
}

xcb_rectangle_t NativeWindow::Geometry() const {
    const Box& area = state_.area;
    return {Coordinate(area.left), Coordinate(connection_.Screen().top - area.top),
            static_cast<std::uint16_t>(area.Width()), static_cast<std::uint16_t>(area.Height())};
}

SizeState NativeWindow::ReadSizeState(xcb_get_property_cookie_t cookie) {
    xcb_ewmh_connection_t* ewmh = connection_.Ewmh();
    xcb_ewmh_get_atoms_reply_t reply{};
    if (!xcb_ewmh_get_wm_state_reply(ewmh, cookie, &reply, nullptr))
        return SizeState::Normal;
    const auto has = [&](xcb_atom_t atom) {
        return std::count(reply.atoms, reply.atoms + reply.atoms_len, atom) > 0;
    };
    const bool minimized = has(ewmh->_NET_WM_STATE_HIDDEN);
    const bool maximized =
        has(ewmh->_NET_WM_STATE_MAXIMIZED_HORZ) && has(ewmh->_NET_WM_STATE_MAXIMIZED_VERT);
    xcb_ewmh_get_atoms_reply_wipe(&reply);
    if (minimized)
        return SizeState::Minimized;
    return maximized ? SizeState::Maximized : SizeState::Normal;
}

} // namespace platform::x11
