#pragma once

// Posted messages, timers and the time.

#include <cstdint>

#include "kernel/windows/message.h"

/// False when PM refuses. A code that does not translate arrives as mNOCODE.
bool mWinPostMessage(std::uint32_t window, const mMessage& message);
/// Posts the message that ends the message loop. Returns 0, or -1 when PM refuses.
int mWinPostQuit(std::uint32_t window);

/// False when PM refuses.
bool mWinStartTimer(std::uint32_t window, int id, int milliseconds);
bool mWinStopTimer(std::uint32_t window, int id);

/// Milliseconds since the system started: now, and when the message last read was posted.
std::uint32_t mWinTickCount();
std::uint32_t mWinMessageTime();
