#pragma once

#include "platform/gpi.h"

/// Where the Graphics API draws at this moment. The two handles and the mode are 0 outside a
/// drawing bracket.
struct mPsStateRecord {
    HPS hps = NULLHANDLE;
    HWND hwnd = NULLHANDLE;
    ULONG codePage = 0;
    int initFlags = 0;               ///< as given to mPsInit
    int mode = 0;                    ///< how `hps` was obtained: mPSPAINT, mPSWINDOW ...
    ARCPARAMS arcParams{1, 1, 0, 0}; ///< as last handed to the GPI
};

/// The one record of the process.
extern mPsStateRecord mPsState;

/// What mPsHandle can be asked for.
inline constexpr int mPSDEFAULTHANDLE = 0; ///< the same as the next
inline constexpr int mPSSPACEHANDLE = 1;
inline constexpr int mPSWINDOWHANDLE = 2;

/// The current presentation space or its window; 0 for anything else.
LHANDLE mPsHandle(int which);

/// The screen's code page, until it is set. Setting it gives the one before, and reaches only the
/// default font, in the current presentation space. The other fonts keep the page of the start-up.
ULONG mPsCodePage();
ULONG mPsSetCodePage(ULONG codePage);

/// Sets the radii, along x and y, of the arcs that follow in this bracket.
BOOL mPsSetArcParams(int p, int q);
