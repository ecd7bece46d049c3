#pragma once

#include <array>
#include <cstddef>

#include "platform/raster/ellipse.h"
#include "platform/raster/stroke.h"

namespace platform {

/// Thousandths of a degree, counter-clockwise.
using Angle = std::int64_t;
inline constexpr Angle kDegree = 1000;
inline constexpr Angle kFullTurn = 360 * kDegree;

/// A part of an arc that stays in one quadrant, as the mirror image of a part of the first.
struct ArcPiece {
    Ellipse ellipse;
    Point center;
    int signX = 1;
    int signY = 1;

    /// Its ends in the first quadrant, in radians and as pixels of the outline.
    double fromAngle = 0;
    double toAngle = 0;
    Segment ends;

    Point Placed(Point pixel) const { return center + Point{signX * pixel.x, signY * pixel.y}; }
    Segment PlacedEnds() const { return {Placed(ends.from), Placed(ends.to)}; }

    /// Its pixels in a row, which must be one of its own.
    Span Run(Coord y) const {
        const Span outline = ellipse.Outline(signY * (y - center.y));
        return Intersection(outline, Between(ends.from.x, ends.to.x)).Placed(center.x, signX);
    }

    /// The number of steps from its first pixel to another, given in the first quadrant.
    Coord StepsTo(Point pixel) const {
        return std::abs(ellipse.StepsTo(pixel) - ellipse.StepsTo(ends.from));
    }
};

/// An arc of an upright ellipse, as its pieces in order. It has one at least.
class Arc {
public:
    /// A full turn that starts within a quadrant ends there too.
    static constexpr std::size_t kMostPieces = 5;

    /// A negative radius mirrors the arc. The sweep is from 0 to a full turn.
    Arc(Point center, Point radii, Angle start, Angle sweep);

    const ArcPiece* begin() const { return pieces_.data(); }
    const ArcPiece* end() const { return pieces_.data() + count_; }

    /// Its first and last pixels.
    Segment Ends() const { return {begin()->PlacedEnds().from, (end() - 1)->PlacedEnds().to}; }

    Extent Bounds() const;

    /// The number of steps from its first pixel to its last.
    Coord StepCount() const;

private:
    std::array<ArcPiece, kMostPieces> pieces_;
    std::size_t count_ = 0;
};

void DrawThinArc(const Painter& painter, const Arc& arc, const Stroke& stroke);

} // namespace platform
