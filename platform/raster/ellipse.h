#pragma once

#include <cmath>

#include "platform/raster/painter.h"

namespace platform {

/// The pixels of an upright ellipse round (0, 0), told for the quadrant where x and y are not
/// negative. Fills, outlines and arcs all ask here, so they agree.
///
/// It holds the pixels whose centres lie in the ellipse with radii half a pixel longer. Its outline
/// is those of them that have an outside pixel above or to the right.
class Ellipse {
public:
    Ellipse() = default;

    /// The radii are not negative.
    Ellipse(Coord radiusX, Coord radiusY);

    Place Radii() const { return PlaceOf({radiusX_, radiusY_}); }
    Extent Bounds() const { return {{-radiusX_, radiusX_}, {-radiusY_, radiusY_}}; }

    /// The x of a row's last pixel; -1 above the top.
    Coord Reach(Coord y) const {
        if (y > radiusY_)
            return -1;
        const auto height = static_cast<double>(y);
        const double reach = aspect_ * std::sqrt(heightSquared_ - height * height);
        return static_cast<Coord>(reach) - (y == cornerRow_);
    }

    /// The outline's pixels in a row.
    Span Outline(Coord y) const { return OutlineOf(Reach(y), Reach(y + 1)); }
    static Span OutlineOf(Coord reach, Coord reachAbove) {
        return {std::min(reachAbove + 1, reach), reach};
    }

    /// The outline's pixel that is nearest to the point at an angle, in radians.
    Point PixelAt(double angle) const;

    /// The number of steps along the outline from the x axis to one of its pixels.
    Coord StepsTo(Point pixel) const {
        return std::min(pixel.y, knee_.y) + std::max(knee_.x - pixel.x, Coord{0});
    }

private:
    Coord radiusX_ = 0;
    Coord radiusY_ = 0;
    double aspect_ = 0;
    double heightSquared_ = 0;
    Coord cornerRow_ = -1; // gives up its last pixel, which would make a square corner
    Point knee_;           // the outline has one pixel to a row up to here, then one to a column
};

void FillEllipse(Painter painter, Point center, const Ellipse& ellipse);

/// The solid outline of one pixel's width.
void OutlineEllipse(Painter painter, Point center, const Ellipse& ellipse);

} // namespace platform
