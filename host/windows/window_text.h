#pragma once

// The texts of a PM window: its own, and its entry in the Window List.

#include <cstdint>

#include "kernel/foundation/string.h"

/// False when PM refuses.
bool mWinSetText(std::uint32_t window, const mString& text);
#ifndef TESSEL_RESTACK_WINDOWS
mString mWinQueryText(std::uint32_t window);
#endif

/// The entry shows the first 63 characters of the title.
void mWinAddSwitchEntry(std::uint32_t frame, const mString& title);
/// Returns 0, or PM's error code.
int mWinRemoveSwitchEntry(std::uint32_t frame);
