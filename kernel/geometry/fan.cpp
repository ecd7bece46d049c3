/*
 * Picks how finely a fan is divided, from the lengths and radii of its two arcs.
 */
#include "kernel/geometry/fan.h"

#include <algorithm>
#include <cstdint>

#include "kernel/foundation/int_math.h"
#include "kernel/foundation/wide_math.h"

namespace {

constexpr int kSegmentLength = 6;

} // namespace

int mFan::SegmentCount() const {
    return mWrap((mWide(ArcLength(r1)) + ArcLength(r2)) / kSegmentLength + 2);
}

int mFan::AngularStep() const {
    const int inner = std::min(r1, r2);
    const int outer = std::max(r1, r2);
    // Half the outer chord that touches the inner circle: radii 30 and 50 give 40, hence a step of
    // about 53 degrees.
    const std::int64_t squared = mWide(outer) * outer - mWide(inner) * inner;
    const int halfChord = squared > 0 ? detail::RoundedRoot(squared) : 0;
    return std::max(mAtan2(halfChord, inner) / mDEGREE * mDEGREE, 1);
}
