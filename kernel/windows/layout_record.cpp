#include "kernel/windows/layout_record.h"

#include "kernel/windows/anchors.h"

void detail::LayoutRecord::Follow(const Place& now, int anchors, const mSize& oldSize,
                                  const mSize& newSize) {
    const auto resume = [](int isNow, int wasGiven, int wasWanted) {
        return isNow == wasGiven ? wasWanted : isNow;
    };
    mRect from; // Set edge by edge, for they may have crossed.
    from.x1 = resume(now.position.x, given.position.x, wanted.position.x);
    from.y1 = resume(now.position.y, given.position.y, wanted.position.y);
    from.x2 = mWrap(mWide(from.x1) + resume(now.size.w, given.size.w, wanted.size.w) - 1);
    from.y2 = mWrap(mWide(from.y1) + resume(now.size.h, given.size.h, wanted.size.h) - 1);

    const mRect to = mAnchoredRect(from, anchors, oldSize, newSize);
    wanted = {{to.x1, to.y1}, {to.Width(), to.Height()}};
    given = now;
}
