/*
 * Picks the pixels of thin lines, either step by step along the longer axis or row by row. Both
 * ways use ramps reckoned from the lower end, so rounding does not depend on the direction of the
 * line or on where clipping begins. Dashes still count from the stroke's own start.
 */
#include "platform/raster/line.h"

#include <cstdlib>

namespace platform {
namespace {

/// A line as seen from its lower end.
struct Climb {
    explicit Climb(const Segment& line)
        : reversed(line.to.y < line.from.y), foot(reversed ? line.to : line.from),
          sign((line.to.x < line.from.x) == reversed ? 1 : -1),
          width(std::abs(line.to.x - line.from.x)), height(std::abs(line.to.y - line.from.y)) {}

    // Declared first because foot and sign are worked out from it.
    bool reversed;
    Point foot;
    int sign;
    Coord width;
    Coord height;
};

/// The offset of the last pixel in each row, from the one below `row` on.
Ramp RowReach(const Climb& line, Coord row) {
    const Coord start = row - line.foot.y - 1;
    if (line.height == 0)
        return {start, line.width + 1, line.width, 1};
    // In a flat line the 1 taken off leaves a rise of exactly half a pixel to the next row, as
    // Walk does. From (0, 0) to (5, 2), row 0 reaches 4 / 4 = 1 and row 1 reaches (10 + 4) / 4 =
    // 3, rounded down.
    const Coord bias = line.width > line.height ? line.width - 1 : line.height;
    return {start, 2 * line.width, bias, 2 * line.height};
}

/// The steps from the foot that this stroke draws.
Span OwnSteps(const Climb& line, const Stroke& stroke) {
    const bool spareFoot = (line.reversed ? stroke.after : stroke.before).has_value();
    const bool spareHead = (line.reversed ? stroke.before : stroke.after).has_value();
    return {spareFoot, std::max(line.width, line.height) - spareHead};
}

/// Calls `visit` with the step and the offset across for each of `steps`.
template <typename Function>
void Walk(Span steps, Coord along, Coord across, Function visit) {
    if (steps.IsEmpty())
        return;
    // Adding `along` before dividing by twice as much rounds to the nearest pixel, halves upwards.
    // A line of a single pixel has `along` 0, hence the least divisor of 1.
    Ramp offset(steps.first, 2 * across, along, std::max(2 * along, Coord{1}));
    for (Coord step = steps.first; step <= steps.last; ++step, offset.Step())
        visit(step, offset.Value());
}

} // namespace

Coord StepCount(const Segment& line) {
    return std::max(std::abs(line.to.x - line.from.x), std::abs(line.to.y - line.from.y));
}

void DrawThinLine(Painter painter, const Segment& line, const Stroke& stroke) {
    const Climb climb(line);
    const Span steps = OwnSteps(climb, stroke);
    const Span columns = Columns(painter.Clip()).OffsetsFrom(climb.foot.x, climb.sign);
    const Span rows = Rows(painter.Clip()).OffsetsFrom(climb.foot.y, 1);
    const Dashes dashes = stroke.dashes;
    // Seen from the foot, the dashes of a reversed line count down: with 5 steps and phase 0, the
    // foot is unit 5 and the head unit 0.
    const Coord footUnit = static_cast<Coord>(stroke.phase) + climb.reversed * StepCount(line);
    const auto plot = [&](Coord step, Coord x, Coord y) {
        if (dashes.IsSolid() || dashes.Shows(footUnit + (climb.reversed ? -step : step)))
            painter.Plot(climb.foot.x + climb.sign * x, climb.foot.y + y);
    };

    if (climb.height == 0 && dashes.IsSolid()) {
        painter.Fill({steps.Placed(climb.foot.x, climb.sign), {climb.foot.y, climb.foot.y}});
    } else if (climb.width > climb.height) {
        // Clipping the steps first skips the hidden ends of a long line; the other axis is tested
        // for each pixel.
        Walk(Intersection(steps, columns), climb.width, climb.height, [&](Coord x, Coord y) {
            if (rows.Contains(y))
                plot(x, x, y);
        });
    } else {
        Walk(Intersection(steps, rows), climb.height, climb.width, [&](Coord y, Coord x) {
            if (columns.Contains(x))
                plot(y, x, y);
        });
    }
}

LineRows::LineRows(const Segment& line, Coord firstRow)
    : x_(Climb(line).foot.x), sign_(Climb(line).sign), width_(Climb(line).width),
      reach_(RowReach(Climb(line), firstRow)) {}

} // namespace platform
