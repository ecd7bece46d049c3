/*
 * Picks a look's state from the bits and swaps size states.
 */
#include "kernel/windows/win_state.h"

#include "kernel/attributes/look.h"

int mWinState::StateIndex() const {
    if ((activity & mACTACTIVE) == 0)
        return mLOOKINACTIVE;
    return (visual & mVISHIGHLIGHTED) != 0 ? mLOOKHIGHLIGHTED : mLOOKACTIVE;
}

void mWinState::MarkSizeState(int sizeState) {
    // Without this, going from maximized, 0x05, to minimized, 0x03, would leave 0x07.
    mSetBits(visual, mVISSIZEMASK, false);
    mSetBits(visual, sizeState, true);
}
