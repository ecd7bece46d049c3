#include "kernel/foundation/wide_math.h"
#include "kernel/geometry/line.h"

namespace {

// A meeting point's numerator is a product of three coordinates, which 64 bits cannot hold.
using detail::Int128;

/// The cross product of the two segments' directions.
Int128 Cross(const mLine& a, const mLine& b) {
    return Int128{mWide(a.p2.x) - a.p1.x} * (mWide(b.p2.y) - b.p1.y) -
           Int128{mWide(a.p2.y) - a.p1.y} * (mWide(b.p2.x) - b.p1.x);
}

/// A fraction of the way along a segment, with den >= 0.
struct Fraction {
    Int128 num;
    Int128 den;

    bool IsOnSegment() const { return den != 0 && num >= 0 && num <= den; }

    /// The coordinate that far between two others, rounded half away from zero.
    int Between(int from, int to) const {
        return detail::RoundedQuotient(from * den + (mWide(to) - from) * num, den);
    }
};

/// How far along a the line through b meets it; den is 0 when no single point does.
Fraction Meeting(const mLine& a, const mLine& b) {
    const Int128 num = Cross(mLine(a.p1, b.p1), b);
    const Int128 den = Cross(a, b);
    return den < 0 ? Fraction{-num, -den} : Fraction{num, den};
}

bool AreParallel(const mLine& a, const mLine& b) {
    return a.Slope() == b.Slope();
}

bool Holds(const mLine& l, const mPoint& p) {
    return mRelate(p, l.Bounds()) == mINSIDE && AreParallel(mLine(l.p1, p), l);
}

bool HoldsAnEnd(const mLine& l, const mLine& other) {
    return Holds(l, other.p1) || Holds(l, other.p2);
}

/// For segments that are not parallel: whether they share a point exactly or after rounding.
bool Meet(const mLine& a, const mLine& b) {
    if (Meeting(a, b).IsOnSegment() && Meeting(b, a).IsOnSegment())
        return true;
    const mPoint rounded = mIntersection(a, b);
    return Holds(a, rounded) && Holds(b, rounded);
}

} // namespace

mPoint mIntersection(const mLine& a, const mLine& b) {
    if (AreParallel(a, b))
        return mOriginPoint;
    const Fraction along = Meeting(a, b);
    // Two lines of no length are not parallel, yet have no direction to meet in.
    if (along.den == 0)
        return {a.p1.x, b.YAt(a.p1.x)};
    return {along.Between(a.p1.x, a.p2.x), along.Between(a.p1.y, a.p2.y)};
}

int mRelate(const mPoint& p, const mLine& l) {
    return Holds(l, p) ? mINSIDE : mOUTSIDE;
}

int mRelate(const mLine& l, const mPoint& p) {
    return Holds(l, p) ? mCONTAINS : mEXCLUDES;
}

int mRelate(const mLine& a, const mLine& b) {
    if (a == b)
        return mSAME;
    if (AreParallel(a, b))
        return HoldsAnEnd(a, b) || HoldsAnEnd(b, a) ? mOVERLAPPING : mEXCLUDES;
    return Meet(a, b) ? mCROSSING : mEXCLUDES;
}

int mRelate(const mRect& r, const mLine& l) {
    const bool holdsFirst = mRelate(r, l.p1) == mCONTAINS;
    const bool holdsSecond = mRelate(r, l.p2) == mCONTAINS;
    if (holdsFirst || holdsSecond)
        return holdsFirst && holdsSecond ? mCONTAINS : mCROSSING;

    for (const mLine& edge : {r.TopEdge(), r.BottomEdge(), r.LeftEdge(), r.RightEdge()}) {
        const int relation = mRelate(edge, l);
        if (relation != mEXCLUDES)
            return relation == mCROSSING ? mCROSSING : mOVERLAPPING;
    }
    return mEXCLUDES;
}

int mRelate(const mLine& l, const mRect& r) {
    const int relation = mRelate(r, l);
    if (relation == mCONTAINS)
        return mINSIDE;
    return relation == mEXCLUDES ? mOUTSIDE : relation;
}
