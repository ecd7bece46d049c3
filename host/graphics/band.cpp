// Bases and caps: a base line, a shorter facing edge, and a quarter circle at either end.

#include <optional>

#include "host/graphics/arc_steps.h"
#include "host/graphics/shapes.h"
#include "host/graphics/sides.h"
#include "host/graphics/steps.h"

using namespace detail;

namespace {

enum class Ends { kConcave, kConvex };

struct Outline {
    mLine baseLine; ///< upward or rightward, as is the facing edge
    mLine facingEdge;
    mArc arcA; ///< the upper or the left one
    mArc arcB;
};

bool FacesLight(const Band& band) {
    return band.side == mUP || band.side == mLEFT;
}

// The quarter circle from the direction `first` to the next one counter-clockwise.
mArc Quarter(const mPoint& center, int radius, int first) {
    return {center, radius, first * mQUARTERTURN, (first + 1) * mQUARTERTURN};
}

// Where the two quarter circles start, by the side that the band faces.
struct ArcStarts {
    int a;
    int b;
};
// Indexed by side in the order right, up, left, down, which is also how the directions count
// quarter turns.
constexpr ArcStarts kConcaveStarts[] = {
    {mLEFT, mUP}, {mDOWN, mLEFT}, {mDOWN, mRIGHT}, {mRIGHT, mUP}};
constexpr ArcStarts kConvexStarts[] = {
    {mRIGHT, mDOWN}, {mUP, mRIGHT}, {mUP, mLEFT}, {mLEFT, mDOWN}};

std::optional<Outline> OutlineOf(const Band& band, Ends ends) {
    // The side indexes the tables below, so a value that is no direction must stop here. The
    // callers then draw nothing.
    if (!IsDirection(band.side))
        return std::nullopt;
    const mRect& r = band.bnds;
    const bool sideways = IsSideways(band.side);
    // The depth is also the radius, so each quarter circle reaches from the base line to the
    // facing edge. A band must be at least twice as long as it is deep, or the ends of an inset
    // edge pass each other.
    const int depth = sideways ? mWrapSub(r.x2, r.x1) : mWrapSub(r.y2, r.y1);
    const mPoint along = sideways ? mPoint(0, depth) : mPoint(depth, 0);
    const auto inset = [&](const mLine& edge) { return mLine(edge.p1 + along, edge.p2 - along); };
    const mLine front = EdgeOf(r, band.side);
    const mLine back = EdgeOf(r, Opposite(band.side));

    const bool concave = ends == Ends::kConcave;
    const ArcStarts starts = (concave ? kConcaveStarts : kConvexStarts)[band.side];
    // Take a band of 0,0 to 100,20 that faces up. Its facing edge runs from 20 to 80 at y = 20. A
    // base has its centres at the front corners, 0,20 and 100,20, and a cap on the back edge, at
    // 20,0 and 80,0.
    mLine centers = concave ? front : inset(back);
    // Upright edges run upward, but arcA is the upper one, so the order has to turn round.
    if (sideways)
        centers.Reverse();
    return Outline{back, inset(front), Quarter(centers.p1, depth, starts.a),
                   Quarter(centers.p2, depth, starts.b)};
}

void TraceBand(const Band& band, Ends ends, const mPen& pen) {
    const auto outline = OutlineOf(band, ends);
    if (!outline)
        return;
    const Figure figure;
    if (band.close)
        mGpiTrace(outline->baseLine, pen);
    mGpiTrace(outline->facingEdge, pen);
    mGpiTrace(outline->arcA, pen);
    mGpiTrace(outline->arcB, pen);
}

// The path follows the arcs, which run counter-clockwise: the first leaves the base line and the
// second returns to it.
void PaintBetween(const mArc& first, const mArc& second) {
    mPsSetArcParams(first.rad, first.rad);
    // Starting where the second arc ends makes the first LineTo the base line and the second one
    // the facing edge.
    MoveTo(second.PointAtAngle(second.a2));
    const Area area;
    for (const mArc* arc : {&first, &second}) {
        LineTo(arc->PointAtAngle(arc->a1));
        ArcTo(arc->org, ArcAngles::Between(arc->a1, arc->a2));
    }
}

void PaintBand(const Band& band, Ends ends, const mBrush& brush) {
    mClrApplyBrush(brush);
    const auto outline = OutlineOf(band, ends);
    if (!outline)
        return;
    // The arc that leaves the base line goes first. In a base that faces up this is arcA, which
    // starts at the lower left corner and rises. In a cap that faces up, arcA comes down to the
    // base line, so arcB goes first.
    if ((band.side == mRIGHT || band.side == mUP) == (ends == Ends::kConcave))
        PaintBetween(outline->arcA, outline->arcB);
    else
        PaintBetween(outline->arcB, outline->arcA);
}

} // namespace

void mGpiTrace(const mBase& base, const mPen& pen) {
    TraceBand(base, Ends::kConcave, pen);
}

void mGpiFrame(const mBase& base, const mPen& pen) {
    const auto outline = OutlineOf(base, Ends::kConcave);
    if (!outline)
        return;
    const Figure figure;
    // These arcs bend into the shape where those of a cap bulge out, so their tones are the other
    // way round.
    mGpiFrame(outline->arcA, Swapped(pen));
    mGpiFrame(outline->arcB, Swapped(pen));
    if (!base.close)
        return;
    mGpiTrace(FacesLight(base) ? outline->facingEdge : outline->baseLine, Swapped(pen));
    mGpiTrace(FacesLight(base) ? outline->baseLine : outline->facingEdge, pen);
}

void mGpiPaint(const mBase& base, const mBrush& brush) {
    PaintBand(base, Ends::kConcave, brush);
}

void mGpiTrace(const mCap& cap, const mPen& pen) {
    TraceBand(cap, Ends::kConvex, pen);
}

void mGpiFrame(const mCap& cap, const mPen& pen) {
    const auto outline = OutlineOf(cap, Ends::kConvex);
    if (!outline)
        return;
    const Figure figure;
    if (cap.close)
        mGpiTrace(outline->baseLine, SwappedIf(!FacesLight(cap), pen));
    // Whichever way the cap faces, its upper or left straight edge gets the swapped pen and the
    // opposite one the plain pen. Facing up, the swapped one is the facing edge; facing down, it
    // is the base line.
    mGpiTrace(outline->facingEdge, SwappedIf(FacesLight(cap), pen));
    mGpiFrame(outline->arcA, pen);
    mGpiFrame(outline->arcB, pen);
}

void mGpiPaint(const mCap& cap, const mBrush& brush) {
    PaintBand(cap, Ends::kConvex, brush);
}
