#include "kernel/geometry/arc.h"

#include <cstdint>
#include <cstdlib>

#include "kernel/foundation/int_math.h"

namespace {

constexpr int kSegmentLength = 6;

/// Whether an arc passes a direction, whichever turn of the circle its angles are written in.
bool Passes(const mArc& arc, int direction) {
    const std::int64_t end = mWide(arc.a2) + (arc.a1 > arc.a2 ? mFULLTURN : 0);
    // A sweep that is still negative runs clockwise, so it covers the angles from a2 upward.
    const int lowest = end < arc.a1 ? arc.a2 : arc.a1;
    return mFoldAngle(direction - mFoldAngle(lowest)) <= std::abs(end - arc.a1);
}

} // namespace

mRect mArc::Bounds() const {
    mRect bounds(PointAtAngle(a1), PointAtAngle(a2));
    for (int axis = 0; axis < mFULLTURN; axis += mQUARTERTURN) {
        if (Passes(*this, axis))
            bounds.Unite(PointAtAngle(axis).Bounds());
    }
    return bounds;
}

int mArc::Length() const {
    return mMulDiv(mCircumference(rad), mSweep(a1, a2), mFULLTURN);
}

int mArc::SegmentCount() const {
    return Length() / kSegmentLength + 1;
}
