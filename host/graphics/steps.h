#pragma once

// The steps that the drawing operations share. Not for applications.

#include <span>

#include "host/presentation/color_manager.h"
#include "host/presentation/device_space.h"
#include "host/presentation/ps_state.h"
#include "kernel/attributes/brush.h"
#include "kernel/attributes/pen.h"
#include "kernel/geometry/point.h"
#include "platform/gpi.h"

namespace detail {

inline void MoveTo(const mPoint& p) {
    POINTL device;
    GpiMove(mPsState.hps, mPsPointToDevice(&device, p));
}

inline void LineTo(const mPoint& p) {
    POINTL device;
    GpiLine(mPsState.hps, mPsPointToDevice(&device, p));
}

/// While it lives, lines and arcs bound an area, which it fills when it goes.
class Area {
public:
    Area() { GpiBeginArea(mPsState.hps, BA_NOBOUNDARY | BA_ALTERNATE); }
    Area(const Area&) = delete;
    Area& operator=(const Area&) = delete;
    ~Area() { GpiEndArea(mPsState.hps); }
};

/// While it lives, the dashes of a part that starts where the last one ended run on. Otherwise
/// every part starts them anew, so that no operation depends on the one before.
class Figure {
public:
    Figure() { GpiBeginFigure(mPsState.hps); }
    Figure(const Figure&) = delete;
    Figure& operator=(const Figure&) = delete;
    ~Figure() { GpiEndFigure(mPsState.hps); }
};

/// The pen with its colours exchanged: it traces what is lit, and frames what is hollow.
inline mPen Swapped(mPen pen) {
    pen.SwapColors();
    return pen;
}

inline mPen SwappedIf(bool swap, const mPen& pen) {
    return swap ? Swapped(pen) : pen;
}

/// Traces the segments between the points as one chain.
void TraceChain(std::span<const mPoint> points, const mPen& pen);

/// Frames the edges of a closed list of points that runs counter-clockwise.
void FrameEdges(std::span<const mPoint> points, const mPen& pen);

/// Fills a closed list of points, converting them into `room`, which must hold as many.
void PaintPolygon(std::span<const mPoint> points, POINTL* room, const mBrush& brush);

} // namespace detail
