#pragma once

#include <algorithm>

#include "kernel/geometry/rect.h"

/// A rectangle with rounded corners.
class mOblong {
public:
    constexpr mOblong() = default;
    /// A radius of 0 asks for the largest one that fits.
    constexpr mOblong(const mRect& bnds, int cnrrad)
        : bnds(bnds), cnrrad(cnrrad != 0 ? cnrrad : std::min(bnds.Width(), bnds.Height()) / 2 - 1) {
    }
    constexpr virtual ~mOblong() {} // NOLINT(modernize-use-equals-default): see mPoint

    void Set(const mRect& bounds, int radius) { *this = mOblong(bounds, radius); }

    mRect bnds;
    int cnrrad = 0; ///< The depth of the rounded bands at the top and the bottom.
};
