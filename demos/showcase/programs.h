#pragma once

// The five programs that showcase starts, and which of them are running.

#include <cstdint>

#include "kernel/windows/window.h"

namespace showcase {

/// Starts the program of a button, or beeps if it is running already. Its end reaches the window as
/// mWMGAPPTRMNFY. A number that is no button does nothing.
void StartProgram(int button, const mWindow& notify);

/// Takes note that the program with this handle has ended.
void ForgetProgram(std::uint32_t handle);

/// Asks all that are running to end.
void StopPrograms();

} // namespace showcase
