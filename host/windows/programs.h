#pragma once

// Starting and ending other programs. Absent with TESSEL_RESTACK_WINDOWS.

#include <cstdint>

#include "kernel/foundation/string.h"

#ifndef TESSEL_RESTACK_WINDOWS

/// The kinds of program. Every other value means mPROGPM.
inline constexpr int mPROGPM = 0;
inline constexpr int mPROGFULLSCREEN = 1;
inline constexpr int mPROGTEXTWINDOW = 2;

/// Starts a child program and returns its handle, 0 if it did not start. Its end reaches the
/// notify window as mWMGAPPTRMNFY, with that handle as mp1.
std::uint32_t mWinStartProgram(std::uint32_t notifyWindow, const mString& program, int type);
/// Returns 0, or -1 when PM refuses, as for a program that has ended already.
int mWinStopProgram(std::uint32_t program);

#endif
