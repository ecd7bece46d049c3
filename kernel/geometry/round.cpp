#include "kernel/geometry/round.h"

mArc mRound::DeriveArc(const mPoint& first, const mPoint& corner, const mPoint& second) {
    return {corner, mDistance(first, corner), mAngle(corner, first), mAngle(corner, second)};
}
