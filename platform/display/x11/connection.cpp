/*
 * Opens the connection to the X server and gathers once what the rest of the X11 code keeps asking
 * it for. Open runs the steps in a fixed order: the screen comes first because Root() reads it,
 * the atoms next, and then the keyboard extension and the monitor, which use the extension data
 * that was requested along with the atoms. A failure in any step but the choice of monitor gives
 * up the connection. After that the object converts between root and monitor coordinates and sends
 * the small requests that need no window of their own.
 */
#include "platform/display/x11/connection.h"

#include <bit>
#include <csignal>
#include <cstring>
#include <span>
#include <string_view>

#include <xcb/randr.h>

#include "platform/base/last_error.h"
#include "platform/display/x11/xkb.h"

namespace platform::x11 {
namespace {

constexpr int kBitsPerPixel = 32;
constexpr std::size_t kBytesPerRequestUnit = 4;
constexpr std::size_t kEventBytes = 32;

// XCB writes to its socket in a way that raises SIGPIPE once the server has gone. Unlike ignoring
// the signal, a handler is not passed on to other programs.
void SurviveBrokenPipes() {
    struct sigaction action {};
    sigaction(SIGPIPE, nullptr, &action);
    // A handler that the program has installed, or a choice to ignore the signal, is left as it
    // is.
    if (action.sa_handler != SIG_DFL)
        return;
    action.sa_handler = [](int) {};
    // Without this flag, a system call that the signal interrupts could fail with EINTR in code
    // that doesn't expect it.
    action.sa_flags = SA_RESTART;
    sigaction(SIGPIPE, &action, nullptr);
}

bool IsRgb(const xcb_visualtype_t& visual) {
    return visual._class == XCB_VISUAL_CLASS_TRUE_COLOR && visual.red_mask == 0xFF0000 &&
           visual.green_mask == 0x00FF00 && visual.blue_mask == 0x0000FF;
}

bool HasRgbVisual(const xcb_screen_t& screen) {
    // The root window names its visual only by id, so the lists of all depths are searched for the
    // masks that belong to it. The answer rests on the root's own visual: another one that would
    // fit doesn't help, as windows here copy the visual of their parent.
    for (auto depth = xcb_screen_allowed_depths_iterator(&screen); depth.rem;
         xcb_depth_next(&depth)) {
        for (const auto& visual :
             std::span(xcb_depth_visuals(depth.data), depth.data->visuals_len)) {
            if (visual.visual_id == screen.root_visual)
                return screen.root_depth == kDepth && IsRgb(visual);
        }
    }
    return false;
}

// Whether the server takes a surface's memory as it is.
bool HasOurLayout(const xcb_setup_t& setup) {
    // The byte order in which this machine stores a 32-bit pixel. The server must use the same, or
    // the colours of each pixel would arrive reversed.
    constexpr int kOrder = std::endian::native == std::endian::little ? XCB_IMAGE_ORDER_LSB_FIRST
                                                                      : XCB_IMAGE_ORDER_MSB_FIRST;
    // Depth counts only the bits that carry colour. A server may store 24 of them in 24 or in 32
    // bits, and only the latter matches.
    for (const auto& format :
         std::span(xcb_setup_pixmap_formats(&setup), setup.pixmap_formats_len)) {
        if (format.depth == kDepth)
            return format.bits_per_pixel == kBitsPerPixel && setup.image_byte_order == kOrder;
    }
    return false;
}

} // namespace

std::unique_ptr<Connection> Connection::Open() {
    SurviveBrokenPipes();
    auto connection = std::make_unique<Connection>();
    // The order matters. xcb_connect() never gives null, so a failed connection must be caught by
    // IsLost() before ChooseScreen reads the setup, and the later steps need the screen or the
    // prefetched extensions.
    if (!connection->IsLost() && connection->ChooseScreen() && connection->InternAtoms() &&
        connection->StartKeyboardExtension()) {
        connection->ChooseMonitor();
        return connection;
    }
    // Asked again, because the connection may also have broken during the steps above, which then
    // fail for that reason and not for lack of support.
    Fail(connection->IsLost() ? ERR_NO_DISPLAY : ERR_UNSUPPORTED_DISPLAY);
    return nullptr;
}

// screenNumber_ must stay declared before xcb_. Members are initialised in order of declaration,
// so the other way round its initial 0 would overwrite the number that xcb_connect() has stored.
Connection::Connection() : xcb_(xcb_connect(nullptr, &screenNumber_)) {}

Connection::~Connection() {
    if (hasEwmh_)
        xcb_ewmh_connection_wipe(&ewmh_);
    xcb_disconnect(xcb_);
}

Reply<xcb_query_pointer_reply_t> Connection::QueryPointer() const {
    return Reply<xcb_query_pointer_reply_t>(
        xcb_query_pointer_reply(xcb_, xcb_query_pointer(xcb_, Root()), nullptr));
}

// Flips the vertical axis. On a monitor at (1920, 0) of 1920x1080, a rectangle at (2020, 100) of
// 300x200 has its left edge at 100 and its top at 0 + 1080 - 100 = 980, which gives the box 100,
// 780, 400, 980.
Box Connection::FromRoot(const xcb_rectangle_t& rectangle) const {
    const int left = rectangle.x - monitor_.x;
    const int top = monitor_.y + monitor_.height - rectangle.y;
    return {left, top - rectangle.height, left + rectangle.width, top};
}

// The inverse of FromRoot: the box 100, 780, 400, 980 from there goes back to x = 1920 + 100 =
// 2020 and y = 1080 - 980 = 100. Only the position is clamped to what X can express.
xcb_rectangle_t Connection::ToRoot(const Box& box) const {
    return {Coordinate(monitor_.x + box.left), Coordinate(monitor_.y + monitor_.height - box.top),
            static_cast<std::uint16_t>(box.Width()), static_cast<std::uint16_t>(box.Height())};
}

xcb_window_t Connection::QueryActiveWindow() {
    xcb_window_t window = XCB_NONE;
    // If the request fails, the window stays XCB_NONE.
    xcb_ewmh_get_active_window_reply(&ewmh_, xcb_ewmh_get_active_window(&ewmh_, screenNumber_),
                                     &window, nullptr);
    return window;
}

// Not one for input only, which has no border width: a window manager may set that as it resizes.
xcb_window_t Connection::NewHelperWindow(xcb_cw_t attribute, std::uint32_t value) {
    const xcb_window_t window = xcb_generate_id(xcb_);
    // The server reads one value for each bit set in the attribute mask, so the mask must have
    // exactly one.
    xcb_create_window(xcb_, XCB_COPY_FROM_PARENT, window, Root(), -1, -1, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, attribute, &value);
    return window;
}

void Connection::SetInputFocus(xcb_window_t window) {
    // Should the window vanish while it has the focus, the focus falls back to whatever is under
    // the pointer.
    xcb_set_input_focus(xcb_, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
}

bool Connection::ChooseScreen() {
    const xcb_setup_t* setup = xcb_get_setup(xcb_);
    xcb_screen_iterator_t screen = xcb_setup_roots_iterator(setup);
    for (int i = 0; i < screenNumber_; ++i)
        xcb_screen_next(&screen);
    screen_ = screen.data;
    // The server states its limit in units of four bytes, and the request's header counts towards
    // it. With 65535 units that leaves 262140 - 24 = 262116 bytes for pixels.
    maxImageBytes_ =
        setup->maximum_request_length * kBytesPerRequestUnit - sizeof(xcb_put_image_request_t);
    return HasRgbVisual(*screen_) && HasOurLayout(*setup);
}

// Every question is asked before the first answer is awaited.
bool Connection::InternAtoms() {
    const auto ask = [this](std::string_view name) {
        return xcb_intern_atom(xcb_, false, name.size(), name.data());
    };
    const auto answer = [this](xcb_intern_atom_cookie_t cookie) {
        const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(xcb_, cookie, nullptr));
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    };
    // These answers travel with those of the atoms, so that reading the extension data later costs
    // no round trip of its own.
    xcb_prefetch_extension_data(xcb_, &xcb_xkb_id);
    xcb_prefetch_extension_data(xcb_, &xcb_randr_id);
    const auto deleteWindow = ask("WM_DELETE_WINDOW");
    const auto state = ask("WM_STATE");
    const auto changeState = ask("WM_CHANGE_STATE");
    const auto motifHints = ask("_MOTIF_WM_HINTS");
    hasEwmh_ = xcb_ewmh_init_atoms_replies(&ewmh_, xcb_ewmh_init_atoms(xcb_, &ewmh_), nullptr);
    // The values are assigned by position and must follow the order of the fields in Atoms. An
    // atom whose request failed is XCB_ATOM_NONE, which doesn't make this step fail.
    atoms_ = {answer(deleteWindow), answer(state), answer(changeState), answer(motifHints)};
    return hasEwmh_;
}

// From here on key events carry the layout's group, and a held key repeats without coming up.
bool Connection::StartKeyboardExtension() {
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(xcb_, &xcb_xkb_id);
    if (!extension || !extension->present)
        return false;
    keyboardEventCode_ = extension->first_event;

    constexpr auto kKeyboard = XCB_XKB_ID_USE_CORE_KBD;
    constexpr auto kRepeat = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
    constexpr auto kEvents = XCB_XKB_EVENT_TYPE_NEW_KEYBOARD_NOTIFY | XCB_XKB_EVENT_TYPE_MAP_NOTIFY;
    constexpr auto kParts =
        XCB_XKB_MAP_PART_KEY_TYPES | XCB_XKB_MAP_PART_KEY_SYMS | XCB_XKB_MAP_PART_MODIFIER_MAP;
    // The extension must be enabled before its other requests count. The server handles requests
    // in order, so there is no need to wait for the reply, but it has to be discarded or XCB would
    // keep it.
    xcb_discard_reply(
        xcb_, xcb_xkb_use_extension(xcb_, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION).sequence);
    xcb_discard_reply(
        xcb_, xcb_xkb_per_client_flags(xcb_, kKeyboard, kRepeat, kRepeat, 0, 0, 0).sequence);
    // Both kinds of event mean that the keymap may have changed. EventReader answers them by
    // making the keyboard forget what it knows.
    xcb_xkb_select_events(xcb_, kKeyboard, kEvents, 0, kEvents, kParts, kParts, nullptr);
    return true;
}

// The primary monitor, or else the first, or else the whole of the root window.
void Connection::ChooseMonitor() {
    // Set first, so that each early return below leaves a usable monitor.
    monitor_ = {0, 0, screen_->width_in_pixels, screen_->height_in_pixels};
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(xcb_, &xcb_randr_id);
    if (!extension || !extension->present)
        return;
    xcb_discard_reply(
        xcb_,
        xcb_randr_query_version(xcb_, XCB_RANDR_MAJOR_VERSION, XCB_RANDR_MINOR_VERSION).sequence);
    const Reply<xcb_randr_get_monitors_reply_t> reply(
        xcb_randr_get_monitors_reply(xcb_, xcb_randr_get_monitors(xcb_, Root(), true), nullptr));
    if (!reply)
        return;
    const xcb_randr_monitor_info_t* chosen = nullptr;
    for (auto monitor = xcb_randr_get_monitors_monitors_iterator(reply.get()); monitor.rem;
         xcb_randr_monitor_info_next(&monitor)) {
        // The first monitor is taken provisionally and gives way to a primary one. Once a primary
        // one is chosen, no other replaces it.
        if (!chosen || (monitor.data->primary && !chosen->primary))
            chosen = monitor.data;
    }
    if (chosen)
        monitor_ = {chosen->x, chosen->y, chosen->width, chosen->height};
}

void Connection::SendToRoot(const void* event, std::size_t size) {
    // xcb_send_event() reads 32 bytes whatever the event's type, so a shorter one is filled up
    // with zeros. A longer one would overrun the buffer.
    char padded[kEventBytes]{};
    std::memcpy(padded, event, size);
    xcb_send_event(xcb_, false, Root(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   padded);
}

} // namespace platform::x11
