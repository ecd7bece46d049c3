/*
 * Paints a panel from two independent choices in its style, ellipse or rectangle and thick or thin
 * outline. Paint makes one drawing context and hands it to Fill and then to Outline, either of
 * which a style bit can turn off. The outline comes second so that the fill does not cover it.
 */
#include "kernel/windows/shape_control.h"

#include <algorithm>

#include "host/graphics/graphics.h"
#include "host/windows/window_creation.h"
#include "kernel/attributes/draw_context.h"
#include "kernel/attributes/look.h"
#include "kernel/foundation/int_math.h"
#include "kernel/geometry/border.h"
#include "kernel/geometry/ellipse.h"
#include "kernel/geometry/fan.h"
#include "kernel/geometry/fence.h"

namespace {

// Used both to draw the thick border and to inset the inner rectangle, so the two stay equal.
constexpr int kBorderThickness = 5;
constexpr int kRingThickness = 4;
constexpr int kGateInset = 2;

template <typename Shape>
void PaintAndFrame(const Shape& shape, const mDrawContext& context) {
    mGpiPaint(shape, context);
    mGpiFrame(shape, context);
}

mFan Ring(const mRect& bounds) {
    const mPoint centre = bounds.Center();
    // The centre's coordinates serve as radii, which holds for bounds that start at the origin.
    // Bounds of 100 by 60 have their centre near (50, 30), giving an outer radius of 30 and an
    // inner one of 26.
    const int radius = std::min(centre.x, centre.y);
    return {centre, radius - kRingThickness, radius, 0, mFULLTURN};
}

/// A fence whose gate has no length.
mFence ClosedFence(const mRect& bounds) {
    const mPoint gate(bounds.x1 + kGateInset, bounds.y2);
    return {bounds, mLine(gate, gate)};
}

void Fill(const mWinState& state, const mDrawContext& context) {
    if (state.HasStyle(mSHPELLIPSE))
        mGpiPaint(mEllipse(context.bounds), context);
    else
        mGpiPaint(context.bounds, context);
}

void Outline(const mWinState& state, const mDrawContext& context) {
    const bool round = state.HasStyle(mSHPELLIPSE);
    const bool thick = state.HasStyle(mSHPTHICK);
    if (round && thick)
        PaintAndFrame(Ring(context.bounds), context);
    else if (round)
        mGpiFrame(mEllipse(context.bounds), context);
    else if (thick)
        PaintAndFrame(mBorder(context.bounds, kBorderThickness), context);
    else
        mGpiFrame(ClosedFence(context.bounds), context);
}

} // namespace

mShapeControl::mShapeControl() {
    id = mWinNextWindowId(mIDSHAPECONTROL);
}

mShapeControl::mShapeControl(mWindow* ownerWindow, const mWindowDesc& desc, mMsgHandler* handler)
    : mControl(ownerWindow, desc, handler) {
    id = mWinNextWindowId(mIDSHAPECONTROL);
}

mShapeControl::~mShapeControl() {
    DestroyControl();
}

mRect mShapeControl::GetInnerRect() const {
    // A thin outline reserves twice the active pen's width, so a pen of 3 takes 6 from each side,
    // while a thick one takes 5 whatever the pen. The ellipse bit plays no part: the inset is from
    // the bounding rectangle.
    const int outline =
        HasStyle(mSHPTHICK) ? kBorderThickness : mWrapMul(2, look->Pen(mLOOKACTIVE).width);
    return GetRect().AtOrigin().Deflated(outline);
}

void mShapeControl::Paint() {
    const mDrawContext context(*this);
    if (!HasStyle(mCTLNOFILL))
        Fill(*this, context);
    if (!HasStyle(mCTLNOOUTLINE))
        Outline(*this, context);
}
