#pragma once

#include "kernel/foundation/justification.h"

/// Vertical alignments. Like the horizontal ones, each is a single bit.
inline constexpr int mALIGNBOTTOM = 0x10;
inline constexpr int mALIGNBASELINE = 0x20;
inline constexpr int mALIGNMIDDLE = 0x40;
inline constexpr int mALIGNTOP = 0x80;
