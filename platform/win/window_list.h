#pragma once

#include <string>

#include "platform/win/window.h"

namespace platform {

/// The title under which the Window List shows the window, or null if it does not.
const std::string* ListedTitle(const Window& window);

/// Does nothing if the window has no entry.
void RemoveListEntry(Window& window);

} // namespace platform
