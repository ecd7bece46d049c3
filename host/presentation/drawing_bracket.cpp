/*
 * Starts and ends the graphics and each drawing bracket. mPsInit borrows the screen's space to
 * read what needs one; later, mPsBeginDrawing obtains or accepts a space and MakeCurrent prepares
 * it, and mPsEndDrawing undoes this by the recorded mode. mPsState carries the space and mode
 * between them.
 */
#include "host/presentation/drawing_bracket.h"

#include <exception>

#include "host/graphics/point_buffer.h"
#include "host/presentation/color_manager.h"
#include "host/presentation/device_space.h"
#include "host/presentation/font_manager.h"
#include "host/presentation/ps_state.h"
#include "platform/win.h"

namespace {

// Covers the four sources, 2, 4, 8 and 16; higher bits of the mode do not affect the choice.
constexpr int kModeBits = 0x1F;
constexpr int kFirstPointBufferSize = 32;

constinit RECTL screenRect{};

RECTL WindowRect(HWND hwnd) {
    RECTL rect{};
    WinQueryWindowRect(hwnd, &rect);
    return rect;
}

// Without an update rectangle the whole window is to be drawn.
void MakeCurrent(HWND hwnd, HPS hps, const RECTL* update = nullptr) {
    mPsState.hwnd = hwnd;
    mPsState.hps = hps;
    const RECTL window = WindowRect(hwnd);
    mPsSetDefaultAreas(screenRect, window, update ? *update : window);
    mPsResetAreas();
    mClrApplyColorTable();
}

void DropClipRegion(HPS hps) {
    const HRGN region = GpiQueryClipRegion(hps);
    if (!region)
        return;
    HRGN previous = NULLHANDLE;
    // The region must be deselected before it is destroyed, as the GPI does not destroy one that
    // is still selected.
    GpiSetClipRegion(hps, NULLHANDLE, &previous);
    GpiDestroyRegion(hps, region);
}

// Until the first bracket the screen area keeps PM's exclusive corner, which the programs centre
// their windows by.
void ReadScreenArea() {
    screenRect = WindowRect(HWND_DESKTOP);
    mRect screen;
    mPsRectFromRectl(screen, screenRect);
    mPsSetScreenDefault(screen);
    mPsResetAreas();
}

} // namespace

int mPsInit(int flags) {
    mPsState.initFlags = flags;
    mPsState.hwnd = HWND_DESKTOP;
    mPsState.hps = WinGetScreenPS(HWND_DESKTOP);
    mPsState.codePage = GpiQueryCp(mPsState.hps);
    ReadScreenArea();
    mClrInitColorTable(flags);
    mGpiGrowPointBuffer(kFirstPointBufferSize);
    mFntEnumerate();
    WinReleasePS(mPsState.hps);
    mPsState.hwnd = NULLHANDLE;
    mPsState.hps = NULLHANDLE;
    return 0;
}

void mPsTerm() {
    mPsState.initFlags = 0;
    mFntTerm();
    mGpiFreePointBuffer();
}

void mPsBeginDrawing(std::uint32_t hwnd, std::uint32_t hps, int mode) {
    // Recording mPSCALLER makes mPsEndDrawing match neither release branch, so the caller's space
    // is not given back.
    mPsState.mode = hps ? mPSCALLER : mode;
    const int source = mode & kModeBits;
    if (hps) {
        MakeCurrent(hwnd, hps);
    } else if (source == mPSPAINT) {
        RECTL update{};
        // WinBeginPaint fills `update` while the arguments are evaluated, so MakeCurrent already
        // reads the finished rectangle through the pointer.
        MakeCurrent(hwnd, WinBeginPaint(hwnd, NULLHANDLE, &update), &update);
    } else if (source == mPSWINDOW) {
        MakeCurrent(hwnd, WinGetPS(hwnd));
    } else if (source == mPSSCREEN) {
        MakeCurrent(HWND_DESKTOP, WinGetScreenPS(HWND_DESKTOP));
    }
}

void mPsEndDrawing() {
    // Region and font are dropped while the space is still valid, before it is released below.
    DropClipRegion(mPsState.hps);
    mFntSelect(nullptr);
    const int source = mPsState.mode & kModeBits;
    if (source == mPSPAINT)
        WinEndPaint(mPsState.hps);
    else if (source == mPSWINDOW || source == mPSSCREEN)
        WinReleasePS(mPsState.hps);
    mPsState.mode = 0;
    mPsState.hwnd = NULLHANDLE;
    mPsState.hps = NULLHANDLE;
}

detail::BracketGuard::BracketGuard()
    : spaceBefore_(mPsState.hps), exceptionsBefore_(std::uncaught_exceptions()) {}

detail::BracketGuard::~BracketGuard() {
    const bool begunHere = mPsState.hps != NULLHANDLE && mPsState.hps != spaceBefore_;
    // Compares counts instead of testing for zero, so that it also works inside a destructor
    // during unwinding. With one exception in flight at entry, a normal exit still counts one and
    // keeps the bracket; two ends it.
    if (begunHere && std::uncaught_exceptions() > exceptionsBefore_)
        mPsEndDrawing();
}
