#include "host/windows/placement.h"

#include "host/presentation/device_space.h"
#include "host/presentation/ps_state.h"
#include "kernel/windows/styles.h"
#include "platform/win.h"

namespace {

#ifdef TESSEL_RESTACK_WINDOWS
constexpr bool kRestack = true;
#else
constexpr bool kRestack = false;
#endif

int Result(BOOL succeeded) {
    return succeeded ? 0 : -1;
}

int Change(HWND window, ULONG flags, HWND behind = NULLHANDLE) {
    return Result(WinSetWindowPos(window, behind, 0, 0, 0, 0, flags));
}

int ChangeVisibility(HWND window, ULONG flags, HWND restackBehind) {
    return kRestack ? Change(window, flags | SWP_ZORDER, restackBehind) : Change(window, flags);
}

int Move(HWND window, LONG x, LONG y) {
    return Result(WinSetWindowPos(window, NULLHANDLE, x, y, 0, 0, SWP_MOVE));
}

SWP PlaceOf(HWND window) {
    SWP place{};
    WinQueryWindowPos(window, &place);
    return place;
}

HWND OrDesktop(HWND window) {
    return window != NULLHANDLE ? window : HWND_DESKTOP;
}

} // namespace

int mWinShowActivate(HWND window, int update) {
    if (ChangeVisibility(window, SWP_SHOW | SWP_ACTIVATE, HWND_TOP) != 0)
        return -1;
    if (update != 0)
        mWinUpdate(window);
    return 0;
}

int mWinHideDeactivate(HWND window) {
    return ChangeVisibility(window, SWP_HIDE | SWP_DEACTIVATE, HWND_BOTTOM);
}

int mWinActivate(HWND window) {
    return Change(window, SWP_ACTIVATE);
}

int mWinDeactivate(HWND window) {
    return Change(window, SWP_DEACTIVATE);
}

#ifndef TESSEL_RESTACK_WINDOWS
int mWinSetFocus(HWND window) {
    return Result(WinFocusChange(HWND_DESKTOP, window, 0));
}

int mWinReleaseFocus(HWND window) {
    return Change(window, SWP_FOCUSDEACTIVATE);
}
#endif

int mWinShow(HWND window) {
    return Change(window, SWP_SHOW);
}

int mWinHide(HWND window) {
    return Change(window, SWP_HIDE);
}

int mWinMinimize(HWND window) {
    return Change(window, SWP_MINIMIZE);
}

int mWinMaximize(HWND window) {
    return Change(window, SWP_MAXIMIZE);
}

int mWinRestore(HWND window) {
    return Change(window, SWP_RESTORE);
}

int mWinUpdate(HWND window) {
    if (mPsState.hps == NULLHANDLE)
        return Result(WinUpdateWindow(window));
    // A paint would take the place of the open bracket, which nothing could then end.
    RECTL unused{};
    return Result(WinQueryWindowRect(window, &unused));
}

int mWinMoveTo(HWND window, const mPoint& position) {
    POINTL device{};
    mPsPointToDevice(&device, position);
    return Move(window, device.x, device.y);
}

int mWinMoveBy(HWND window, const mVector& offset) {
    const SWP place = PlaceOf(window);
    return Move(window, mWrapAdd(place.x, offset.x), mWrapAdd(place.y, offset.y));
}

int mWinSizeTo(HWND window, const mSize& size) {
    return Result(WinSetWindowPos(window, NULLHANDLE, 0, 0, size.w, size.h, SWP_SIZE));
}

int mWinSizeBy(HWND window, const mVector& growth) {
    return mWinSizeTo(window, mWinQuerySize(window) + mSize(growth.x, growth.y));
}

int mWinSetZOrder(HWND window, int where) {
    return mWinPlaceBehind(window, where == mZBOTTOM ? HWND_BOTTOM : HWND_TOP);
}

int mWinPlaceBehind(HWND window, HWND other) {
    return Change(window, SWP_ZORDER, other);
}

mPoint mWinQueryPosition(HWND window) {
    const SWP place = PlaceOf(window);
    return mPsPointFromDevice({place.x, place.y});
}

mSize mWinQuerySize(HWND window) {
    const SWP place = PlaceOf(window);
    return {place.cx, place.cy};
}

mRect mWinQueryRect(HWND window) {
    const SWP place = PlaceOf(window);
    return mPsRectFromDevice({place.x, place.y, place.x + place.cx - 1, place.y + place.cy - 1});
}

mPoint mWinMapPoint(HWND from, HWND to, const mPoint& point) {
    POINTL mapped{point.x, point.y};
    WinMapWindowPoints(OrDesktop(from), OrDesktop(to), &mapped, 1);
    return {mapped.x, mapped.y};
}

mRect mWinMapRect(HWND from, HWND to, const mRect& rect) {
    return {mWinMapPoint(from, to, {rect.x1, rect.y1}), mWinMapPoint(from, to, {rect.x2, rect.y2})};
}

bool mWinSetParent(HWND parent, HWND window) {
    WinSetOwner(window, parent);
    return WinSetParent(window, parent, /*redraw=*/false);
}

bool mWinSetParentDesktop(HWND window) {
    return mWinSetParent(HWND_DESKTOP, window);
}
