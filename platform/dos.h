#pragma once

// File search and the beep. These calls give their result and leave nothing for WinGetLastError.

#include "platform/types.h"

using APIRET = ULONG;
inline constexpr APIRET DOS_OK = 0;
inline constexpr APIRET DOS_NOT_FOUND = 1;
inline constexpr APIRET DOS_BAD_ARGUMENT = 2;
inline constexpr APIRET DOS_NO_DISPLAY = 3;

inline constexpr ULONG SEARCH_CUR_DIRECTORY = 1; ///< try the current folder first
inline constexpr ULONG SEARCH_ENVIRONMENT = 2;   ///< `path` names the variable that holds the list

/// Looks for a file in a list of folders with ':' between them, and gives its absolute name. A
/// name that does not fit into `size` bytes with its terminator counts as not found.
APIRET DosSearchPath(ULONG flags, const char* path, const char* name, char* result, ULONG size);

/// Rings the display's bell, without waiting for it. Needs a session.
APIRET DosBeep(ULONG hertz, ULONG milliseconds);
