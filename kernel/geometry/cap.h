#pragma once

#include "kernel/geometry/band.h"

/// A rectangle with convex ends, mCap(bnds, side, close).
class mCap : public detail::Band {
public:
    using Band::Band;
};
