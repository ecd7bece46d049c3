#pragma once

#include <optional>

#include "platform/display/event.h"
#include "platform/win.h"

namespace platform {

/// A message with the time and the pointer's place of this moment.
QMSG MakeMessage(HWND hwnd, ULONG msg, MPARAM mp1 = 0, MPARAM mp2 = 0);

/// Acts on what the display reports, and gives the message for the loop, if there is one.
std::optional<QMSG> HandleEvent(const Event& event);

} // namespace platform
