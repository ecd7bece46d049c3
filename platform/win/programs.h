#pragma once

// What the message loop needs to watch the programs that were started.

#include <optional>
#include <vector>

#include "platform/display/display.h"

namespace platform {

/// For each program a file that becomes readable when it ends, or a negative number.
std::vector<int> ProgramDescriptors();

/// How long the loop may sleep, if some program has no such file.
std::optional<Milliseconds> ProgramCheckInterval();

/// Reaps the programs that have ended and posts their notifications.
void PostProgramEnds();

} // namespace platform
