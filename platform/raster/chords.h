#pragma once

// The chords that stand in for an arc under a wide pen.

#include <span>

#include "platform/raster/ellipse.h"

namespace platform {

/// An end of a chord, in the first quadrant of an ellipse round (0, 0).
struct Vertex {
    double angle; ///< in radians
    Place place;
};

/// The ends of the chords from one angle to another, without those that stay clear of `window`.
/// Which chords there are does not depend on the window. The list lasts until the next call.
std::span<const Vertex> Flatten(const Ellipse& ellipse, double from, double to,
                                const Extent& window);

} // namespace platform
