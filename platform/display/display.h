#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/display/event.h"
#include "platform/raster/surface.h"
#include "platform/types.h"

namespace platform {

using Milliseconds = std::int64_t;

/// What the window manager is to put round a window and let the user do with it.
struct Decorations {
    bool border = false;
    bool titleBar = false;
    bool closeButton = false;
    bool minimizeButton = false;
    bool maximizeButton = false;
    bool resizable = false;

    friend bool operator==(const Decorations&, const Decorations&) = default;
};

/// A window of the desktop, as it should be.
struct TopLevel {
    Box area; ///< of its surface, on the screen
    bool shown = false;
    bool active = false;
    SizeState state = SizeState::Normal;
    std::optional<Box> restored; ///< the area to return to, if it is or will come back maximised
    Decorations decorations;
    HWND owner = NULLHANDLE;
    std::u32string title;
    std::optional<std::u32string> taskbarTitle; ///< none keeps it off the taskbar

    bool IsMinimized() const { return state == SizeState::Minimized; }

    friend bool operator==(const TopLevel&, const TopLevel&) = default;
};

/// Where windows are shown and input comes from. It knows only the windows of the desktop, by
/// their handles. y grows upward.
///
/// A desktop may act late, or refuse. The last request wins, and once the desktop is done with it,
/// the display reports where the outcome differs. It never reports the states on the way.
class Display {
public:
    virtual ~Display() = default;

    virtual Box Screen() const = 0;

    /// The longest side that a window may have.
    virtual int LargestSide() const = 0;

    /// Whether a minimised window is activated when it comes back, and the other way round.
    virtual bool RestoringActivates() const = 0;

    /// Makes the window, in front of the others, or brings it up to date. What the display itself
    /// has reported of the window is no change to it.
    virtual void Update(HWND window, const TopLevel& wanted) = 0;
    virtual void Remove(HWND window) = 0;

    /// For a window that is shown. `behind` is another such, HWND_TOP or HWND_BOTTOM.
    virtual void Restack(HWND window, HWND behind) = 0;

    /// Ends a change made of the three calls above, in which every window was updated.
    virtual void Commit() = 0;

    /// Shows a box of the window's surface, which holds all of it.
    virtual void Present(HWND window, const Surface& surface, const Box& box) = 0;

    virtual void Beep(ULONG hertz, ULONG milliseconds) = 0;
    virtual POINTL PointerPosition() = 0;
    virtual Milliseconds Now() const = 0;

    /// Never waits.
    virtual std::optional<Event> NextEvent() = 0;
    virtual bool IsLost() const = 0;

    /// Sleeps until there may be an event, one of the files is readable, or the time is up. False
    /// means that nothing more will happen, which ends the message loop.
    virtual bool Wait(std::span<const int> files, std::optional<Milliseconds> timeout) = 0;
};

} // namespace platform
