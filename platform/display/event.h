#pragma once

// What a display reports. Points and boxes are in the coordinates of the window's surface, unless
// said otherwise.

#include <variant>

#include "platform/raster/box.h"
#include "platform/types.h"

namespace platform {

enum class SizeState { Normal, Minimized, Maximized };

enum class PointerAction { Move, Press, Release };

/// While a button is held, the window in which it went down gets these wherever the pointer is.
struct PointerEvent {
    HWND window;
    PointerAction action;
    USHORT button; ///< its virtual key
    POINTL point;
    ULONG time;
};

struct KeyEvent {
    HWND window; ///< null for whichever has the focus
    bool down;
    USHORT key;         ///< VK_NULL if it is no virtual key
    char32_t character; ///< 0 if it types none
    ULONG time;
};

/// What is held and locked. Keys also change while they go to other programs.
struct ModifierEvent {
    bool shift;
    bool control;
    bool alt;
    bool capsLock;
    bool numLock;
    bool button1;
    bool button2;
    bool button3;
};

struct FocusEvent {
    HWND window;
    bool gained;
};

/// The window is not where the program believes: the user moved it, or the desktop had its way.
struct PlaceEvent {
    HWND window;
    Box area; ///< on the screen
};

struct SizeStateEvent {
    HWND window;
    SizeState state;
};

/// The window has left the screen, as it does when the user switches to another desktop.
struct OffScreenEvent {
    HWND window;
};

/// The display has lost these pixels.
struct ExposeEvent {
    HWND window;
    Box area;
};

struct CloseEvent {
    HWND window;
};

using Event = std::variant<PointerEvent, KeyEvent, ModifierEvent, FocusEvent, PlaceEvent,
                           SizeStateEvent, OffScreenEvent, ExposeEvent, CloseEvent>;

} // namespace platform
