#pragma once

#include <array>
#include <memory>

#include <xcb/xcb.h>
#include <xkbcommon/xkbcommon.h>

#include "platform/types.h"

namespace platform::x11 {

/// Tells what keys mean under the user's layout. The layout is costly to fetch and many runs need
/// none, so it is fetched at the first key.
class Keyboard {
public:
    struct Meaning {
        USHORT key;         ///< VK_NULL if it is no virtual key
        char32_t character; ///< 0 if it types none
    };

    explicit Keyboard(xcb_connection_t* xcb) : xcb_(xcb) {}

    Meaning Translate(const xcb_key_press_event_t& event, bool down);

    /// For when the layout has changed.
    void Forget() { state_.reset(); }

private:
    struct Unref {
        void operator()(xkb_state* state) const { xkb_state_unref(state); }
    };

    void Load();

    xcb_connection_t* xcb_;
    std::unique_ptr<xkb_state, Unref> state_;

    // A key comes up as what it went down as, even if Shift has changed meanwhile.
    std::array<USHORT, 256> pressedAs_{};
};

} // namespace platform::x11
