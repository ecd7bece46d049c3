/*
 * Keeps the timers in an unsorted list, with due times on the display's clock. The message loop
 * takes at most one due timer in each idle step and turns it into WM_TIMER; before sleeping it
 * asks for the time to the next one.
 */
#include "platform/win/timers.h"

#include <algorithm>

#include "platform/win/session.h"

namespace platform {

void Timers::Start(HWND window, ULONG id, Milliseconds period, Milliseconds now) {
    // Starting a timer that already runs replaces it, so a window and identifier occur at most
    // once.
    Stop(window, id);
    // A period of 0 would divide by zero in TakeDue.
    period = std::max<Milliseconds>(period, 1);
    timers_.push_back({window, id, period, now + period});
}

bool Timers::Stop(HWND window, ULONG id) {
    return std::erase_if(timers_,
                         [=](const Timer& t) { return t.window == window && t.id == id; }) > 0;
}

void Timers::StopAll(HWND window) {
    std::erase_if(timers_, [=](const Timer& t) { return t.window == window; });
}

// Missed ticks are merged into one. With a period of 50, a timer due at 100 and taken at 230 is
// next due at 230 + 50 - 30 = 250, still in step with 100.
std::optional<Timers::Timer> Timers::TakeDue(Milliseconds now) {
    const auto timer = std::ranges::min_element(timers_, {}, &Timer::due);
    if (timer == timers_.end() || timer->due > now)
        return std::nullopt;
    // Counted from when it was due, so that a late tick does not shift the ones after it.
    timer->due = now + timer->period - (now - timer->due) % timer->period;
    return *timer;
}

std::optional<Milliseconds> Timers::TimeToNext(Milliseconds now) const {
    if (timers_.empty())
        return std::nullopt;
    return std::ranges::min(timers_, {}, &Timer::due).due - now;
}

} // namespace platform

using namespace platform;

ULONG WinStartTimer(HAB hab, HWND hwnd, ULONG id, ULONG milliseconds) {
    if (!CheckAnchor(hab) || !Windows().Find(hwnd))
        return 0;
    Session& session = TheSession();
    session.timers.Start(hwnd, id, milliseconds, session.display->Now());
    return id;
}

BOOL WinStopTimer(HAB hab, HWND hwnd, ULONG id) {
    if (!CheckAnchor(hab) || !Windows().Find(hwnd))
        return false;
    return TheSession().timers.Stop(hwnd, id) || Fail(ERR_NOT_FOUND);
}
