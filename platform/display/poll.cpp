/*
 * Wraps the steady clock and poll() for a display's event loop, as a wait on several files with an
 * optional limit.
 */
#include "platform/display/poll.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <vector>

#include <poll.h>

namespace platform {

Milliseconds MonotonicTime() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool AwaitReadable(std::span<const int> files, std::optional<Milliseconds> timeout) {
    constexpr Milliseconds kForever = -1;
    std::vector<pollfd> watched;
    for (const int file : files)
        watched.push_back({file, POLLIN, 0});
    // A negative timeout becomes 0, or poll() would take it for no limit. One past INT_MAX is cut,
    // so the wait may end early.
    const Milliseconds limit = timeout ? std::clamp<Milliseconds>(*timeout, 0, INT_MAX) : kForever;
    return poll(watched.data(), watched.size(), static_cast<int>(limit)) > 0;
}

} // namespace platform
