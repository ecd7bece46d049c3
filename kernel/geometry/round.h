#pragma once

#include "kernel/geometry/corner.h"

/// The arc about a corner that runs counter-clockwise from the end of the first leg to the
/// direction of the second.
class mRound : public detail::Corner<mRound> {
public:
    using Corner::Corner;

private:
    friend Corner;

    static mArc DeriveArc(const mPoint& first, const mPoint& corner, const mPoint& second);
};
