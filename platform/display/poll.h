#pragma once

#include <optional>
#include <span>

#include "platform/display/display.h"

namespace platform {

/// Milliseconds since the system started.
Milliseconds MonotonicTime();

/// Sleeps until one of the files is readable, the time is up or a signal arrives, and tells
/// whether it was the first.
bool AwaitReadable(std::span<const int> files, std::optional<Milliseconds> timeout);

} // namespace platform
