#pragma once

// What tabs and oblongs share: two bands with a rectangle between them. Not for applications.

#include "host/graphics/shapes.h"
#include "host/graphics/sides.h"
#include "host/graphics/steps.h"

namespace detail {

template <class FirstBand>
struct Stack {
    /// The middle is what the bands leave of `bounds`, each being `depth` deep.
    Stack(const FirstBand& first, const mCap& second, const mRect& bounds, int depth)
        : first(first), second(second), middle(bounds) {
        const bool sideways = IsSideways(second.side);
        middle.Deflate(sideways ? mPoint(depth, 0) : mPoint(0, depth));
        hasMiddle = sideways ? middle.x1 <= middle.x2 : middle.y1 <= middle.y2;
        litSide = sideways ? middle.TopEdge() : middle.LeftEdge();
        darkSide = sideways ? middle.BottomEdge() : middle.RightEdge();
    }

    void Trace(const mPen& pen) const {
        const Figure figure;
        mGpiTrace(first, pen);
        mGpiTrace(second, pen);
        TraceSides(pen, pen);
    }

    void Frame(const mPen& pen) const {
        const Figure figure;
        mGpiFrame(first, pen);
        mGpiFrame(second, pen);
        TraceSides(Swapped(pen), pen);
    }

    void Paint(const mBrush& brush) const {
        mGpiPaint(first, brush);
        mGpiPaint(second, brush);
        if (hasMiddle)
            mGpiPaint(middle, brush);
    }

    void TraceSides(const mPen& lit, const mPen& dark) const {
        if (!hasMiddle)
            return;
        mGpiTrace(litSide, lit);
        mGpiTrace(darkSide, dark);
    }

    FirstBand first;
    mCap second;
    mRect middle;
    mLine litSide;
    mLine darkSide;
    bool hasMiddle;
};

} // namespace detail
