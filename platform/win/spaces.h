#pragma once

// The presentation spaces that are open on windows.

#include <optional>

#include "platform/win/window.h"

namespace platform {

/// A space on what shows of the window, or on nothing for the null handle. One that is for
/// painting is also confined to `invalid`. Gives the null handle and an error code if it fails.
HPS OpenSpace(HWND hwnd, std::optional<Region> invalid = std::nullopt);

/// Closes a space, if it is of the kind named. The windows that painting has drawn over become
/// invalid there.
bool ClosePlainSpace(HPS hps);
bool ClosePaintSpace(HPS hps);
void CloseAllSpaces();

bool IsPaintSpaceOpen();

/// Makes the spaces follow their windows, and adds what they have drawn to the backings' damage.
void RefreshSpaces();

} // namespace platform
