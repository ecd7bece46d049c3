#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/event.h"
#include "platform/raster/region.h"
#include "platform/raster/surface.h"
#include "platform/shell.h"

namespace platform {

/// What a frame has beyond other windows.
struct Frame {
    ULONG flags = 0;
    HWND client = NULLHANDLE;
    SizeState state = SizeState::Normal;
    bool maximized = false; ///< `restored` is in use; it stays so while the frame is minimised
    Box restored;
};

/// The pixels of a window of the desktop and of all windows within it.
struct Backing {
    Surface surface;
    Region damage; ///< what the display does not show yet
};

/// A node of the window tree.
///
/// Any window procedure may destroy any window, so no pointer to one is kept across a message:
/// the window is looked up again by its handle.
struct Window {
    HWND handle = NULLHANDLE;
    PFNWP procedure = nullptr;
    ULONG style = 0;
    std::string text;
    std::vector<void*> words;

    Window* parent = nullptr;
    std::vector<Window*> children; ///< from the back to the front
    HWND owner = NULLHANDLE;
    HWND lastFocus = NULLHANDLE; ///< where the focus goes when this window is activated
    HSWITCH listEntry = NULLHANDLE;

    Box place;              ///< in the parent
    HWND behind = HWND_TOP; ///< where in the z-order it was last put
    bool shown = false;
    bool dying = false; ///< it has been sent WM_DESTROY

    /// Both on the backing surface: what waits to be painted, and what the WM_PAINT now under way
    /// is about.
    Region invalid;
    Region painting;

    std::optional<Frame> frame;
    std::unique_ptr<Backing> backing; ///< for the desktop's children alone

    bool IsDesktop() const { return handle == HWND_DESKTOP; }
    bool IsTopLevel() const { return parent && parent->IsDesktop(); }
    SizeState State() const { return frame ? frame->state : SizeState::Normal; }
    Box Bounds() const { return {0, 0, place.Width(), place.Height()}; }
};

} // namespace platform
