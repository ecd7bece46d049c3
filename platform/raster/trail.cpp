#include "platform/raster/trail.h"

#include <limits>

#include "platform/raster/capsule.h"

namespace platform {
namespace {

constexpr int kLeft = -1;
constexpr int kRight = 1;

/// A run that any pixel widens.
constexpr Span kNoRun{std::numeric_limits<Coord>::max(), std::numeric_limits<Coord>::min()};

/// Goes along one side of a trail and widens the runs to there. On the inside of a bend it passes
/// some rows more than once, and the outermost pass holds.
template <int kSide>
class Rim {
public:
    /// `runs` holds one for each of `rows`.
    Rim(Span rows, Span* runs, double radius)
        : radius_(radius), bottom_(static_cast<double>(rows.first)),
          top_(static_cast<double>(rows.last + 1)), y_(bottom_), run_(runs) {}

    /// Round the pen at `from`, then beside the chord. `right` leads from it to its right side.
    void Pass(Place from, Place to, Place right) {
        const Place low = from + right * kSide;
        const Place high = to + right * kSide;
        Turn(from, low.y);
        GoTo(high.y,
             [&](double y) { return low.x + (high.x - low.x) * (y - low.y) / (high.y - low.y); });
    }

    /// Round the pen at `center`, as far as a height.
    void Turn(Place center, double height) {
        GoTo(height, [&](double y) {
            const double squared = radius_ * radius_ - (y - center.y) * (y - center.y);
            return center.x + kSide * std::sqrt(std::max(squared, 0.0));
        });
    }

private:
    /// Only a way up can lie on the outside of the trail, so a way down widens nothing.
    template <typename Function>
    void GoTo(double height, Function xAt) {
        height = std::clamp(height, bottom_, top_);
        for (; y_ < height; ++y_, ++run_) {
            if constexpr (kSide == kLeft)
                run_->first = std::min(run_->first, Ceiling(xAt(y_)));
            else
                run_->last = std::max(run_->last, Floor(xAt(y_)));
        }
        for (; y_ - 1 >= height; --y_)
            --run_;
    }

    double radius_;
    double bottom_;
    double top_;
    double y_; // the lowest row that is not below the last height, and its run
    Span* run_;
};

} // namespace

void Trail::Follow(std::span<const Vertex> path, int width, Span rows) {
    rows_ = {};
    if (path.empty())
        return;
    const double radius = width / 2.0;
    const Place start = HeldAt(path.front().place, width);
    const Place end = HeldAt(path.back().place, width);
    rows = Intersection(rows, {Ceiling(start.y - radius), Ceiling(end.y + radius) - 1});
    if (rows.IsEmpty() || !runs_.Resize(rows.Length()))
        return;
    std::fill(runs_.begin(), runs_.end(), kNoRun);
    rows_ = rows;

    Rim<kLeft> left(rows, runs_.begin(), radius);
    Rim<kRight> right(rows, runs_.begin(), radius);
    Place from = start;
    for (const Vertex& vertex : path.subspan(1)) {
        const Place to = HeldAt(vertex.place, width);
        const Place normal{to.y - from.y, from.x - to.x};
        const double length = std::sqrt(normal.x * normal.x + normal.y * normal.y);
        if (length > 0) {
            const Place toRight = normal * (radius / length);
            left.Pass(from, to, toRight);
            right.Pass(from, to, toRight);
        }
        from = to;
    }
    left.Turn(end, end.y + radius);
    right.Turn(end, end.y + radius);
}

} // namespace platform
