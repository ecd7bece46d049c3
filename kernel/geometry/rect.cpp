#include "kernel/geometry/rect.h"

namespace {

bool Holds(const mRect& outer, const mRect& inner) {
    return inner.x1 >= outer.x1 && inner.x2 <= outer.x2 && inner.y1 >= outer.y1 &&
           inner.y2 <= outer.y2;
}

mRect CenteredSquare(const mRect& r, int side) {
    const mPoint corner(mWrap(r.x1 + (mWide(r.Width()) - side) / 2),
                        mWrap(r.y1 + (mWide(r.Height()) - side) / 2));
    return {corner, mSize(side, side)};
}

} // namespace

mPoint mRect::Anchor(int h, int v) const {
    mPoint anchor(h == mALIGNRIGHT ? x2 : x1, v == mALIGNTOP ? y2 : y1);
    if (h == mALIGNCENTER)
        anchor.x = Center().x;
    if (v == mALIGNMIDDLE || v == mALIGNBASELINE)
        anchor.y = Center().y;
    return anchor;
}

mRect mRect::InnerSquare() const {
    return CenteredSquare(*this, std::min(Width(), Height()));
}

mRect mRect::OuterSquare() const {
    return CenteredSquare(*this, std::max(Width(), Height()));
}

mRect mRect::Rotated(int k) const {
    return mRotatedRect(x1, y1, x2, y2, k);
}

mRect& mRect::operator*=(const mPoint& d) {
    return Store(mWrapMul(x1, d.x), mWrapMul(y1, d.y), mWrapMul(x2, d.x), mWrapMul(y2, d.y));
}

mRect& mRect::operator/=(const mPoint& d) {
    return Store(mWrapDiv(x1, d.x), mWrapDiv(y1, d.y), mWrapDiv(x2, d.x), mWrapDiv(y2, d.y));
}

mRect mRotatedRect(int x1, int y1, int x2, int y2, int k) {
    return {mRotatePoint(x1, y1, k), mRotatePoint(x2, y2, k)};
}

int mRelate(const mRect& a, const mRect& b) {
    if (a.x1 > b.x2 || a.x2 < b.x1 || a.y1 > b.y2 || a.y2 < b.y1)
        return mOUTSIDE;
    if (a == b)
        return mSAME;
    if (Holds(b, a))
        return mINSIDE;
    return Holds(a, b) ? mCONTAINS : mOVERLAPPING;
}
