/*
 * Asks the X server how a window stands: whether it is managed, shown, minimised or maximised, and
 * where it lies. AreaInquiry and StateInquiry send their requests when constructed and collect the
 * replies in Answer, so Look creates both before it waits for either. The order in which they are
 * created matters, because the sequence number and the age of the area depend on it. IsAbove
 * instead walks the window tree, with one round trip for each step. IsLookedAt tells which
 * property changes make an earlier Sighting out of date.
 */
#include "platform/display/x11/sighting.h"

#include <algorithm>
#include <span>
#include <vector>

#include <xcb/xcb_icccm.h>

namespace platform::x11 {
namespace {

// Counted in 32-bit units, so a reply carries at most 256 bytes; atoms after the 64th are not
// seen.
constexpr std::uint32_t kMostWords = 64;
constexpr std::uint32_t kEveryDesktop = 0xFFFFFFFF;

using Words = std::vector<std::uint32_t>;

// Accepts any property type, which leaves the check of the format to ReadWords.
xcb_get_property_cookie_t AskWords(xcb_connection_t* xcb, xcb_window_t window,
                                   xcb_atom_t property) {
    return xcb_get_property(xcb, false, window, property, XCB_ATOM_ANY, 0, kMostWords);
}

// Empty if the request failed or the window lacks the property, for which the server answers with
// format 0. Callers therefore treat both cases alike.
Words ReadWords(xcb_connection_t* xcb, xcb_get_property_cookie_t cookie) {
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(xcb, cookie, nullptr));
    if (!reply || reply->format != kWordFormat)
        return {};
    const auto* words = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return {words, words + reply->value_len};
}

// Each inquiry asks as it is made, so that all are on their way before the first is answered.
class StateInquiry {
public:
    StateInquiry(Connection& connection, xcb_window_t window)
        : xcb_(connection.Xcb()), ewmh_(*connection.Ewmh()),
          root_(xcb_get_window_attributes(xcb_, connection.Root())),
          own_(xcb_get_window_attributes(xcb_, window)),
          state_(AskWords(xcb_, window, connection.OwnAtoms().state)),
          netState_(AskWords(xcb_, window, ewmh_._NET_WM_STATE)),
          desktop_(AskWords(xcb_, window, ewmh_._NET_WM_DESKTOP)),
          currentDesktop_(AskWords(xcb_, connection.Root(), ewmh_._NET_CURRENT_DESKTOP)) {}

    // Blocks until the replies are in. A cookie yields its reply once, so call this once for each
    // inquiry.
    void Answer(Sighting& sighting) const {
        using Attributes = Reply<xcb_get_window_attributes_reply_t>;
        const Attributes root(xcb_get_window_attributes_reply(xcb_, root_, nullptr));
        const Attributes own(xcb_get_window_attributes_reply(xcb_, own_, nullptr));
        const Words state = ReadWords(xcb_, state_);
        const Words netState = ReadWords(xcb_, netState_);
        const Words desktop = ReadWords(xcb_, desktop_);
        const Words current = ReadWords(xcb_, currentDesktop_);

        const auto has = [&](xcb_atom_t atom) { return std::ranges::count(netState, atom) > 0; };
        // The server reports a mapped window inside an unmapped frame as unviewable, so this
        // covers the frame as well.
        const bool viewable = own && own->map_state == XCB_MAP_STATE_VIEWABLE;
        // WM_STATE holds the state in its first word and an icon window in its second.
        const bool iconic = !state.empty() && state.front() == XCB_ICCCM_WM_STATE_ICONIC;
        // With desktop 2 on a current desktop 0 the window is elsewhere. If either property is
        // missing, it counts as being here.
        const bool elsewhere = !desktop.empty() && !current.empty() && desktop != current &&
                               desktop.front() != kEveryDesktop;
        // Only one client at a time may select this event on the root, and that client is the
        // window manager.
        sighting.managed = root && root->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
        // Where there are several desktops, a window is also iconic for being on another.
        sighting.minimized = has(ewmh_._NET_WM_STATE_HIDDEN) || (iconic && desktop.empty());
        sighting.maximized =
            has(ewmh_._NET_WM_STATE_MAXIMIZED_HORZ) && has(ewmh_._NET_WM_STATE_MAXIMIZED_VERT);
        // An iconic window with a desktop number has arrived without counting as minimised.
        sighting.arrived = viewable || iconic || sighting.minimized;
        sighting.onScreen = viewable && !iconic && !sighting.minimized && !elsewhere;
    }

private:
    xcb_connection_t* xcb_;
    const xcb_ewmh_connection_t& ewmh_;
    xcb_get_window_attributes_cookie_t root_, own_;
    xcb_get_property_cookie_t state_, netState_, desktop_, currentDesktop_;
};

class AreaInquiry {
public:
    // Without a frame, the parent is the root, and a window may reach past the screen's edge, so
    // Answer then skips the size check.
    AreaInquiry(Connection& connection, xcb_window_t window, xcb_window_t frame)
        : connection_(connection), framed_(frame != connection.Root()),
          outer_(xcb_get_geometry(connection.Xcb(), frame)),
          inner_(xcb_get_geometry(connection.Xcb(), window)),
          corner_(xcb_translate_coordinates(connection.Xcb(), window, connection.Root(), 0, 0)) {}

