/*
 * Works out which pixels a round pen covers along a straight line, as one run for each row. A row
 * can meet a rectangle between the two ends and a disc round either end; the run is the hull of
 * those pieces. The constructor orders the ends and derives what Run reads, and AddDashes splits
 * that run into dash units. FillCapsule uses Run near the round ends and whole-number ramps for
 * the rows between.
 */
#include "platform/raster/capsule.h"

#include <cmath>
#include <limits>
#include <tuple>

#include "platform/raster/ramp.h"

namespace platform {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

/// A stretch of a row; empty at first.
struct Interval {
    double left = kInfinity;
    double right = -kInfinity;

    Interval Shifted(double by) const { return {left + by, right + by}; }

    Interval Meet(const Interval& other) const {
        return {std::max(left, other.left), std::min(right, other.right)};
    }

    // Meeting the columns first makes the ends finite, so the casts in Ceiling and Floor stay in
    // range. A stretch between two pixel centres, such as 2.3 to 2.7, gives the empty span 3 to 2.
    Span PixelsIn(Span columns) const {
        const Interval part =
            Meet({static_cast<double>(columns.first), static_cast<double>(columns.last)});
        return part.left <= part.right ? Span{Ceiling(part.left), Floor(part.right)} : Span{};
    }

    void Include(const Interval& other) {
        // Meet can leave crossed ends, such as 5 and 3, which would widen the hull.
        if (other.left <= other.right)
            *this = {std::min(left, other.left), std::max(right, other.right)};
    }
};

Interval DiscAt(Place center, double radius, double y) {
    const double squared = radius * radius - (y - center.y) * (y - center.y);
    if (squared < 0)
        return {};
    const double half = std::sqrt(squared);
    return {center.x - half, center.x + half};
}

/// The x for which slope * x lies between `low` and `high`.
Interval Solve(double slope, double low, double high) {
    // With no slope x has no say, so the row fits wholly or not at all. A negative slope swaps the
    // bounds, hence the min and max below.
    if (slope == 0)
        return low <= 0 && 0 <= high ? Interval{-kInfinity, kInfinity} : Interval{};
    return {std::min(low / slope, high / slope), std::max(low / slope, high / slope)};
}

/// Paints rows that lie between the two straight sides of a capsule, and clear of its round ends.
void FillBetweenSides(Painter painter, Segment line, int width, Span rows) {
    if (line.to.y < line.from.y)
        std::swap(line.from, line.to);
    const int sign = line.to.x < line.from.x ? -1 : 1;
    const Coord dx = std::abs(line.to.x - line.from.x);
    const Coord dy = line.to.y - line.from.y;

    // The pixel (x, y) from the foot is inside where |2 x dy - 2 y dx - shift| <= reach.
    const Coord shift = width % 2 == 0 ? dx - sign * dy : 0;
    // The distance from the line, |x dy - y dx| / length, may be at most width / 2. From (0, 0) to
    // (40, 30) with width 3, reach is 150, and row 10 goes from (800 - 151) / 60 + 1 = 11 to 950 /
    // 60 = 15, rounded down.
    const Coord reach = Floor(width * std::hypot(dx, dy));
    Ramp before(rows.first - line.from.y, 2 * dx, shift - reach - 1, 2 * dy);
    Ramp last(rows.first - line.from.y, 2 * dx, shift + reach, 2 * dy);
    for (Coord y = rows.first; y <= rows.last; ++y, before.Step(), last.Step())
        painter.Fill(y, Span{before.Value() + 1, last.Value()}.Placed(line.from.x, sign));
}

} // namespace

Capsule::Capsule(Place from, Place to, int width, double phase)
    : reversed_(std::tie(to.y, to.x) < std::tie(from.y, from.x)),
      length_(std::hypot(to.x - from.x, to.y - from.y)), radius_(width / 2.0), phase_(phase) {
    if (reversed_)
        std::swap(from, to);
    low_ = HeldAt(from, width);
    high_ = HeldAt(to, width);
    direction_ =
        length_ > 0 ? Place{(to.x - from.x) / length_, (to.y - from.y) / length_} : Place{1, 0};
    rows_ = {Ceiling(low_.y - radius_), Floor(high_.y + radius_)};
}

Span Capsule::Run(Coord y, Span columns) const {
    const auto row = static_cast<double>(y);
    const double up = row - low_.y;
    const Interval along = Solve(direction_.x, -up * direction_.y, length_ - up * direction_.y);
    const Interval across =
        Solve(direction_.y, up * direction_.x - radius_, up * direction_.x + radius_);

    Interval run;
    run.Include(along.Meet(across).Shifted(low_.x));
    run.Include(DiscAt(low_, radius_, row));
    run.Include(DiscAt(high_, radius_, row));
    return run.PixelsIn(columns);
}

void Capsule::AddDashes(RowRuns& runs, Coord y, Span columns, Dashes dashes) const {
    const Span run = Run(y, columns);
    if (dashes.IsSolid())
        return runs.Add(run);
    if (run.IsEmpty())
        return;

    // Along a row the count of dash units is slope * (x - low_.x) + base.
    const double perPixel = (reversed_ ? -1 : 1) / (2 * radius_);
    const double slope = direction_.x * perPixel;
    // The first unit begins half a pen width before the start, hence radius_. With width 4 and
    // phase 0, a point 4 along has (4 + 2) / 4 = 1.5 and falls in unit 1. On a reversed line low_
    // is the far end, so the count there is higher by the length.
    const double base = (static_cast<double>(y) - low_.y) * direction_.y * perPixel +
                        (phase_ + radius_ + (reversed_ ? length_ : 0)) / (2 * radius_);
    const auto unitAt = [&](Coord x) {
        return Floor(slope * (static_cast<double>(x) - low_.x) + base);
    };
    // The extra unit at either end makes up for rounding in unitAt; PixelsIn holds it to the run.
    const Span units = Between(unitAt(run.first), unitAt(run.last)).Grown(1);
    for (Coord unit = units.first; unit <= units.last; ++unit) {
        const auto start = static_cast<double>(unit);
        if (dashes.Shows(unit))
            runs.Add(Solve(slope, start - base, start + 1 - base).Shifted(low_.x).PixelsIn(run));
    }
}

void FillCapsule(const Painter& painter, const Segment& line, int width) {
    const Capsule capsule(PlaceOf(line.from), PlaceOf(line.to), width);
    const Box& clip = painter.Clip();
    // Taking a full width off either end leaves the rows that neither disc widens.
    const Span straight = Intersection(capsule.Rows().Grown(-width), Rows(clip));
    for (Coord y = clip.bottom; y < clip.top; ++y) {
        if (straight.Contains(y)) {
            FillBetweenSides(painter, line, width, straight);
            // The call above painted the whole stretch, and painting it again would undo an Xor.
            y = straight.last;
        } else {
            painter.Fill(y, capsule.Run(y, Columns(clip)));
        }
    }
}

} // namespace platform
