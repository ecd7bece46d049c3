/*
 * Paints ellipses row by row and finds where their outline turns from steep to flat. A row's
 * outline follows from its own reach and that of the row above. Filling and outlining share one
 * walk over the visible rows, which works in one quadrant and mirrors it.
 */
#include "platform/raster/ellipse.h"

namespace platform {
namespace {

/// Calls `paint` with each row that shows and the outline's pixels in its right half. Rows that
/// mirror each other are worked out once.
template <typename Function>
void ForEachRow(const Box& clip, Point center, const Ellipse ellipse, Function paint) {
    const Span rows = Rows(clip).OffsetsFrom(center.y, 1);
    // Distances from the centre serve both halves. With visible offsets -2 to 4 the heights are 0
    // to 4, and of rows 3 and -3 just the upper one is painted.
    const Span heights = Intersection(rows.DistancesFrom(0), ellipse.Bounds().rows);
    Coord reach = ellipse.Reach(heights.first);
    for (Coord y = heights.first; y <= heights.last; ++y) {
        const Coord reachAbove = ellipse.Reach(y + 1);
        const Span outline = Ellipse::OutlineOf(reach, reachAbove);
        if (rows.Contains(y))
            paint(center.y + y, outline);
        // Row 0 is its own mirror, and painting it twice would undo an Xor.
        if (y > 0 && rows.Contains(-y))
            paint(center.y - y, outline);
        reach = reachAbove;
    }
}

} // namespace

Ellipse::Ellipse(Coord radiusX, Coord radiusY) : radiusX_(radiusX), radiusY_(radiusY) {
    const double width = static_cast<double>(radiusX) + 0.5;
    const double height = static_cast<double>(radiusY) + 0.5;
    aspect_ = width / height;
    heightSquared_ = height * height;

    // Only where the outline slopes at 45 degrees can a level run meet an upright one.
    const auto row = static_cast<Coord>(heightSquared_ / std::sqrt(width * width + heightSquared_));
    // Reach leaves out no corner yet, as cornerRow_ is still -1. With both radii 1, rows 0 and 1
    // reach 1 and row 2 gives -1, so row 1 drops to 0 and the circle becomes a plus of five
    // pixels.
    for (const Coord y : {row, row + 1}) {
        if (y > 0 && Reach(y) == Reach(y - 1) && Reach(y + 1) < Reach(y) - 1) {
            cornerRow_ = y;
            break;
        }
    }
    // This has to follow the search, as Reach now leaves out the corner pixel.
    knee_.y = Reach(row + 1) == Reach(row) ? row + 1 : row;
    knee_.x = Reach(knee_.y);
}

Point Ellipse::PixelAt(double angle) const {
    const double x = static_cast<double>(radiusX_) * std::cos(angle);
    const double y = static_cast<double>(radiusY_) * std::sin(angle);
    const auto nearestIn = [&](Coord row) {
        const Span outline = Outline(row);
        return Point{std::clamp<Coord>(std::lround(x), outline.first, outline.last), row};
    };
    const auto distance = [&](Point pixel) {
        const double dx = static_cast<double>(pixel.x) - x;
        const double dy = static_cast<double>(pixel.y) - y;
        return dx * dx + dy * dy;
    };
    // The candidates are in the two rows round the point; on a tie the lower one wins.
    const Point below = nearestIn(static_cast<Coord>(y));
    const Point above = nearestIn(std::min(below.y + 1, radiusY_));
    return distance(below) <= distance(above) ? below : above;
}

void FillEllipse(Painter painter, Point center, const Ellipse& ellipse) {
    ForEachRow(painter.Clip(), center, ellipse, [&](Coord y, Span outline) {
        painter.Fill(y, {center.x - outline.last, center.x + outline.last});
    });
}

void OutlineEllipse(Painter painter, Point center, const Ellipse& ellipse) {
    ForEachRow(painter.Clip(), center, ellipse, [&](Coord y, Span outline) {
        painter.Fill(y, outline.Placed(center.x, 1));
        // The right half has already painted the centre column. An outline of 0 to 0 becomes empty
        // here.
        outline.first = std::max(outline.first, Coord{1});
        painter.Fill(y, outline.Placed(center.x, -1));
    });
}

} // namespace platform
