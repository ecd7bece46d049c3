/*
 * Paints a gradient as a run of bands, each a patterned brush of two neighbouring colours. Every
 * fill calls mGpiGFillSetup first, which leaves the pattern row and the band counts in
 * mGFillState; PaintBands, Share and Boundary read them from there. Each shape supplies a function
 * that turns a band number into geometry. With no bands that function is not called, so Share
 * never divides by a total of zero.
 */
#include "host/graphics/gfill.h"

#include <algorithm>

#include "host/graphics/shapes.h"
#include "host/graphics/sides.h"

namespace {

// The patterns of the bands from one colour to the next, by fineness.
constexpr int mGFillLevels[mFINEGRAD][mFINEGRAD] = {
    {mPATSOLID},
    {mPATSOLID, mPATMEDIUM},
    {mPATDENSE, mPATMEDIUM, mPATSPARSE},
    {mPATSOLID, mPATDENSE, mPATMEDIUM, mPATSPARSE},
};

// levels and steps outlast a call, so a fineness out of range reuses the last valid one. Until
// there has been a valid one, levels is null and nothing is painted.
constinit struct {
    const int* levels = nullptr;
    int steps = 0; ///< bands from one colour to the next
    int bands = 0;
} mGFillState;

void mGpiGFillSetup(int fineness, int ncolors) {
    auto& [levels, steps, bands] = mGFillState;
    if (1 <= fineness && fineness <= mFINEGRAD) {
        levels = mGFillLevels[fineness - 1];
        steps = fineness;
    }
    // Three colours at fineness 4 give 2 * 4 + 1 = 9 bands; at fineness 3, whose row does not
    // start solid, they give 2 * 3 = 6.
    bands = 0;
    // Where each colour starts with a solid band, the last colour gets one too.
    if (levels && ncolors > 0)
        bands = mWrap(mWide(ncolors - 1) * steps + (levels[0] == mPATSOLID ? 1 : 0));
}

struct Colors {
    // Holds an index past the end at the last colour. The closing solid band needs this: with
    // three colours at fineness 4, band 8 asks for colours 2 and 3, and both give the third.
    int At(int index) const {
        const int held = std::min(index, count - 1);
        return static_cast<int>(values[reversed ? count - 1 - held : held]);
    }

    // Points into the caller's array, which must outlive the fill.
    const long* values;
    int count;
    bool reversed;
};

// Any direction but mRIGHT and mUP reverses the colours, even a value that is no direction.
Colors Ordered(const long* colors, int ncolors, int direction) {
    return {colors, ncolors, direction != mRIGHT && direction != mUP};
}

// How much of a length the first `bands` bands take.
int Share(int length, int bands) {
    // Each share is taken from the whole length, so rounding errors do not add up: of 9 bands over
    // 90 pixels, the first 3 take 30 and all 9 take exactly 90.
    return mMulDiv(length, bands, mGFillState.bands);
}

// Paints shapeOf(0), shapeOf(1) ... each over the one before.
template <class ShapeOf>
void PaintBands(const Colors& colors, ShapeOf shapeOf) {
    const auto [levels, steps, bands] = mGFillState;
    for (int band = 0; band < bands; ++band) {
        // At fineness 4, band 6 gives k = 1 and level 2, so it mixes colours 1 and 2 in
        // mPATMEDIUM.
        const int k = band / steps;
        mGpiPaint(shapeOf(band), mBrush(colors.At(k), colors.At(k + 1), levels[band % steps]));
    }
}

// Where a band starts on the way from one coordinate to another.
int Boundary(int from, int to, int band) {
    return mWrapAdd(from, Share(mWrapSub(to, from), band));
}

void mGpiGFillColumns(const mRect& r, const Colors& colors, bool reverse) {
    // Reversing swaps the ends and not the colours, so band 0 starts at x2. Neighbouring bands
    // share a boundary column, which the later one paints over.
    const int from = reverse ? r.x2 : r.x1;
    const int to = reverse ? r.x1 : r.x2;
    PaintBands(colors, [&](int band) {
        return mRect(Boundary(from, to, band), r.y1, Boundary(from, to, band + 1), r.y2);
    });
}

void mGpiGFillRows(const mRect& r, const Colors& colors, bool reverse) {
    const int from = reverse ? r.y2 : r.y1;
    const int to = reverse ? r.y1 : r.y2;
    PaintBands(colors, [&](int band) {
        return mRect(r.x1, Boundary(from, to, band), r.x2, Boundary(from, to, band + 1));
    });
}

void mGpiGFillAlong(const mBar& bar, const Colors& colors) {
    // One polygon serves all the bands, overwritten for each and returned by reference. It must
    // have room for the five corners below, the last of which repeats the first.
    mPolygon slice(mBar::kVertexCount);
    if (slice.npts == 0)
        return;
    const mPoint right = bar.RightSide().p1;
    const mPoint left = bar.LeftSide().p1;
    const mPoint run = bar.centerln.p2 - bar.centerln.p1;
    PaintBands(colors, [&](int band) -> const mPolygon& {
        const mPoint from(Share(run.x, band), Share(run.y, band));
        const mPoint to(Share(run.x, band + 1), Share(run.y, band + 1));
        const mPoint corners[] = {right + from, right + to, left + to, left + from, right + from};
        std::ranges::copy(corners, slice.pts);
        return slice;
    });
}

void mGpiGFillAcross(const mBar& bar, const Colors& colors) {
    const mLine right = bar.RightSide();
    // The new bar's centre line joins the midpoints of the two sides, so steps along it run across
    // the original.
    mGpiGFillAlong(mBar(right.MidPoint(), bar.LeftSide().MidPoint(), right.Length() / 2), colors);
}

} // namespace

