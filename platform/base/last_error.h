#pragma once

#include <cstdint>

namespace platform {

/// Records why a call failed, for WinGetLastError. Gives false, so that a call can return it.
bool Fail(std::uint32_t code);

/// The code of the last failure, or 0. Asking forgets it.
std::uint32_t TakeLastError();

} // namespace platform
