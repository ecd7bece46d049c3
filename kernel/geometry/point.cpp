/*
 * Hands the coordinates on in pairs, both x before both y.
 */
#include "kernel/geometry/point.h"

#include "kernel/foundation/int_math.h"

int mDistance(const mPoint& p1, const mPoint& p2) {
    return mDistance(p1.x, p2.x, p1.y, p2.y);
}
