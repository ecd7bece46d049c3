/*
 * Reduces a surface's visible pixels to clip boxes counted from the origin, which Draw then walks.
 */
#include "platform/raster/target.h"

#include <cstdlib>

namespace platform {

void Target::Aim(Surface* surface, Point origin, const Region& visible, const Region* clip,
                 Box& damage) {
    surface_ = surface;
    origin_ = origin;
    damage_ = &damage;
    boxes_.clear();
    bounds_ = {};
    // Returning here leaves no boxes, so nothing is drawn.
    if (!surface || std::max(std::abs(origin.x), std::abs(origin.y)) > kReach.right / 2)
        return;

    Region shown(surface->Bounds());
    shown.Intersect(visible);
    // Surface pixel 100 becomes 0 for an origin at 100, the coordinates that `clip` uses.
    shown.Translate(static_cast<int>(-origin.x), static_cast<int>(-origin.y));
    if (clip)
        shown.Intersect(*clip);
    bounds_ = shown.Bounds();
    for (int i = 0; i < shown.BoxCount(); ++i)
        boxes_.push_back(shown.BoxAt(i));
}

} // namespace platform
