#pragma once

// Lines one pixel wide. They have one pixel for each step along their longer axis, the one nearest
// to the true line, and are always reckoned from their lower end.

#include "platform/raster/painter.h"
#include "platform/raster/ramp.h"
#include "platform/raster/stroke.h"

namespace platform {

/// The number of steps from a line's first pixel to its last.
Coord StepCount(const Segment& line);

void DrawThinLine(Painter painter, const Segment& line, const Stroke& stroke);

/// The same pixels row by row, going up.
class LineRows {
public:
    /// `firstRow` is one of the line's rows.
    LineRows(const Segment& line, Coord firstRow);

    Span Next() {
        const Coord reached = reach_.Value();
        reach_.Step();
        const Coord last = std::min(reach_.Value(), width_);
        return Span{std::min(std::max(reached + 1, Coord{0}), last), last}.Placed(x_, sign_);
    }

private:
    Coord x_;
    int sign_;
    Coord width_;
    Ramp reach_; // how far from x_ the row below has come
};

} // namespace platform
