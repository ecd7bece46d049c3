/*
 * Turns a segment's ends into angles, vectors and points on its infinite line. The vectors are
 * built from an angle and a length, and Shortened and Lengthened shift the ends by them.
 */
#include "kernel/geometry/line.h"

#include "kernel/foundation/int_math.h"
#include "kernel/geometry/angle.h"

int mAngle(const mPoint& p1, const mPoint& p2) {
    const mPoint d = p2 - p1;
    return mAtan2(d.y, d.x);
}

int mNormalAngle(const mPoint& p1, const mPoint& p2) {
    const int left = mFoldAngle(mAngle(p1, p2) + mQUARTERTURN);
    // A line running right gives 900 at once; one running left gives 2700, which is turned by 1800
    // to the same 900.
    return left >= mLITFROM && left <= mLITTO ? left : mFoldAngle(left + mHALFTURN);
}

mVector mNormalVector(const mPoint& p1, const mPoint& p2, int n) {
    return mPolarVector(n, mNormalAngle(p1, p2));
}

mVector mDirectionVector(const mPoint& p1, const mPoint& p2, int n) {
    return mPolarVector(n, mAngle(p1, p2));
}

mPoint mLine::PointAtFraction(int n, int d) const {
    if (d == 0)
        return p2;
    const mPoint span = p2 - p1;
    return p1 + mPoint(mMulDiv(span.x, n, d), mMulDiv(span.y, n, d));
}

mRatio mLine::Slope() const {
    const mPoint span = p2 - p1;
    return {span.y, span.x};
}

int mLine::YIntercept() const {
    // A vertical line has a slope with denominator 0, so it is answered before Slope is used.
    return IsVertical() ? -1 : mWrapSub(p1.y, Slope() * p1.x);
}

int mLine::YAt(int x) const {
    if (IsVertical())
        return x == p1.x ? x : 0;
    return mWrapAdd(p1.y, Slope() * mWrapSub(x, p1.x));
}

int mLine::XAt(int y) const {
    // Swapping x and y mirrors the line, so a horizontal one takes YAt's vertical case.
    return mLine(p1.y, p1.x, p2.y, p2.x).YAt(y);
}

mLine mLine::Shortened(int n) const {
    const mVector step = DirectionVector(n);
    // When n exceeds half the length, the ends pass each other and the direction flips.
    return {p1 + step, p2 - step};
}

mLine mLine::Lengthened(int n) const {
    const mVector step = DirectionVector(n);
    return {p1 - step, p2 + step};
}
