#pragma once

#include "platform/raster/row_runs.h"
#include "platform/raster/stroke.h"

namespace platform {

/// A pen of even width is held half a pixel down and to the left. Its edges then fall between
/// pixels, like those of an odd one, and level and upright lines are exactly as wide as asked.
constexpr Place HeldAt(Place place, int width) {
    return width % 2 == 0 ? place + Place{-0.5, -0.5} : place;
}

/// The pixels that a round pen covers on its way along a straight line.
class Capsule {
public:
    /// `phase` is the length of the figure up to `from`.
    Capsule(Place from, Place to, int width, double phase = 0);

    double Length() const { return length_; }
    Span Rows() const { return rows_; }

    /// Its pixels in a row, as far as they lie within `columns`.
    Span Run(Coord y, Span columns) const;

    /// Adds the parts of that run which the dashes show. Dashes end squarely.
    void AddDashes(RowRuns& runs, Coord y, Span columns, Dashes dashes) const;

private:
    // The ends are kept in order, so that rounding is the same from either end.
    Place low_;
    Place high_;
    Place direction_;
    bool reversed_;
    double length_;
    double radius_;
    double phase_;
    Span rows_;
};

/// Paints the capsule of a line, several times as quickly as asking it for each run.
void FillCapsule(const Painter& painter, const Segment& line, int width);

} // namespace platform
