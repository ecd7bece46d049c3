/*
 * Builds figures as functions of distance, each operation wrapping the functions of the shapes it
 * starts from. Polygons and strokes measure the distance to a chain of points, and Path flattens
 * arcs and curves into such chains first. Nothing is computed until Distance is called, so each
 * query runs through the whole tree of wrapped shapes.
 */
#include "tools/artwork/paint/shape.h"

#include <algorithm>
#include <cstddef>

namespace artwork {
namespace {

constexpr int kStepsPerCurve = 16;

double DistanceToSegment(Vec point, Vec from, Vec to) {
    const Vec along = to - from;
    const double span = Dot(along, along);
    // A segment of no length, as when a path already ends at its start, is treated as a point
    // instead of dividing by 0.
    const double share = span > 0 ? std::clamp(Dot(point - from, along) / span, 0.0, 1.0) : 0;
    return Length(point - from - along * share);
}

double DistanceToChain(Vec point, const std::vector<Vec>& chain) {
    double nearest = Length(point - chain.front());
    for (std::size_t i = 1; i < chain.size(); ++i)
        nearest = std::min(nearest, DistanceToSegment(point, chain[i - 1], chain[i]));
    return nearest;
}

// Counts the edges that cross the level line to the right of the point; an odd number means
// inside. The loop must end with its first point.
bool Encloses(const std::vector<Vec>& loop, Vec point) {
    bool inside = false;
    for (std::size_t i = 1; i < loop.size(); ++i) {
        const Vec a = loop[i - 1] - point;
        const Vec b = loop[i] - point;
        // Testing y > 0 on both ends counts a corner that lies on the line once, not twice.
        if ((a.y > 0) != (b.y > 0) && (Cross(a, b) > 0) == (b.y > 0))
            inside = !inside;
    }
    return inside;
}

} // namespace

// Capturing *this by value copies the shape, so the result stays valid after a temporary it was
// made from is gone.
Shape Shape::Grown(double margin) const {
    return Shape([*this, margin](Vec p) { return Distance(p) - margin; });
}

Shape Shape::Edge(double width) const {
    return Shape([*this, width](Vec p) { return std::abs(Distance(p)) - width / 2; });
}

Shape Shape::Moved(Vec step) const {
    return Shape([*this, step](Vec p) { return Distance(p - step); });
}

Shape Shape::Turned(double degrees, Vec pivot) const {
    return Shape([*this, axis = Polar(1, degrees), pivot](Vec p) {
        // Turns the point back instead of the shape forward. At 90 degrees a point just below the
        // pivot is looked up to its right, so the figure appears turned clockwise.
        return Distance(pivot + Vec{Dot(axis, p - pivot), Cross(axis, p - pivot)});
    });
}

Shape Shape::Mirrored(double x) const {
    return Shape([*this, x](Vec p) { return Distance({2 * x - p.x, p.y}); });
}

// The shape itself is the first copy, so a count of 4 adds turns of 90, 180 and 270 degrees.
Shape Shape::Repeated(int count, Vec pivot) const {
    Shape all = *this;
    for (int i = 1; i < count; ++i)
        all = all | Turned(360.0 * i / count, pivot);
    return all;
}

Shape operator|(const Shape& a, const Shape& b) {
    return Shape([a, b](Vec p) { return std::min(a.Distance(p), b.Distance(p)); });
}

Shape operator&(const Shape& a, const Shape& b) {
    return Shape([a, b](Vec p) { return std::max(a.Distance(p), b.Distance(p)); });
}

Shape operator-(const Shape& a, const Shape& b) {
    return Shape([a, b](Vec p) { return std::max(a.Distance(p), -b.Distance(p)); });
}

Shape Box(double left, double top, double right, double bottom, double cornerRadius) {
    return Shape([=](Vec p) {
        // Measured from sides moved in by the radius, which is taken off again at the end. Only
        // beyond both sides does the corner count: 3 and 4 past a square corner give 5.
        const double x = std::max(left - p.x, p.x - right) + cornerRadius;
        const double y = std::max(top - p.y, p.y - bottom) + cornerRadius;
        return (x > 0 && y > 0 ? Length({x, y}) : std::max(x, y)) - cornerRadius;
    });
}

Shape Disc(Vec centre, double radius) {
    return Shape([=](Vec p) { return Length(p - centre) - radius; });
}

Shape Oval(Vec centre, double xRadius, double yRadius) {
    // The level over its slope is the true distance near the edge, which is where it matters.
    return Shape([=](Vec p) {
        const Vec unit{(p.x - centre.x) / xRadius, (p.y - centre.y) / yRadius};
        const double level = Length(unit);
        const double slope = Length({unit.x / xRadius, unit.y / yRadius});
        // With radii 4 and 2, a point 6 to the right of the centre has level 1.5 and slope 0.375,
        // giving 2. At the centre the slope is 0, so the smaller radius stands in.
        return slope > 0 ? level * (level - 1) / slope : -std::min(xRadius, yRadius);
    });
}

Shape Polygon(std::vector<Vec> corners) {
    // Both helpers look only at successive points, so the closing edge needs the first corner
    // repeated.
    corners.push_back(corners.front());
    return Shape([loop = std::move(corners)](Vec p) {
        return DistanceToChain(p, loop) * (Encloses(loop, p) ? -1 : 1);
    });
}

Shape Stroke(std::vector<Vec> points, double width) {
    return Shape([chain = std::move(points), width](Vec p) {
        return DistanceToChain(p, chain) - width / 2;
    });
}

Path Path::Arc(Vec centre, double radius, double from, double to) {
    Path path(centre + Polar(radius, from));
    for (int step = 1; step <= kStepsPerCurve; ++step)
        path.Line(centre + Polar(radius, from + (to - from) * step / kStepsPerCurve));
    return path;
}

Path& Path::Line(Vec end) {
    points_.push_back(end);
    return *this;
}

// Starts from the last point, which exists because a path is constructed with one. Halfway along,
// the weights are 1/8, 3/8, 3/8 and 1/8.
Path& Path::Curve(Vec control1, Vec control2, Vec end) {
    const Vec start = points_.back();
    for (int step = 1; step <= kStepsPerCurve; ++step) {
        const double t = static_cast<double>(step) / kStepsPerCurve;
        const double s = 1 - t;
        Line(start * (s * s * s) + (control1 * s + control2 * t) * (3 * s * t) + end * (t * t * t));
    }
    return *this;
}

} // namespace artwork
