/*
 * Sounds a beep through the session's display, or reports that there is none.
 */
#include "platform/dos.h"
#include "platform/win/session.h"

APIRET DosBeep(ULONG hertz, ULONG milliseconds) {
    platform::Display* display = platform::TheSession().display;
    if (!display)
        return DOS_NO_DISPLAY;
    display->Beep(hertz, milliseconds);
    return DOS_OK;
}
