#pragma once

#include <map>
#include <optional>

#include "platform/display/display.h"
#include "platform/display/x11/fence.h"
#include "platform/display/x11/sighting.h"

namespace platform::x11 {

/// A window of the desktop on the X server. It keeps apart what the program believes, which it has
/// either asked for or been told, and what the desktop has done.
///
/// The X window exists only while it is shown. That way every showing is a first one, and none has
/// to wait for the window manager to be done with the withdrawal before it.
class NativeWindow {
public:
    NativeWindow(Connection& connection, Fence& fence, HWND handle)
        : connection_(connection), fence_(fence), handle_(handle) {}
    NativeWindow(const NativeWindow&) = delete;
    NativeWindow& operator=(const NativeWindow&) = delete;
    ~NativeWindow() { Destroy(); }

    HWND Handle() const { return handle_; }
    const TopLevel& Believed() const { return believed_; }

    /// XCB_NONE while the window is hidden.
    xcb_window_t Id() const { return id_; }

    /// The parent that the window manager has given it, or else the root.
    xcb_window_t Frame() const { return frame_; }

    void Present(const Surface& surface, const Box& box);

    // Asking

    /// Asks for whatever is news. True if that is its coming or a size state, which takes the
    /// steps below to see through.
    bool Update(const TopLevel& wanted, xcb_window_t owner);

    /// True if the X window was up, with another owner.
    bool SetOwner(xcb_window_t owner);

    bool HasArrived();
    bool HasItsState();
    void RepeatState();

    /// Asks for what had to wait for the state.
    void FinishState();

    /// Some window managers read a window's owner only as the window comes up. One that was named
    /// later can then cover it, until it is made again.
    bool HasLateOwner() const { return id_ && owner_ && owner_ != firstOwner_; }
    void CountOwnerAsLate() { firstOwner_ = XCB_NONE; }
    bool IsCoveredByLateOwner();
    void Remake();

    // Hearing

    const Sighting& Seen();

    /// `sequence` is that of the event which tells that something has changed.
    void LookAgain(std::uint32_t sequence);
    void SetFrame(xcb_window_t frame);
    void SetMapped() { mapped_ = true; }

    /// One thing that the desktop has done and the program does not believe, but will from now on.
    /// That the window has left the screen is kept back until `inputRead`, lest it undo clicks
    /// that came before.
    std::optional<Event> NextChange(bool inputRead);

private:
    void Create();
    void Destroy();
    bool CanShow();
    void ChangeState(bool wasMinimized);
    void ChangeArea();
    void SetLimits();
    SizeState SeenState();

    Connection& connection_;
    Fence& fence_;
    HWND handle_;
    xcb_window_t id_ = XCB_NONE;
    xcb_window_t frame_ = XCB_NONE;
    xcb_window_t owner_ = XCB_NONE;
    xcb_window_t firstOwner_ = XCB_NONE; // as the X window was made
    xcb_gcontext_t gc_ = XCB_NONE;

    TopLevel believed_;
    Fence::Ticket asked_ = 0;    // behind the last request
    bool changingState_ = false; // from the request to FinishState

    std::optional<Sighting> seen_; // none if something has changed since
    bool mapped_ = false;          // has been so at least once
    bool onScreen_ = false;        // as last reported
    bool remade_ = false;          // and so has left the screen, which is yet to be reported
};

using NativeWindows = std::map<HWND, NativeWindow>;

/// XCB_NONE for a window that is hidden or unknown, and null for an X window that is not ours.
xcb_window_t IdOf(const NativeWindows& windows, HWND handle);
NativeWindow* FindById(NativeWindows& windows, xcb_window_t id);

} // namespace platform::x11
