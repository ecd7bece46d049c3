#include "platform/raster/capsule.h"

#include <cmath>
#include <limits>
#include <tuple>

namespace platform {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

/// A stretch of a row; empty at first.
struct Interval {
    double left = kInfinity;
    double right = -kInfinity;

    void Include(const Interval& other) {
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
    if (slope == 0)
        return low <= 0 && 0 <= high ? Interval{-kInfinity, kInfinity} : Interval{};
    return {std::min(low / slope, high / slope), std::max(low / slope, high / slope)};
}

} // namespace

Capsule::Capsule(Place from, Place to, int width, double phase)
    : reversed_(std::tie(to.y, to.x) < std::tie(from.y, from.x)),
      length_(std::hypot(to.x - from.x, to.y - from.y)), radius_(width / 2.0), phase_(phase) {
    const double shift = width % 2 == 0 ? 0.5 : 0;
    if (reversed_)
        std::swap(from, to);
    low_ = {from.x - shift, from.y - shift};
    high_ = {to.x - shift, to.y - shift};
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
    run.Include(
        {low_.x + std::max(along.left, across.left), low_.x + std::min(along.right, across.right)});
    run.Include(DiscAt(low_, radius_, row));
    run.Include(DiscAt(high_, radius_, row));
    run = {std::max(run.left, static_cast<double>(columns.first)),
           std::min(run.right, static_cast<double>(columns.last))};
    return run.left <= run.right ? Span{Ceiling(run.left), Floor(run.right)} : Span{};
}

void Capsule::AddDashes(RowRuns& runs, Coord y, Span columns, Dashes dashes) const {
    const Span run = Run(y, columns);
    if (dashes.IsSolid())
        return runs.Add(run);
    Coord dashStart = run.first;
    for (Coord x = run.first; x <= run.last; ++x) {
        const Place pixel = PlaceOf({x, y});
        const double along = (pixel.x - low_.x) * direction_.x + (pixel.y - low_.y) * direction_.y;
        const double distance = phase_ + radius_ + (reversed_ ? length_ - along : along);
        if (!dashes.Shows(Floor(distance / (2 * radius_)))) {
            runs.Add({dashStart, x - 1});
            dashStart = x + 1;
        }
    }
    runs.Add({dashStart, run.last});
}

} // namespace platform
