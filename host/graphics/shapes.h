#pragma once

// Trace, Frame and Paint of the shapes.
//
// Trace draws the outline in the pen's colour, line style and width. Dashes start anew with every
// operation, and run on where one part of its outline starts at the end of the last.
//
// Frame draws it in two tones, lit from the upper left: what faces up or left takes the pen's
// second colour, the rest its first. So the default pen makes a shape look raised, and one with its
// colours swapped makes it look sunk.
//
// Paint fills the shape with the brush, up to and including the pixels of its one-pixel outline.
// Borders and fans differ, as told below.
//
// Under mMIXXOR a second call undoes the first, whatever was drawn between them in that mix; a
// patterned brush needs it as the back mix too. Where two parts of one shape share a pixel, as at
// a joint, that pixel can be flipped twice and so not show.
//
// Arcs run counter-clockwise from a1 to a2, and equal angles draw nothing.

#include "kernel/attributes/brush.h"
#include "kernel/attributes/pen.h"
#include "kernel/geometry/arc.h"
#include "kernel/geometry/bar.h"
#include "kernel/geometry/base.h"
#include "kernel/geometry/bezier.h"
#include "kernel/geometry/border.h"
#include "kernel/geometry/cap.h"
#include "kernel/geometry/cowl.h"
#include "kernel/geometry/diamond.h"
#include "kernel/geometry/ellipse.h"
#include "kernel/geometry/fan.h"
#include "kernel/geometry/fence.h"
#include "kernel/geometry/fillet.h"
#include "kernel/geometry/line.h"
#include "kernel/geometry/oblong.h"
#include "kernel/geometry/polygon.h"
#include "kernel/geometry/polyline.h"
#include "kernel/geometry/rect.h"
#include "kernel/geometry/rhomb.h"
#include "kernel/geometry/round.h"
#include "kernel/geometry/tab.h"
#include "kernel/geometry/triangle.h"
#include "kernel/geometry/wedge.h"

/// A segment holds both its ends. Its Frame adds a copy in the second colour, one pixel toward the
/// upper left.
void mGpiTrace(const mPoint& p1, const mPoint& p2, const mPen& pen);
void mGpiFrame(const mPoint& p1, const mPoint& p2, const mPen& pen);
void mGpiTrace(const mLine& line, const mPen& pen);
void mGpiFrame(const mLine& line, const mPen& pen);

/// Chains of segments, each framed as a segment is.
void mGpiTrace(const mPolyline& polyline, const mPen& pen);
void mGpiFrame(const mPolyline& polyline, const mPen& pen);
void mGpiTrace(const mBezier& curve, const mPen& pen);
void mGpiFrame(const mBezier& curve, const mPen& pen);

/// The Frame is solid and grows inward, one ring for each unit of the pen's width.
void mGpiTrace(const mRect& rect, const mPen& pen);
void mGpiFrame(const mRect& rect, const mPen& pen);
void mGpiPaint(const mRect& rect, const mBrush& brush);

/// The Frame of these four is solid and one pixel wide, whatever the pen. A polygon is lit from
/// the upper left when its points run counter-clockwise, and is filled by the alternate rule.
void mGpiTrace(const mPolygon& polygon, const mPen& pen);
void mGpiFrame(const mPolygon& polygon, const mPen& pen);
void mGpiPaint(const mPolygon& polygon, const mBrush& brush);
void mGpiTrace(const mBar& bar, const mPen& pen);
void mGpiFrame(const mBar& bar, const mPen& pen);
void mGpiPaint(const mBar& bar, const mBrush& brush);
void mGpiTrace(const mRhomb& rhomb, const mPen& pen);
void mGpiFrame(const mRhomb& rhomb, const mPen& pen);
void mGpiPaint(const mRhomb& rhomb, const mBrush& brush);
void mGpiTrace(const mTriangle& triangle, const mPen& pen);
void mGpiFrame(const mTriangle& triangle, const mPen& pen);
void mGpiPaint(const mTriangle& triangle, const mBrush& brush);

