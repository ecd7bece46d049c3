/*
 * Writes the properties that a window manager reads to learn a window's name, owner, state, size
 * limits and buttons. Each function turns one part of the wanted state into requests and keeps
 * nothing between calls, so calling it again replaces what it wrote before. Titles are written in
 * two encodings, and the decorations go through a raw Motif property for which XCB has no helper.
 * Size hints and decorations both take anyState and have to be given the same value, or one would
 * forbid the resizing that the other allows.
 */
#include "platform/display/x11/hints.h"

#include <cerrno>
#include <climits>
#include <string>
#include <vector>

#include <unistd.h>
#include <xcb/xcb_icccm.h>

namespace platform::x11 {
namespace {

constexpr int kByteFormat = 8;
constexpr std::size_t kLongestTitle = 1024;

// The layout of _MOTIF_WM_HINTS, which remains the one way to choose a window's buttons.
struct MotifHints {
    enum : std::uint32_t { kHasFunctions = 1, kHasDecorations = 2 };
    enum : std::uint32_t { kResize = 2, kMove = 4, kMinimize = 8, kMaximize = 16, kClose = 32 };
    enum : std::uint32_t {
        kBorder = 2,
        kHandles = 4,
        kTitle = 8,
        kMenu = 16,
        kMinimizeButton = 32,
        kMaximizeButton = 64
    };

    // Says that both of the next two fields are to be heeded. Without its bit, a field would be
    // ignored.
    std::uint32_t flags = kHasFunctions | kHasDecorations;
    // Moving is allowed whatever the decorations.
    std::uint32_t functions = kMove;
    std::uint32_t decorations = 0;
    std::uint32_t unused[2] = {};

