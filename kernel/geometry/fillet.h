#pragma once

#include "kernel/geometry/corner.h"

/// The short arc that touches both legs of a corner at their ends. It reaches the second end only
/// when the legs are equally long.
class mFillet : public detail::Corner<mFillet> {
public:
    using Corner::Corner;

private:
    friend Corner;

    static mArc DeriveArc(const mPoint& first, const mPoint& corner, const mPoint& second);
};
