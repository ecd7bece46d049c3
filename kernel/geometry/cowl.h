#pragma once

#include "kernel/geometry/rect.h"

/// The ring between an outer and an inner rectangle: a border whose sides may differ in thickness.
class mCowl {
public:
    constexpr mCowl() = default;
    constexpr mCowl(const mRect& obnds, const mRect& ibnds) : obnds(obnds), ibnds(ibnds) {}
    constexpr virtual ~mCowl() {} // NOLINT(modernize-use-equals-default): see mPoint

    void Set(const mRect& outer, const mRect& inner) { *this = mCowl(outer, inner); }

    bool operator==(const mCowl&) const = default;

    mRect obnds;
    mRect ibnds;
};
