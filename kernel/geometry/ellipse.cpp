/*
 * Scales cosine and sine to half the width and height about the centre.
 */
#include "kernel/geometry/ellipse.h"

#include "kernel/foundation/int_math.h"

mPoint mEllipse::PointAtAngle(int a) const {
    return bnds.Center() + mPoint(mCos(bnds.Width() >> 1, a), mSin(bnds.Height() >> 1, a));
}