void mGpiGFill(const mRect& rect, int ncolors, const long* colors, int direction, int fineness) {
    mGpiGFillSetup(fineness, ncolors);
    if (detail::IsSideways(direction))
        mGpiGFillColumns(rect, {colors, ncolors, false}, direction == mLEFT);
    else if (detail::IsDirection(direction))
        mGpiGFillRows(rect, {colors, ncolors, false}, direction == mDOWN);
}

void mGpiGFill(const mBar& bar, int ncolors, const long* colors, int direction, int fineness) {
    mGpiGFillSetup(fineness, ncolors);
    if (detail::IsSideways(direction))
        mGpiGFillAcross(bar, Ordered(colors, ncolors, direction));
    else if (detail::IsDirection(direction))
        mGpiGFillAlong(bar, Ordered(colors, ncolors, direction));
}

void mGpiGFill(const mEllipse& ellipse, int ncolors, const long* colors, int direction,
               int fineness) {
    mGpiGFillSetup(fineness, ncolors);
    const mRect& bounds = ellipse.bnds;
    // Each smaller ellipse covers the middle of the one before, leaving a ring of it. With 9 bands
    // and a half width of 90, band 0 has radius 90 and band 8 has 10.
    PaintBands(Ordered(colors, ncolors, direction), [&](int band) {
        const mPoint radii(Boundary(bounds.Width() / 2, 0, band),
                           Boundary(bounds.Height() / 2, 0, band));
        return mEllipse(bounds.Center().Bounds().Inflated(radii));
    });
}

void mGpiGFill(const mWedge& wedge, int ncolors, const long* colors, int direction, int fineness) {
    mGpiGFillSetup(fineness, ncolors);
    PaintBands(Ordered(colors, ncolors, direction), [&](int band) {
        return mWedge(wedge.org, Boundary(wedge.rad, 0, band), wedge.a1, wedge.a2);
    });
}

void mGpiGFill(const mFan& fan, int ncolors, const long* colors, int direction, int fineness) {
    mGpiGFillSetup(fineness, ncolors);
    // The radii may come in either order; the bands always run outward.
    const int inner = std::min(fan.r1, fan.r2);
    const int outer = std::max(fan.r1, fan.r2);
    PaintBands(Ordered(colors, ncolors, direction), [&](int band) {
        // Each ring reaches one pixel under the next, so that rounding opens no gap.
        const int reach = std::min(outer, mWrapAdd(Boundary(inner, outer, band + 1), 1));
        return mFan(fan.org, Boundary(inner, outer, band), reach, fan.a1, fan.a2);
    });
}
