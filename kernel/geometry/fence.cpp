/*
 * Ties a gate to one edge of its rectangle. The constructor orders the gate's ends and then finds
 * its side, which decides the direction in which GateOffset moves the gate when the fence grows or
 * shrinks.
 */
#include "kernel/geometry/fence.h"

mFence::mFence(const mRect& bnds, const mLine& gate) : bnds(bnds), gate(gate) {
    NormalizeGate();
    FindSide();
}

void mFence::NormalizeGate() {
    // GateOffset moves p1 back and p2 forward, which lengthens the gate only when its ends are in
    // this order.
    if ((gate.IsHorizontal() && gate.p1.x > gate.p2.x) ||
        (gate.IsVertical() && gate.p1.y > gate.p2.y))
        gate.Reverse();
}

void mFence::FindSide() {
    side = mNOSIDE;
    if (mRelate(gate.p1, bnds.Bounds()) != mINSIDE || mRelate(gate.p2, bnds.Bounds()) != mINSIDE)
        return;
    if (gate.IsHorizontal()) {
        if (gate.p1.y == bnds.y2 || gate.p1.y == bnds.y1)
            side = gate.p1.y == bnds.y2 ? mUP : mDOWN;
    } else if (gate.IsVertical()) {
        if (gate.p1.x == bnds.x2 || gate.p1.x == bnds.x1)
            side = gate.p1.x == bnds.x2 ? mRIGHT : mLEFT;
    }
}

mLine mFence::GateOffset(int a, int b) const {
    const mPoint across(a, 0);
    const mPoint up(0, b);
    switch (side) {
    case mRIGHT:
        return mLine(gate.p1 - up, gate.p2 + up) + across;
    case mUP:
        // A top gate from (10, 20) to (30, 20) with a = 2 and b = 3 becomes (8, 23) to (32, 23).
        return mLine(gate.p1 - across, gate.p2 + across) + up;
    case mLEFT:
        return mLine(gate.p1 - up, gate.p2 + up) - across;
    case mDOWN:
        return mLine(gate.p1 - across, gate.p2 + across) - up;
    default:
        return gate;
    }
}

mFence& mFence::Inflate(const mPoint& d) {
    bnds.Inflate(d);
    gate = GateOffset(d.x, d.y);
    return *this;
}
