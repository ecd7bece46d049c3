/*
 * Translates X key events into virtual keys and characters by means of the server's own keymap.
 * The keymap is loaded when a key arrives and none is held, so a change of layout costs nothing
 * until the next key. Each event brings its full modifier state; the only thing remembered between
 * keys is what each was pressed as.
 */
#include "platform/display/x11/keyboard.h"

#include <algorithm>
#include <utility>

#include <xkbcommon/xkbcommon-x11.h>

#include "platform/win/keys.h"

namespace platform::x11 {
namespace {

// How the state of a core event holds the modifiers and the layout's group.
constexpr unsigned kModifierMask = 0xFF;
// A state of 0x2010 holds the modifiers 0x10 and, in bits 13 and 14, the group 1.
constexpr unsigned kGroupShift = 13;
constexpr unsigned kGroupMask = 3;

struct KeyName {
    xkb_keysym_t symbol;
    USHORT key;
};

// Keys that just type a character are not listed. They get VK_NULL and are known by their
// character.
constexpr KeyName kKeys[] = {
    {XKB_KEY_Break, VK_BREAK},
    {XKB_KEY_BackSpace, VK_BACKSPACE},
    {XKB_KEY_Tab, VK_TAB},
    {XKB_KEY_ISO_Left_Tab, VK_BACKTAB},
    {XKB_KEY_Return, VK_NEWLINE},
    {XKB_KEY_KP_Enter, VK_ENTER},
    {XKB_KEY_Shift_L, VK_SHIFT},
    {XKB_KEY_Shift_R, VK_SHIFT},
    {XKB_KEY_Control_L, VK_CTRL},
    {XKB_KEY_Control_R, VK_CTRL},
    {XKB_KEY_Alt_L, VK_ALT},
    {XKB_KEY_Alt_R, VK_ALT},
    {XKB_KEY_Meta_L, VK_ALT},
    {XKB_KEY_Meta_R, VK_ALT},
    {XKB_KEY_ISO_Level3_Shift, VK_ALTGRAF},
    {XKB_KEY_Mode_switch, VK_ALTGRAF},
    {XKB_KEY_Pause, VK_PAUSE},
    {XKB_KEY_Caps_Lock, VK_CAPSLOCK},
    {XKB_KEY_Escape, VK_ESC},
    {XKB_KEY_space, VK_SPACE},
    {XKB_KEY_Prior, VK_PAGEUP},
    {XKB_KEY_KP_Prior, VK_PAGEUP},
    {XKB_KEY_Next, VK_PAGEDOWN},
    {XKB_KEY_KP_Next, VK_PAGEDOWN},
    {XKB_KEY_End, VK_END},
    {XKB_KEY_KP_End, VK_END},
    {XKB_KEY_Home, VK_HOME},
    {XKB_KEY_KP_Home, VK_HOME},
    {XKB_KEY_Left, VK_LEFT},
    {XKB_KEY_KP_Left, VK_LEFT},
    {XKB_KEY_Up, VK_UP},
    {XKB_KEY_KP_Up, VK_UP},
    {XKB_KEY_Right, VK_RIGHT},
    {XKB_KEY_KP_Right, VK_RIGHT},
    {XKB_KEY_Down, VK_DOWN},
    {XKB_KEY_KP_Down, VK_DOWN},
    {XKB_KEY_Insert, VK_INSERT},
    {XKB_KEY_KP_Insert, VK_INSERT},
    {XKB_KEY_Delete, VK_DELETE},
    {XKB_KEY_KP_Delete, VK_DELETE},
    {XKB_KEY_Print, VK_PRINTSCRN},
    {XKB_KEY_Sys_Req, VK_SYSRQ},
    {XKB_KEY_Scroll_Lock, VK_SCRLLOCK},
    {XKB_KEY_Num_Lock, VK_NUMLOCK},
};

USHORT VirtualKey(xkb_keysym_t symbol) {
    if (symbol >= XKB_KEY_F1 && symbol <= XKB_KEY_F24)
        return VK_F1 + (symbol - XKB_KEY_F1);
    const auto* found = std::ranges::find(kKeys, symbol, &KeyName::symbol);
    return found == std::end(kKeys) ? VK_NULL : found->key;
}

} // namespace

Keyboard::Meaning Keyboard::Translate(const xcb_key_press_event_t& event, bool down) {
    // If loading fails, the key has no meaning, and the next one tries again.
    if (!state_)
        Load();
    if (!state_)
        return {};
    // The event's state replaces the old one outright, so keys pressed while another window had
    // the focus can't leave it wrong.
    xkb_state_update_mask(state_.get(), event.state & kModifierMask, 0, 0, 0, 0,
                          event.state >> kGroupShift & kGroupMask);
    USHORT key = VirtualKey(xkb_state_key_get_one_sym(state_.get(), event.detail));
    // A release must name the same key as its press. Tab pressed with Shift is VK_BACKTAB; if
    // Shift comes up first, the release alone would translate to VK_TAB.
    const USHORT earlier = std::exchange(pressedAs_[event.detail], down ? key : VK_NULL);
    if (!down && earlier != VK_NULL)
        key = earlier;
    // XKB gives Delete the control character 0x7F, which is not to be typed as text.
    return {key, key == VK_DELETE ? 0 : xkb_state_key_get_utf32(state_.get(), event.detail)};
}

void Keyboard::Load() {
    // The keymap comes from the server, so no directories with layout files are needed.
    xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_DEFAULT_INCLUDES);
    const int device = xkb_x11_get_core_keyboard_device_id(xcb_);
    xkb_keymap* keymap = nullptr;
    if (context && device >= 0)
        keymap = xkb_x11_keymap_new_from_device(context, xcb_, device, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (keymap)
        state_.reset(xkb_state_new(keymap));
    // The state holds its own reference to the keymap, and that one to the context, so both can be
    // let go here. Either may be null.
    xkb_keymap_unref(keymap);
    xkb_context_unref(context);
}

} // namespace platform::x11