    // Members are initialised in the order of their declaration, so outer_ is the first request
    // sent. Keep it the first cookie, or the number no longer marks the start of the look.
    std::uint32_t Sequence() const { return outer_.sequence; }

    // All replies are collected before any is tested, so that none stays queued in the connection.
    // For a window 600 high at y 24 in a frame 28 high, 624 exceeds 28 and there is no area.
    std::optional<Box> Answer() const {
        xcb_connection_t* xcb = connection_.Xcb();
        const Reply<xcb_get_geometry_reply_t> outer(xcb_get_geometry_reply(xcb, outer_, nullptr));
        const Reply<xcb_get_geometry_reply_t> inner(xcb_get_geometry_reply(xcb, inner_, nullptr));
        const Reply<xcb_translate_coordinates_reply_t> corner(
            xcb_translate_coordinates_reply(xcb, corner_, nullptr));
        if (!outer || !inner || !corner)
            return std::nullopt;
        // A frame that is too small for its window is rolled up, or flying to or from an icon.
        if (framed_ &&
            (inner->x + inner->width > outer->width || inner->y + inner->height > outer->height))
            return std::nullopt;
        // The position comes from the translated corner, because the window's own x and y are
        // relative to its parent.
        return connection_.FromRoot({corner->dst_x, corner->dst_y, inner->width, inner->height});
    }

private:
    const Connection& connection_;
    bool framed_;
    xcb_get_geometry_cookie_t outer_, inner_;
    xcb_translate_coordinates_cookie_t corner_;
};

Reply<xcb_query_tree_reply_t> QueryTree(Connection& connection, xcb_window_t window) {
    xcb_connection_t* xcb = connection.Xcb();
    return Reply<xcb_query_tree_reply_t>(
        xcb_query_tree_reply(xcb, xcb_query_tree(xcb, window), nullptr));
}

// Climbs until the parent is the root, and stops at the last window reached if a query fails.
xcb_window_t OutermostFrame(Connection& connection, xcb_window_t window) {
    const auto tree = QueryTree(connection, window);
    return !tree || tree->parent == tree->root ? window : OutermostFrame(connection, tree->parent);
}

} // namespace

// Window managers change the state first and the area after it. Asked the other way round, the
// area is never newer than the state.
Sighting Look(Connection& connection, xcb_window_t window, xcb_window_t frame) {
    const AreaInquiry area(connection, window, frame);
    const StateInquiry state(connection, window);
    Sighting sighting;
    sighting.sequence = area.Sequence();
    sighting.area = area.Answer();
    state.Answer(sighting);
    // Such a window still has a geometry on the server, but not one at which it is being shown.
    if (sighting.minimized || !sighting.arrived)
        sighting.area.reset();
    return sighting;
}

bool IsAbove(Connection& connection, xcb_window_t front, xcb_window_t back) {
    const auto root = QueryTree(connection, connection.Root());
    if (!root)
        return false;
    // Children are listed from bottom to top, so a later place means higher up; two windows in one
    // frame compare as false. The span points into the reply, which must outlive it.
    const std::span order(xcb_query_tree_children(root.get()), root->children_len);
    return std::ranges::find(order, OutermostFrame(connection, front)) >
           std::ranges::find(order, OutermostFrame(connection, back));
}

// Keep in step with the window properties that StateInquiry reads. The current desktop is a
// property of the root, not of the window.
bool IsLookedAt(Connection& connection, xcb_atom_t property) {
    const xcb_ewmh_connection_t* ewmh = connection.Ewmh();
    return property == connection.OwnAtoms().state || property == ewmh->_NET_WM_STATE ||
           property == ewmh->_NET_WM_DESKTOP;
}

} // namespace platform::x11
