#pragma once

#include <utility>

#include "kernel/geometry/rect.h"
#include "tests/support/graphics_canvas.h"

/// Calls visit(x, y) for every pixel.
template <class Visit>
void ForEachPixel(const Canvas& canvas, Visit visit) {
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x)
            visit(x, y);
    }
}

/// The bounds of all that is drawn.
inline mRect InkBounds(const Canvas& canvas) {
    mRect bounds;
    bool first = true;
    ForEachPixel(canvas, [&](int x, int y) {
        if (canvas.IsDrawn(x, y))
            bounds = std::exchange(first, false) ? mRect(x, y, x, y) : bounds.Union({x, y, x, y});
    });
    return bounds;
}

/// The undrawn pixels that lie between two drawn ones of their row and between two of their column,
/// none more than two pixels away.
inline int Pinholes(const Canvas& canvas) {
    int count = 0;
    ForEachPixel(canvas, [&](int x, int y) {
        const auto closed = [&](int dx, int dy) {
            return canvas.IsDrawn(x + dx, y + dy) || canvas.IsDrawn(x + 2 * dx, y + 2 * dy);
        };
        count +=
            !canvas.IsDrawn(x, y) && closed(1, 0) && closed(-1, 0) && closed(0, 1) && closed(0, -1);
    });
    return count;
}
