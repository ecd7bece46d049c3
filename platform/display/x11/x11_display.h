#pragma once

#include <memory>

#include "platform/display/display.h"

namespace platform {

/// The X server that DISPLAY names. Gives null, and ERR_NO_DISPLAY or ERR_UNSUPPORTED_DISPLAY.
/// Unless the program has taken SIGPIPE in hand, that signal no longer ends it.
std::unique_ptr<Display> OpenX11Display();

} // namespace platform