    // Bits are only ever added, so a call with false takes back nothing that an earlier one has
    // allowed.
    void Allow(bool allowed, std::uint32_t function, std::uint32_t decoration) {
        functions |= allowed ? function : 0;
        decorations |= allowed ? decoration : 0;
    }
};

std::string ToLatin1(std::u32string_view text) {
    std::string result;
    // The first 256 code points are Latin-1 itself, so é (U+00E9) stays the single byte E9, while
    // € (U+20AC) becomes a question mark.
    for (const char32_t c : text.substr(0, kLongestTitle))
        result += c <= UCHAR_MAX ? static_cast<char>(c) : '?';
    return result;
}

// Code pages hold no character that needs more than three bytes.
std::string ToUtf8(std::u32string_view text) {
    std::string result;
    const auto tail = [](char32_t bits) { return static_cast<char>(0x80 | (bits & 0x3F)); };
    // The title is cut by characters and not by bytes, so no sequence is split and the result may
    // reach 3072 bytes. As examples, é (U+00E9) takes the second branch and gives C3 A9, and €
    // (U+20AC) takes the third and gives E2 82 AC.
    for (const char32_t c : text.substr(0, kLongestTitle)) {
        if (c < 0x80)
            result += static_cast<char>(c);
        else if (c < 0x800)
            result += {static_cast<char>(0xC0 | c >> 6), tail(c)};
        else
            result += {static_cast<char>(0xE0 | c >> 12), tail(c >> 6), tail(c)};
    }
    return result;
}

void SetText(Connection& connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
             std::string_view text) {
    xcb_change_property(connection.Xcb(), XCB_PROP_MODE_REPLACE, window, property, type,
                        kByteFormat, text.size(), text.data());
}

} // namespace

void SetIdentity(Connection& connection, xcb_window_t window) {
    xcb_ewmh_connection_t* ewmh = connection.Ewmh();
    // WM_CLASS holds two strings, instance and class, each ended by a null. The null is added by
    // hand because SetText sends just the string's own length; here both strings are the same
    // name.
    const std::string name = std::string(program_invocation_short_name) + '\0';
    SetText(connection, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, name + name);

    char host[HOST_NAME_MAX + 1]{};
    // The buffer is zeroed and its last byte is never offered, so the name is terminated even if
    // it is cut.
    gethostname(host, HOST_NAME_MAX);
    SetText(connection, window, XCB_ATOM_WM_CLIENT_MACHINE, XCB_ATOM_STRING, host);
    // A process id means something only together with the machine it belongs to, which is why the
    // host name is set as well.
    xcb_ewmh_set_wm_pid(ewmh, window, getpid());

    // EventReader::OnMessage answers these two. A protocol added here needs an answer there, or
    // the window manager will wait for one in vain.
    xcb_atom_t protocols[] = {connection.OwnAtoms().deleteWindow, ewmh->_NET_WM_PING};
    xcb_icccm_set_wm_protocols(connection.Xcb(), window, ewmh->WM_PROTOCOLS, std::size(protocols),
                               protocols);
    xcb_ewmh_set_wm_window_type(ewmh, window, 1, &ewmh->_NET_WM_WINDOW_TYPE_NORMAL);
}

void SetInitialState(Connection& connection, xcb_window_t window, const TopLevel& wanted) {
    xcb_icccm_wm_hints_t hints{};
    // Asks the window manager to give the window the keyboard focus, as it doesn't take it by
    // itself on a message.
    xcb_icccm_wm_hints_set_input(&hints, true);
    if (wanted.IsMinimized())
        xcb_icccm_wm_hints_set_iconic(&hints);
    else
        xcb_icccm_wm_hints_set_normal(&hints);
    xcb_icccm_set_wm_hints(connection.Xcb(), window, &hints);

    xcb_ewmh_connection_t* ewmh = connection.Ewmh();
    std::vector<xcb_atom_t> states;
    // A window with a restored area starts maximised. This is independent of the iconic hint
    // above, so a window can start minimised and still be maximised underneath.
    if (wanted.restored)
        states = {ewmh->_NET_WM_STATE_MAXIMIZED_HORZ, ewmh->_NET_WM_STATE_MAXIMIZED_VERT};
    if (!wanted.taskbarTitle)
        states.push_back(ewmh->_NET_WM_STATE_SKIP_TASKBAR);
    xcb_ewmh_set_wm_state(ewmh, window, states.size(), states.data());

    // By EWMH, a user time of 0 asks that the window not get the focus when it is mapped.
    constexpr xcb_timestamp_t kNoFocus = 0;
    if (!wanted.active)
        xcb_ewmh_set_wm_user_time(ewmh, window, kNoFocus);
}

void SetTitles(Connection& connection, xcb_window_t window, const TopLevel& wanted) {
    const xcb_ewmh_connection_t* ewmh = connection.Ewmh();
    // Without a taskbar title, the icon name is the same as the window's.
    const std::u32string& iconTitle = wanted.taskbarTitle ? *wanted.taskbarTitle : wanted.title;
    // The Latin-1 properties serve window managers that don't know EWMH; the others prefer the
    // UTF-8 ones below.
    SetText(connection, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, ToLatin1(wanted.title));
    SetText(connection, window, XCB_ATOM_WM_ICON_NAME, XCB_ATOM_STRING, ToLatin1(iconTitle));
    SetText(connection, window, ewmh->_NET_WM_NAME, ewmh->UTF8_STRING, ToUtf8(wanted.title));
    SetText(connection, window, ewmh->_NET_WM_ICON_NAME, ewmh->UTF8_STRING, ToUtf8(iconTitle));
}

// Static gravity keeps the surface where it is asked to be, whatever is put round it.
void SetSizeHints(Connection& connection, xcb_window_t window, const TopLevel& wanted,
                  bool anyState) {
    const xcb_rectangle_t at = connection.ToRoot(wanted.area);
    xcb_size_hints_t hints{};
    // The flag marks position and size as chosen by the user, which window managers respect more
    // readily than a program's own wish.
    xcb_icccm_size_hints_set_position(&hints, true, at.x, at.y);
    xcb_icccm_size_hints_set_size(&hints, true, at.width, at.height);
    xcb_icccm_size_hints_set_win_gravity(&hints, XCB_GRAVITY_STATIC);
    // A window of fixed size is not maximised, nor does it stay so while it is minimised.
    if (!wanted.decorations.resizable && !wanted.decorations.maximizeButton && !anyState) {
        // Equal limits are how X expresses a fixed size. They have to be written anew whenever the
        // area changes, or the old size would remain the only one permitted.
        xcb_icccm_size_hints_set_min_size(&hints, at.width, at.height);
        xcb_icccm_size_hints_set_max_size(&hints, at.width, at.height);
    }
    xcb_icccm_set_wm_normal_hints(connection.Xcb(), window, &hints);
}

void SetDecorations(Connection& connection, xcb_window_t window, const Decorations& has,
                    bool anyState) {
    MotifHints hints;
    // With border, title bar and close button alone, functions come to 4 + 32 = 36 and decorations
    // to 2 + 8 + 16 = 26.
    hints.Allow(has.border, 0, MotifHints::kBorder);
    hints.Allow(has.titleBar, 0, MotifHints::kTitle);
    hints.Allow(has.closeButton, MotifHints::kClose, MotifHints::kMenu);
    hints.Allow(has.minimizeButton, MotifHints::kMinimize, MotifHints::kMinimizeButton);
    hints.Allow(has.maximizeButton, MotifHints::kMaximize, MotifHints::kMaximizeButton);
    hints.Allow(has.resizable, MotifHints::kResize, MotifHints::kHandles);
    // Permits the actions without showing their buttons: in the example above, functions grow to
    // 62 while decorations stay at 26.
    hints.Allow(anyState, MotifHints::kMinimize | MotifHints::kMaximize | MotifHints::kResize, 0);
    const xcb_atom_t atom = connection.OwnAtoms().motifHints;
    // The property's type is the same atom as its name. The length counts 32-bit words, here five.
    xcb_change_property(connection.Xcb(), XCB_PROP_MODE_REPLACE, window, atom, atom, kWordFormat,
                        sizeof hints / sizeof(std::uint32_t), &hints);
}

void SetTransience(Connection& connection, xcb_window_t window, xcb_window_t owner) {
    // Without an owner the property is deleted, so that one set earlier doesn't keep tying the
    // window to its former owner.
    if (owner != XCB_NONE)
        xcb_icccm_set_wm_transient_for(connection.Xcb(), window, owner);
    else
        xcb_delete_property(connection.Xcb(), window, XCB_ATOM_WM_TRANSIENT_FOR);
}

} // namespace platform::x11
