#pragma once

#include "kernel/geometry/codes.h"
#include "kernel/geometry/rect.h"

/// The tab of a folder: a cap at the end it faces, a base that flares out toward the folder, and a
/// rectangle between them.
class mTab {
public:
    constexpr mTab() = default;
    constexpr mTab(const mRect& bnds, int cnrrad, int side)
        : bnds(bnds), cnrrad(cnrrad), side(side) {}
    constexpr virtual ~mTab() {} // NOLINT(modernize-use-equals-default): see mPoint

    void Set(const mRect& body, int radius, int facing) { *this = mTab(body, radius, facing); }

    /// The body, widened by the corner radius on both sides to hold the base.
    mRect Bounds() const {
        return bnds.Inflated(side == mUP || side == mDOWN ? mPoint(cnrrad, 0) : mPoint(0, cnrrad));
    }

    mRect bnds;     ///< The body, without the flare of the base.
    int cnrrad = 0; ///< The depth of the cap and of the base.
    int side = mUP; ///< The direction it faces, away from the folder.
};
