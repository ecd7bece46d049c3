#pragma once

#include <optional>
#include <vector>

#include "platform/display/x11/keyboard_focus.h"

namespace platform::x11 {

/// The program's dealings with a window manager, which answers late, animates, or says no.
///
/// Each request goes out at once. But one may be lost, or undone by the late effects of those
/// before it, so they are then seen through in stages, and each is repeated once if need be.
/// Nothing is reported meanwhile. What differs from the program's belief afterwards, is.
class Negotiation {
public:
    explicit Negotiation(Connection& connection)
        : connection_(connection), fence_(connection), focus_(connection, fence_, windows_) {}

    NativeWindows& Windows() { return windows_; }
    KeyboardFocus& Focus() { return focus_; }

    /// As in Display.
    void Update(HWND window, const TopLevel& wanted);
    void Restack(HWND window, HWND behind) { restackings_.push_back({window, behind}); }
    void Commit();

    /// Takes in any event, of which those about the windows' places and states matter.
    void Hear(const xcb_generic_event_t& event);

    /// Moves on as far as can be, and gives one thing that the program has to be told. `inputRead`
    /// says that no event waits.
    std::optional<Event> NextChange(bool inputRead);

    /// When NextChange is due even if nothing is heard. None unless the desktop is in arrears.
    std::optional<Milliseconds> Deadline() const { return deadline_; }

private:
    /// What is being waited for. Each of these may upset the ones after it.
    enum class Stage { Arrivals, States, Focus, Order, Settled };

    struct Restacking {
        HWND window;
        HWND behind;

        friend bool operator==(const Restacking&, const Restacking&) = default;
    };

    void Enter(Stage stage);
    void Advance();
    bool IsGranted();
    void FinishStage();
    void CheckOrder();
    void MendOrder();
    void NameOwners();
    void DoubtOwnedBy(HWND owner);
    void SendRestackings();
    void LookAgain(xcb_window_t id, const xcb_generic_event_t& event);

    Connection& connection_;
    Fence fence_;
    NativeWindows windows_;
    KeyboardFocus focus_;
    std::vector<Restacking> restackings_; // which cannot be checked, and so wait for Order

    Stage stage_ = Stage::Settled;
    Fence::Ticket asked_ = 0; // behind the requests of this stage
    std::optional<Milliseconds> deadline_;
};

} // namespace platform::x11
