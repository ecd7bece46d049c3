#pragma once

#include <vector>

#include "platform/raster/painter.h"
#include "platform/raster/region.h"

namespace platform {

/// A surface as shapes see it: with an origin of its own and a clip of any form.
///
/// A shape is drawn once for each clip box that it touches. No shape's pixels depend on the box,
/// so the parts fit together.
class Target {
public:
    /// The coordinates that can show. A clip region loses nothing by being cut down to these.
    static constexpr Box kReach{-(1 << 30), -(1 << 30), 1 << 30, 1 << 30};

    /// Aims at the `visible` pixels of a surface, which may be null. `clip`, unless null, limits
    /// them further and counts from `origin`. `damage` will grow by all that is drawn.
    void Aim(Surface* surface, Point origin, const Region& visible, const Region* clip,
             Box& damage);

    /// Holds all that shows.
    const Box& Bounds() const { return bounds_; }

    /// Calls `draw` with a painter for each part of `extent` that shows.
    template <typename Function>
    void Draw(const Extent& extent, const Ink& ink, Function draw) const {
        for (const Box& box : boxes_) {
            const Box part = extent.Within(box);
            if (part.IsEmpty())
                continue;
            draw(Painter(*surface_, origin_, part, ink));
            *damage_ = Hull(*damage_, part.Translated(static_cast<int>(origin_.x),
                                                      static_cast<int>(origin_.y)));
        }
    }

private:
    Surface* surface_ = nullptr;
    Point origin_;
    std::vector<Box> boxes_;
    Box bounds_;
    Box* damage_ = nullptr;
};

} // namespace platform
