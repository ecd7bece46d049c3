/*
 * Records where the screen, window and clip areas lie and converts between portable and device
 * coordinates. The default set is filled at the start of a bracket and mPsResetAreas copies it to
 * the current set, whose window origin serves all conversions. Moving the window area may also
 * replace the clip region of the space, which needs a current bracket.
 */
#include "host/presentation/drawing_surface.h"

#include "host/presentation/device_space.h"
#include "host/presentation/ps_state.h"
#include "kernel/foundation/lasting.h"

namespace {

struct Area {
    mPoint origin;
    mSize size;
    mRect rect;
};

struct Areas {
    Area screen;
    Area window;
    Area clip;
};

constinit detail::Lasting<Areas> defaults;
constinit detail::Lasting<Areas> current;

const Areas& SetOf(int which) {
    return which == mPSCURRENT ? *current : *defaults;
}

Area InPlace(const mRect& rect) {
    return {{rect.x1, rect.y1}, {rect.Width(), rect.Height()}, rect};
}

// Keeps the place in `origin` and moves only the rectangle: corners (10, 20) and (109, 69) give
// origin (10, 20) and rectangle (0, 0) to (99, 49).
Area AtOrigin(const mRect& rect) {
    Area area = InPlace(rect);
    area.rect = rect.AtOrigin();
    return area;
}

mPoint Shift(int direction) {
    return direction == mPSFROMDEVICE ? -current->window.origin : current->window.origin;
}

void SetWindowArea(const Area& area) {
    // Must be worked out before the assignment below, which overwrites the old origin. The new
    // origin in turn must be in place before mPsSetClipArea, which converts by it.
    const bool moves = area.origin != current->window.origin;
    current->window = area;
    // The region of a former area of the same size would stay behind and hide the new one.
    if (area.rect != current->clip.rect || (moves && GpiQueryClipRegion(mPsState.hps)))
        mPsSetClipArea(area.rect);
}

void ReplaceClipRegion(const RECTL& device) {
    const HPS hps = mPsState.hps;
    HRGN previous = NULLHANDLE;
    // Selecting the new region releases the old one from the space, and only then can that be
    // destroyed.
    GpiSetClipRegion(hps, GpiCreateRegion(hps, 1, &device), &previous);
    if (previous)
        GpiDestroyRegion(hps, previous);
}

} // namespace

mPoint mPsScreenOrigin(int which) {
    return SetOf(which).screen.origin;
}

mPoint mPsWindowOrigin(int which) {
    return SetOf(which).window.origin;
}

mPoint mPsClipOrigin(int which) {
    return SetOf(which).clip.origin;
}

mSize mPsScreenSize(int which) {
    return SetOf(which).screen.size;
}

mSize mPsWindowSize(int which) {
    return SetOf(which).window.size;
}

mSize mPsClipSize(int which) {
    return SetOf(which).clip.size;
}

mRect mPsScreenRect(int which) {
    return SetOf(which).screen.rect;
}

mRect mPsWindowRect(int which) {
    return SetOf(which).window.rect;
}

mRect mPsClipRect(int which) {
    return SetOf(which).clip.rect;
}

void mPsSetScreenDefault(const mRect& rect) {
    defaults->screen = AtOrigin(rect);
}

void mPsSetWindowDefault(const mRect& rect) {
    defaults->window = AtOrigin(rect);
}

void mPsSetClipDefault(const mRect& rect) {
    defaults->clip = InPlace(rect);
}

void mPsResetAreas() {
    *current = *defaults;
}

void mPsSetWindowArea(const mPoint& origin, const mSize& size) {
    SetWindowArea({origin, size, mRect(size)});
}

void mPsSetWindowArea(const mRect& rect) {
    SetWindowArea(AtOrigin(rect));
}

void mPsSetClipArea(const mPoint& origin, const mSize& size) {
    mPsSetClipArea(mRect(origin, size));
}

// Stores the rectangle twice. With the window origin at (10, 20), a clip from (0, 0) to (5, 5) is
// current as given, and default as (10, 20) to (15, 25). After mPsResetAreas the window's own
// corner is the origin again, so the device form then names the same pixels.
void mPsSetClipArea(const mRect& rect) {
    RECTL device;
    ReplaceClipRegion(*mPsRectToDevice(&device, rect));
    current->clip = InPlace(rect);
    mRect absolute;
    mPsRectFromRectl(absolute, device);
    mPsSetClipDefault(absolute);
}

mPoint mPsConvertPoint(const mPoint& point, int direction) {
    return point + Shift(direction);
}

mRect mPsConvertRect(const mRect& rect, int direction) {
    return rect + Shift(direction);
}

mLine mPsConvertLine(const mLine& line, int direction) {
    return line + Shift(direction);
}

// Here, not with its kin, because every point drawn passes through it.
POINTL* mPsPointToDevice(POINTL* out, const mPoint& point) {
    const mPoint device = point + current->window.origin;
    *out = {device.x, device.y};
    return out;
}
