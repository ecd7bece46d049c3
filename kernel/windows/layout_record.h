#pragma once

#include "kernel/geometry/size.h"

namespace detail {

/// Unlike a rectangle, it can be empty, or less than that.
struct Place {
    mPoint position;
    mSize size;

    bool operator==(const Place&) const = default;
};

/// What the layout remembers of a child or an item. Nothing can be narrower than empty, so what was
/// squeezed out of it has to be known when its owner grows again.
struct LayoutRecord {
    /// Moves `wanted` by the anchors. Each of the four figures that is not as it was given has been
    /// changed by the application, and goes on from there.
    void Follow(const Place& now, int anchors, const mSize& oldSize, const mSize& newSize);

    Place wanted; ///< where the anchors put it
    Place given;  ///< what it could take of that
};

} // namespace detail
