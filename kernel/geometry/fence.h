#pragma once

#include "kernel/geometry/codes.h"
#include "kernel/geometry/line.h"
#include "kernel/geometry/rect.h"

/// A rectangle with an opening in one side, the gate: the outline of a group box.
class mFence {
public:
    constexpr mFence() = default;
    /// Normalises the gate and finds its side. The rectangle is kept as it is.
    mFence(const mRect& bnds, const mLine& gate);
    constexpr virtual ~mFence() {} // NOLINT(modernize-use-equals-default): see mPoint

    void Set(const mRect& bounds, const mLine& opening) { *this = mFence(bounds, opening); }

    /// Makes a horizontal gate run rightward and a vertical one upward.
    void NormalizeGate();

    /// Sets side to the edge that holds the whole gate, the top before the bottom and the right
    /// before the left. A gate of no length counts as horizontal.
    void FindSide();

    /// The gate as it would lie if the rectangle grew by a across and by b up and down: moved
    /// outward and lengthened at both ends. A gate on no side stays where it is.
    mLine GateOffset(int a, int b) const;

    /// A new fence, with the rectangle and the gate shrunk or grown together.
    mFence Deflated(int n) const { return Deflated(mPoint(n, n)); }
    mFence Inflated(int n) const { return Inflated(mPoint(n, n)); }
    mFence Deflated(const mPoint& d) const { return Inflated(-d); }
    mFence Inflated(const mPoint& d) const { return {bnds.Inflated(d), GateOffset(d.x, d.y)}; }

    /// The same in place, which normalises nothing and keeps the side.
    mFence& Deflate(int n) { return Deflate(mPoint(n, n)); }
    mFence& Inflate(int n) { return Inflate(mPoint(n, n)); }
    mFence& Deflate(const mPoint& d) { return Inflate(-d); }
    mFence& Inflate(const mPoint& d);

    mRect bnds;
    mLine gate;
    int side = mNOSIDE; ///< The direction of the edge that holds the gate.
};
