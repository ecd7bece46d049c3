#pragma once

// The types and error codes that all calls of the platform layer share.

#include <cstdint>

using BYTE = std::uint8_t;
using SHORT = std::int16_t;
using USHORT = std::uint16_t;
using LONG = std::int32_t;
using ULONG = std::uint32_t;

/// Any value but 0 is true.
using BOOL = std::uint32_t;

/// A number with 16 integer and 16 fraction bits.
using FIXED = std::int32_t;
inline constexpr FIXED FIXED_ONE = 0x10000;

/// A number that stands for an object of the platform layer. A null, stale or wrong-kind handle
/// makes a call fail with ERR_BAD_HANDLE.
using LHANDLE = std::uint32_t;
inline constexpr LHANDLE NULLHANDLE = 0;

using HAB = LHANDLE;     ///< the anchor block, which stands for the session
using HWND = LHANDLE;    ///< a window
using HPS = LHANDLE;     ///< a presentation space
using HMODULE = LHANDLE; ///< a holder of resources; only null, the program itself, exists

struct POINTL {
    LONG x;
    LONG y;
};

/// Each call says whether the right and top edges belong to the rectangle.
struct RECTL {
    LONG xLeft;
    LONG yBottom;
    LONG xRight;
    LONG yTop;
};

/// Why a call failed, as WinGetLastError reports it.
enum ERRORID : ULONG {
    ERR_NONE = 0,
    ERR_BAD_HANDLE = 0x1001,
    ERR_BAD_ARGUMENT = 0x1002,
    ERR_BAD_STATE = 0x1003, ///< the call is not allowed now, such as ending an area never begun
    ERR_NO_MEMORY = 0x1004,
    ERR_NOT_FOUND = 0x1005,
    ERR_CANNOT_RUN = 0x1006, ///< the program is there, but the system will not run it
    ERR_NO_DISPLAY = 0x2001,
    ERR_UNSUPPORTED_DISPLAY = 0x2002,
    ERR_DISPLAY_LOST = 0x2003,
};
