#pragma once

#include <optional>
#include <vector>

#include "platform/display/display.h"

namespace platform {

/// The running timers, each known by its window and identifier.
class Timers {
public:
    struct Timer {
        HWND window;
        ULONG id;
        Milliseconds period;
        Milliseconds due;
    };

    /// A period of 0 is taken as 1.
    void Start(HWND window, ULONG id, Milliseconds period, Milliseconds now);

    /// False if there is no such timer.
    bool Stop(HWND window, ULONG id);
    void StopAll(HWND window);

    /// The timer that has been due the longest, which is set for its next tick after `now`.
    std::optional<Timer> TakeDue(Milliseconds now);

    /// None if no timer runs.
    std::optional<Milliseconds> TimeToNext(Milliseconds now) const;

private:
    std::vector<Timer> timers_;
};

} // namespace platform
