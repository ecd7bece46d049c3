/*
 * Outlines a rectangle with a gap, the gate, in one side. TraceSide draws a single side, and
 * EtchSide calls it twice for the outer and inner lines of the frame. Frame chooses the order of
 * the sides by comparing the pen's two colours; Paint ignores the gate.
 */
#include "host/graphics/shapes.h"
#include "host/graphics/sides.h"
#include "host/graphics/steps.h"

using namespace detail;

namespace {

void TraceSide(const mFence& fence, int side, const mPen& pen) {
    const mLine edge = EdgeOf(fence.bnds, side);
    if (fence.side != side) {
        mGpiTrace(edge, pen);
        return;
    }
    // The gate has to run the same way as the edge, from p1 to p2, or these two pieces would cover
    // the gap.
    mGpiTrace(edge.p1, fence.gate.p1, pen);
    mGpiTrace(fence.gate.p2, edge.p2, pen);
}

// The outer line in the pen's colour, then the inner one in its second colour.
void EtchSide(const mFence& fence, int side, const mPen& pen) {
    mFence inner = fence;
    inner.bnds = fence.bnds.Deflated(pen.width);
    // The gate moves inward with the deflated side, so it still lies on the inner line.
    inner.gate -= mRotatePoint(pen.width, 0, side);
    TraceSide(fence, side, mPen(pen.color));
    TraceSide(inner, side, mPen(pen.color2));
}

void mGpiFenceFrameTop(const mFence& fence, const mPen& pen) {
    // Swapped, so the outer line takes the second colour here, unlike at the bottom and right.
    EtchSide(fence, mUP, Swapped(pen));
}

void mGpiFenceFrameLeft(const mFence& fence, const mPen& pen) {
    EtchSide(fence, mLEFT, Swapped(pen));
}

void mGpiFenceFrameBottom(const mFence& fence, const mPen& pen) {
    EtchSide(fence, mDOWN, pen);
}

void mGpiFenceFrameRight(const mFence& fence, const mPen& pen) {
    EtchSide(fence, mRIGHT, pen);
}

} // namespace

void mGpiTrace(const mFence& fence, const mPen& pen) {
    const Figure figure;
    for (const int side : {mUP, mDOWN, mLEFT, mRIGHT})
        TraceSide(fence, side, pen);
}

void mGpiFrame(const mFence& fence, const mPen& pen) {
    // The sides with the darker outer line come last, so that the corners are theirs.
    if (pen.color < pen.color2) {
        // With colours 0 and 0xFFFFFF, the right and bottom have 0 outside and so are drawn last.
        mGpiFenceFrameTop(fence, pen);
        mGpiFenceFrameLeft(fence, pen);
        mGpiFenceFrameRight(fence, pen);
        mGpiFenceFrameBottom(fence, pen);
    } else {
        mGpiFenceFrameBottom(fence, pen);
        mGpiFenceFrameRight(fence, pen);
        mGpiFenceFrameTop(fence, pen);
        mGpiFenceFrameLeft(fence, pen);
    }
}

void mGpiPaint(const mFence& fence, const mBrush& brush) {
    mGpiPaint(fence.bnds, brush);
}
