#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "tools/artwork/paint/vec.h"

namespace artwork {

/// A figure, known by the distance from any point to its edge: negative inside, positive outside.
/// That one number gives smooth edges, outlines and rounded corners at any scale.
class Shape {
public:
    explicit Shape(std::function<double(Vec)> distance) : distance_(std::move(distance)) {}

    double Distance(Vec point) const { return distance_(point); }

    /// Growing rounds the corners. A negative margin shrinks.
    Shape Grown(double margin) const;
    /// A band along the edge, half on either side of it.
    Shape Edge(double width) const;
    Shape Moved(Vec step) const;
    Shape Turned(double degrees, Vec pivot) const;
    /// The mirror image in the upright line through x.
    Shape Mirrored(double x) const;
    /// `count` copies, evenly spaced round the pivot.
    Shape Repeated(int count, Vec pivot) const;

private:
    std::function<double(Vec)> distance_;
};

/// Union, intersection and difference. Parts of a union should overlap well, or an outline will
/// show their joint.
Shape operator|(const Shape& a, const Shape& b);
Shape operator&(const Shape& a, const Shape& b);
Shape operator-(const Shape& a, const Shape& b);

Shape Box(double left, double top, double right, double bottom, double cornerRadius = 0);
Shape Disc(Vec centre, double radius);
Shape Oval(Vec centre, double xRadius, double yRadius);
Shape Polygon(std::vector<Vec> corners);
/// A line through the points, with round ends and joints.
Shape Stroke(std::vector<Vec> points, double width);

/// A chain of lines and curves, flattened into points.
class Path {
public:
    explicit Path(Vec start) : points_{start} {}
    /// Starts with a circular arc, clockwise if `to` is the greater angle.
    static Path Arc(Vec centre, double radius, double from, double to);

    Path& Line(Vec end);
    /// A cubic Bezier curve.
    Path& Curve(Vec control1, Vec control2, Vec end);

    Shape Filled() const { return Polygon(points_); }
    Shape Stroked(double width) const { return Stroke(points_, width); }

private:
    std::vector<Vec> points_;
};

} // namespace artwork
