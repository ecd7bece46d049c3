#pragma once

// What the figures of the pages are drawn with.

#include <iterator>

#include "host/graphics/graphics.h"
#include "host/presentation/palette.h"
#include "kernel/geometry/ray.h"

namespace shapedemo {

mPen TracePen();
mPen FramePen();
mPen InverseFramePen(); ///< With the two tones swapped.
mPen ArrowPen();
mPen ConstructionPen(); ///< Dotted.

mBrush FillBrush();
mBrush DeepFillBrush();
mBrush MarkerBrush();

/// The length of the axes, and the radius of the figures that stand between them.
inline constexpr int kAxisLength = 150;

/// The point that lies so far from the area's lower left corner.
mPoint FigureOrigin(const mRect& area, int dx, int dy);

/// The ray from r1 to r2.
mLine Segment(const mRay& ray);

/// The axes of the first quadrant, which overshoot a little at both ends.
void DrawAxes(const mPoint& origin, int length, const mPen& pen);

/// An arrow with its head at `to`, at both ends, and at the arc's ending angle.
void DrawArrow(const mPoint& from, const mPoint& to, const mPen& pen);
void DrawDoubleArrow(const mLine& line, const mPen& pen);
void DrawArcArrow(const mArc& arc, const mPen& pen);

/// A small square on each point.
void MarkPoints(const mPoint* points, int count, const mBrush& brush);

/// Dotted lines from each point to the one before, and a marker on every one.
void DrawControlPoints(const mPoint* points, int count);

template <class Shape>
void PaintAndTrace(const Shape& shape) {
    mGpiPaint(shape, FillBrush());
    mGpiTrace(shape, TracePen());
}

template <class Shape>
void PaintAndFrame(const Shape& shape) {
    mGpiPaint(shape, FillBrush());
    mGpiFrame(shape, FramePen());
}

/// A fillet or a round, with the legs that define it.
template <class Corner>
void DrawCorner(const Corner& corner) {
    mGpiPaint(corner, FillBrush());
    DrawControlPoints(corner.pts, std::size(corner.pts));
    mGpiTrace(corner, TracePen());
}

} // namespace shapedemo
