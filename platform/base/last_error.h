#pragma once

#include "platform/types.h"

namespace platform {

/// Records why a call failed, for WinGetLastError. Gives false, so that a call can return it.
bool Fail(ERRORID code);

/// The code of the last failure, or ERR_NONE. Asking forgets it.
ERRORID TakeLastError();

} // namespace platform
