#include "kernel/geometry/wedge.h"

namespace {

constexpr int kSegmentLength = 8;

} // namespace

int mWedge::Length() const {
    const int length = Arc().Length();
    return mSweep(a1, a2) < 0 ? mWrapNeg(length) : length;
}

int mWedge::SegmentCount() const {
    return Length() / kSegmentLength + 1;
}
