/*
 * Sees requests about windows, focus and stacking through an ordered run of stages. Update and
 * Commit send what has changed and, where that must be followed up, put the run back to its first
 * stage. Hear mostly marks earlier sightings as stale, while NextChange moves the run on and then
 * looks for a difference to report. A stage ends once its wish is granted or its grace is over, so
 * a refusal cannot hold up the rest. Comparisons with < and > rely on the order in which Stage
 * lists its values.
 */
#include "platform/display/x11/negotiation.h"

#include <algorithm>
#include <utility>

#include "platform/display/poll.h"
#include "platform/display/x11/requests.h"
#include "platform/win.h"

namespace platform::x11 {
namespace {

// Some window managers act on a request only when they next draw. One that has read a request and
// not acted on it in this time has refused it.
constexpr Milliseconds kGrace = 500;

} // namespace

void Negotiation::Update(HWND window, const TopLevel& wanted) {
    NativeWindow& native = windows_.try_emplace(window, connection_, fence_, window).first->second;
    // It will come up in front, and may be covered again by the time that the others are sent.
    if (native.Id() == XCB_NONE && wanted.active)
        std::erase(restackings_, Restacking{window, HWND_TOP});
    // An owner that has no X window yet counts as XCB_NONE here. Commit names the owners again, so
    // the order of the updates before it does not matter.
    if (native.Update(wanted, IdOf(windows_, wanted.owner)))
        Enter(Stage::Arrivals);
}

void Negotiation::Commit() {
    NameOwners();
    // In an earlier stage the restackings stay queued, and FinishStage sends them after the focus
    // is done.
    if (stage_ > Stage::Focus)
        SendRestackings();
    if (focus_.Update(stage_ > Stage::Focus))
        Enter(Stage::Arrivals);
}

void Negotiation::Hear(const xcb_generic_event_t& event) {
    switch (CodeOf(event)) {
    case XCB_CONFIGURE_NOTIFY:
        if (const auto& notice = As<xcb_configure_notify_event_t>(event); !fence_.Take(notice))
            return LookAgain(notice.window, event);
        // A notice that the fence takes is about no single window, so it may date any sighting.
        for (auto& [handle, window] : windows_)
            window.LookAgain(event.full_sequence);
        return;
    case XCB_REPARENT_NOTIFY:
        if (const auto& notice = As<xcb_reparent_notify_event_t>(event);
            NativeWindow* window = FindById(windows_, notice.window))
            window->SetFrame(notice.parent);
        return fence_.Repeat();
    case XCB_MAP_NOTIFY:
        if (NativeWindow* window = FindById(windows_, As<xcb_map_notify_event_t>(event).window))
            window->SetMapped();
        fence_.Repeat();
        [[fallthrough]];
    case XCB_UNMAP_NOTIFY:
        // Both notices keep the window at the same place, so an unmapping can be read as a mapping
        // here.
        return LookAgain(As<xcb_map_notify_event_t>(event).window, event);
    case XCB_FOCUS_IN:
        // The user may have raised an owner.
        if (stage_ == Stage::Settled)
            CheckOrder();
        [[fallthrough]];
    case XCB_FOCUS_OUT:
        // This is all that some windows hear of a switch to another desktop.
        return LookAgain(As<xcb_focus_in_event_t>(event).event, event);
    case XCB_PROPERTY_NOTIFY:
        if (const auto& notice = As<xcb_property_notify_event_t>(event);
            IsLookedAt(connection_, notice.atom))
            LookAgain(notice.window, event);
        return;
    default:
        return;
    }
}

// Changes to windows are reported from the Focus stage on, but those of the focus only after it,
// since its own requests may still be under way.
std::optional<Event> Negotiation::NextChange(bool inputRead) {
    Advance();
    if (stage_ < Stage::Focus)
        return std::nullopt;
    for (auto& [handle, window] : windows_) {
        if (std::optional<Event> change = window.NextChange(inputRead))
            return change;
    }
    return stage_ > Stage::Focus ? focus_.NextChange() : std::nullopt;
}

// Requests must be posted before this is called, as the stage waits for the latest ticket.
// Clearing the deadline gives the new stage its full grace.
void Negotiation::Enter(Stage stage) {
    stage_ = stage;
    asked_ = fence_.Latest();
    deadline_.reset();
}

// One call may pass several stages, if the fence is passed and nothing is left to wait for. The
// grace starts only when the fence is first found passed: at 2000 the deadline becomes 2500, a
// call at 2499 still waits, and one at 2500 finishes the stage, granted or not.
void Negotiation::Advance() {
    while (stage_ != Stage::Settled && fence_.HasPassed(asked_)) {
        if (!deadline_)
            deadline_ = MonotonicTime() + kGrace;
        if (!IsGranted() && MonotonicTime() < *deadline_)
            return;
        FinishStage();
    }
}

bool Negotiation::IsGranted() {
    if (stage_ == Stage::Focus)
        return focus_.IsGranted();
    return std::ranges::all_of(windows_, [this](NativeWindows::value_type& entry) {
        NativeWindow& window = entry.second;
        return stage_ == Stage::Arrivals ? window.HasArrived()
               : stage_ == Stage::States ? window.HasItsState()
                                         : !window.IsCoveredByLateOwner();
    });
}

void Negotiation::FinishStage() {
    if (stage_ == Stage::Arrivals) {
        // Repeated requests post a new ticket, which Enter then picks up, so the States stage
        // waits for them as well.
        for (auto& [handle, window] : windows_)
            window.RepeatState();
        Enter(Stage::States);
    } else if (stage_ == Stage::States) {
        for (auto& [handle, window] : windows_)
            window.FinishState();
        focus_.Repeat();
        Enter(Stage::Focus);
    } else if (stage_ == Stage::Focus) {
        focus_.Finish();
        SendRestackings();
        CheckOrder();
    } else {
        MendOrder();
    }
}

void Negotiation::CheckOrder() {
    if (std::ranges::none_of(windows_, &NativeWindow::HasLateOwner,
                             &NativeWindows::value_type::second))
        return Enter(Stage::Settled);
    // The ticket goes behind the restackings just sent, so that the order is not judged before
    // they are read.
    fence_.Post();
    Enter(Stage::Order);
}

// One window at a time, since it may be the owner of the next.
void Negotiation::MendOrder() {
    for (auto& [handle, window] : windows_) {
        if (window.IsCoveredByLateOwner()) {
            // Remaking counts the present owner as the first one, so the window is no longer late.
            // Its new id must then be named to the windows it owns, which may make them late in
            // turn and bring another round.
            window.Remake();
            NameOwners();
            return Enter(Stage::Arrivals);
        }
    }
    Enter(Stage::Settled);
}

void Negotiation::NameOwners() {
    for (auto& [handle, window] : windows_) {
        if (window.SetOwner(IdOf(windows_, window.Believed().owner)))
            DoubtOwnedBy(handle);
    }
}

// A window manager that gives a window a new owner may lose track of what that window owns.
void Negotiation::DoubtOwnedBy(HWND owner) {
    // Goes down the whole chain: if A owns B and B owns C, a new owner for A puts both B and C in
    // doubt. This ends only because ownership runs in no circle.
    for (auto& [handle, window] : windows_) {
        if (window.Believed().owner == owner) {
            window.CountOwnerAsLate();
            DoubtOwnedBy(handle);
        }
    }
}

void Negotiation::SendRestackings() {
    // The queue is emptied first and sent in the order it was filled. An entry is dropped if its
    // window, or the one it should go behind, has no X window by now.
    for (const auto [window, behind] : std::exchange(restackings_, {})) {
        const xcb_window_t id = IdOf(windows_, window);
        const xcb_window_t sibling = IdOf(windows_, behind);
        if (id != XCB_NONE && behind == HWND_TOP)
            RequestStacking(connection_, id, XCB_STACK_MODE_ABOVE, XCB_NONE);
        else if (id != XCB_NONE && (behind == HWND_BOTTOM || sibling != XCB_NONE))
            RequestStacking(connection_, id, XCB_STACK_MODE_BELOW, sibling);
    }
}

void Negotiation::LookAgain(xcb_window_t id, const xcb_generic_event_t& event) {
    // The search does not stop at a match, because windows without a frame of their own share the
    // root as theirs.
    for (auto& [handle, window] : windows_) {
        if (id == window.Id() || id == window.Frame())
            window.LookAgain(event.full_sequence);
    }
}

} // namespace platform::x11
