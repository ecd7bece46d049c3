#pragma once

#include "kernel/geometry/rect.h"

/// The ring between a rectangle and the same rectangle deflated by a thickness.
class mBorder {
public:
    static constexpr int kDefaultThickness = 3;

    constexpr mBorder() = default;
    constexpr mBorder(const mRect& bnds, int thk) : bnds(bnds), thk(thk) {}
    constexpr virtual ~mBorder() {} // NOLINT(modernize-use-equals-default): see mPoint

    void Set(const mRect& bounds, int thickness) { *this = mBorder(bounds, thickness); }

    bool operator==(const mBorder&) const = default;

    mRect bnds;
    int thk = kDefaultThickness;
};
