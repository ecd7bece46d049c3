#pragma once

#include "kernel/geometry/band.h"

/// A rectangle with concave ends, mBase(bnds, side, close).
class mBase : public detail::Band {
public:
    using Band::Band;
};