/// The light falls on a curve from 45 to 225 degrees.
void mGpiTrace(const mArc& arc, const mPen& pen);
void mGpiFrame(const mArc& arc, const mPen& pen);
/// The framed arc, and one pen width inside it another with the tones exchanged.
void mGpiRidgeFrame(const mArc& arc, const mPen& pen);

void mGpiTrace(const mWedge& wedge, const mPen& pen);
void mGpiFrame(const mWedge& wedge, const mPen& pen);
void mGpiPaint(const mWedge& wedge, const mBrush& brush);

/// An ellipse is centred on a pixel, the Center of its bounds, so bounds of an even width or height
/// are one pixel too tight.
void mGpiTrace(const mEllipse& ellipse, const mPen& pen);
void mGpiFrame(const mEllipse& ellipse, const mPen& pen);
void mGpiPaint(const mEllipse& ellipse, const mBrush& brush);

/// r1 is taken for the inner radius. A full ring has no straight edges. Paint works in chunks:
/// their straight edges can lie a pixel from the outline's, and their seams show under mMIXXOR.
void mGpiTrace(const mFan& fan, const mPen& pen);
void mGpiFrame(const mFan& fan, const mPen& pen);
void mGpiPaint(const mFan& fan, const mBrush& brush);

/// The outline of both is their arc alone. A fillet fills the room between the arc and the corner,
/// a round its pie slice.
void mGpiTrace(const mFillet& fillet, const mPen& pen);
void mGpiFrame(const mFillet& fillet, const mPen& pen);
void mGpiPaint(const mFillet& fillet, const mBrush& brush);
void mGpiTrace(const mRound& round, const mPen& pen);
void mGpiFrame(const mRound& round, const mPen& pen);
void mGpiPaint(const mRound& round, const mBrush& brush);

/// The outline leaves out the base line unless `close` is set, and the Frame of an open base its
/// facing edge too. A side that is no direction draws nothing.
void mGpiTrace(const mBase& base, const mPen& pen);
void mGpiFrame(const mBase& base, const mPen& pen);
void mGpiPaint(const mBase& base, const mBrush& brush);
void mGpiTrace(const mCap& cap, const mPen& pen);
void mGpiFrame(const mCap& cap, const mPen& pen);
void mGpiPaint(const mCap& cap, const mBrush& brush);

/// The edge toward the folder stays open. The Trace also draws a line across the tab, where the
/// flare ends.
void mGpiTrace(const mTab& tab, const mPen& pen);
void mGpiFrame(const mTab& tab, const mPen& pen);
void mGpiPaint(const mTab& tab, const mBrush& brush);

void mGpiTrace(const mOblong& oblong, const mPen& pen);
void mGpiFrame(const mOblong& oblong, const mPen& pen);
void mGpiPaint(const mOblong& oblong, const mBrush& brush);

/// The inner outline is framed sunk. The Paint of a border stops short of it; that of a cowl
/// includes it.
void mGpiTrace(const mBorder& border, const mPen& pen);
void mGpiFrame(const mBorder& border, const mPen& pen);
void mGpiPaint(const mBorder& border, const mBrush& brush);
void mGpiTrace(const mCowl& cowl, const mPen& pen);
void mGpiFrame(const mCowl& cowl, const mPen& pen);
void mGpiPaint(const mCowl& cowl, const mBrush& brush);

/// The two upper edges are lit.
void mGpiTrace(const mDiamond& diamond, const mPen& pen);
void mGpiFrame(const mDiamond& diamond, const mPen& pen);
void mGpiPaint(const mDiamond& diamond, const mBrush& brush);

/// The outline breaks at the gate. The Frame is the etched double line of a group box: two solid
/// one-pixel lines, the pen's width apart. Paint fills the whole rectangle.
void mGpiTrace(const mFence& fence, const mPen& pen);
void mGpiFrame(const mFence& fence, const mPen& pen);
void mGpiPaint(const mFence& fence, const mBrush& brush);
