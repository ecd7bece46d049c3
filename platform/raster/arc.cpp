/*
 * Splits an arc where it crosses from one quadrant to the next, and draws it row by row. Each
 * piece is kept as part of a first-quadrant ellipse, with signs that mirror it into place.
 * DrawThinArc asks every piece for its pixels in a row and flushes them before it goes up. Rows do
 * not follow the course of the arc, so the dash phase of a pixel is worked out from its steps
 * along the outline.
 */
#include "platform/raster/arc.h"

#include <numbers>

#include "platform/base/lasting.h"
#include "platform/raster/row_runs.h"

namespace platform {
namespace {

constexpr Angle kQuarterTurn = kFullTurn / 4;

/// The angle of the first quadrant, in radians, that mirrors an angle of the given quadrant.
double Folded(Angle angle, Angle quadrant) {
    const Angle within = angle - quadrant * kQuarterTurn;
    // Odd quadrants run towards the axis where even ones run away from it, so their angles count
    // backwards. An angle of 100 degrees is 10 into quadrant 1 and folds to 80.
    const Angle folded = quadrant % 2 == 0 ? within : kQuarterTurn - within;
    return static_cast<double>(folded) / kDegree * (std::numbers::pi / 180);
}

ArcPiece MakePiece(const Ellipse& ellipse, Point center, Point radii, Angle from, Angle to) {
    // This can exceed 3, as a sweep may go on past the full turn. Hence the remainders below; the
    // parity that Folded uses is not affected.
    const Angle quadrant = from / kQuarterTurn;
    const bool left = (quadrant + 1) % 4 >= 2;
    const bool below = quadrant % 4 >= 2;
    const double fromAngle = Folded(from, quadrant);
    const double toAngle = Folded(to, quadrant);
    // An empty sweep has `from` equal to `to`, and both ends are then this one pixel.
    const Point first = ellipse.PixelAt(fromAngle);
    return {.ellipse = ellipse,
            .center = center,
            .signX = left == (radii.x < 0) ? 1 : -1,
            .signY = below == (radii.y < 0) ? 1 : -1,
            .fromAngle = fromAngle,
            .toAngle = toAngle,
            .ends = {first, from == to ? first : ellipse.PixelAt(toAngle)}};
}

/// Adds what the dashes show of a piece in one row. `phase` is that of the piece's first pixel.
void AddRun(RowRuns& runs, const ArcPiece& piece, Coord y, Span columns, Dashes dashes,
            Coord phase) {
    // A sign of 1 or -1 is its own inverse, so the factor that placed the row also takes it back
    // to the first quadrant.
    const Coord row = piece.signY * (y - piece.center.y);
    if (!Between(piece.ends.from.y, piece.ends.to.y).Contains(row))
        return;
    const Span run = Intersection(piece.Run(y), columns);
    if (dashes.IsSolid())
        return runs.Add(run);
    for (Coord x = run.first; x <= run.last; ++x) {
        if (dashes.Shows(phase + piece.StepsTo({piece.signX * (x - piece.center.x), row})))
            runs.Add({x, x});
    }
}

} // namespace

Arc::Arc(Point center, Point radii, Angle start, Angle sweep) {
    const Ellipse ellipse(std::abs(radii.x), std::abs(radii.y));
    // The remainder of a negative number is negative in C++, so a turn is added: -90 degrees
    // becomes 270.
    Angle from = (start % kFullTurn + kFullTurn) % kFullTurn;
    const Angle last = from + sweep;
    // The test comes last so that a sweep of 0 still makes a piece. A full turn from 45 degrees is
    // cut at 90, 180, 270 and 360 and ends at 405, which makes the five pieces that the array has
    // room for.
    do {
        const Angle to = std::min((from / kQuarterTurn + 1) * kQuarterTurn, last);
        pieces_[count_++] = MakePiece(ellipse, center, radii, from, to);
        from = to;
    } while (from < last);
}

Extent Arc::Bounds() const {
    // The ends suffice, because within a quadrant the outline never turns back in x or y.
    Extent bounds = Between(Ends().from, Ends().to);
    for (const ArcPiece& piece : *this)
        bounds = Hull(bounds, Between(piece.PlacedEnds().from, piece.PlacedEnds().to));
    return bounds;
}

Coord Arc::StepCount() const {
    Coord count = 0;
    for (const ArcPiece& piece : *this)
        count += piece.StepsTo(piece.ends.to);
    return count;
}

void DrawThinArc(const Painter& painter, const Arc& arc, const Stroke& stroke) {
    auto& runs = Lasting<RowRuns>();
    const Segment ends = arc.Ends();
    for (Coord y = painter.Clip().bottom; y < painter.Clip().top; ++y) {
        // Each row visits the pieces from the first again, so the phase starts over with it.
        auto phase = static_cast<Coord>(stroke.phase);
        for (const ArcPiece& piece : arc) {
            AddRun(runs, piece, y, Columns(painter.Clip()), stroke.dashes, phase);
            phase += piece.StepsTo(piece.ends.to);
        }
        // End pixels are taken out only after all pieces have added theirs, as more than one may
        // hold the same pixel, for instance after a full turn.
        if (stroke.before && y == ends.from.y)
            runs.Remove({ends.from.x, ends.from.x});
        if (stroke.after && y == ends.to.y)
            runs.Remove({ends.to.x, ends.to.x});
        runs.Flush(painter, y);
    }
}

} // namespace platform
