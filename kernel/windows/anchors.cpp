#include "kernel/windows/anchors.h"

#include "kernel/foundation/int_math.h"
#include "kernel/windows/styles.h"

mRect mAnchoredRect(const mRect& rect, int anchors, const mSize& oldSize, const mSize& newSize) {
    const auto follow = [anchors](int edge, int move, int scale, int before, int after) {
        const int anchor = anchors & (move | scale);
        if (anchor == move)
            return mWrap(mWide(edge) + after - before);
        return anchor == scale && before != 0 ? mMulDiv(edge, after, before) : edge;
    };

    mRect result;
    result.x1 = follow(rect.x1, mMOVELEFT, mSCALELEFT, oldSize.w, newSize.w);
    result.y1 = follow(rect.y1, mMOVEBOTTOM, mSCALEBOTTOM, oldSize.h, newSize.h);
    result.x2 = follow(rect.x2, mMOVERIGHT, mSCALERIGHT, oldSize.w, newSize.w);
    result.y2 = follow(rect.y2, mMOVETOP, mSCALETOP, oldSize.h, newSize.h);
    return result;
}
