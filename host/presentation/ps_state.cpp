/*
 * Holds the process's record of the current drawing target, and keeps its code page and arc
 * parameters in step with the GPI.
 */
#include "host/presentation/ps_state.h"

#include <utility>

constinit mPsStateRecord mPsState;

LHANDLE mPsHandle(int which) {
    if (which == mPSDEFAULTHANDLE || which == mPSSPACEHANDLE)
        return mPsState.hps;
    return which == mPSWINDOWHANDLE ? mPsState.hwnd : NULLHANDLE;
}

ULONG mPsCodePage() {
    return mPsState.codePage;
}

ULONG mPsSetCodePage(ULONG codePage) {
    const ULONG previous = std::exchange(mPsState.codePage, codePage);
    GpiSetCp(mPsState.hps, codePage);
    return previous;
}

BOOL mPsSetArcParams(int p, int q) {
    // lR and lS keep their recorded values, since the GPI takes all four together.
    mPsState.arcParams.lP = p;
    mPsState.arcParams.lQ = q;
    return GpiSetArcParams(mPsState.hps, &mPsState.arcParams);
}
