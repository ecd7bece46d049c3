#pragma once

#include <pixman.h>

#include "platform/raster/box.h"

namespace platform {

/// A set of pixels, held as boxes that do not overlap. One of a single box allocates nothing.
class Region {
public:
    Region();
    explicit Region(const Box& box);
    Region(const Region& other);
    Region(Region&& other) noexcept;
    Region& operator=(Region other) noexcept;
    ~Region();

    bool IsEmpty() const { return Bounds().IsEmpty(); }
    Box Bounds() const { return ToBox(region_.extents); }

    /// The boxes run from the bottom up, and from left to right within a band.
    int BoxCount() const;
    Box BoxAt(int index) const;

    void Add(const Region& other);
    void Subtract(const Region& other);
    void Intersect(const Region& other);
    void Translate(int dx, int dy);

private:
    static Box ToBox(const pixman_box32_t& box) { return {box.x1, box.y1, box.x2, box.y2}; }

    // Mutable because pixman's queries do not all take const.
    mutable pixman_region32_t region_;
};

} // namespace platform
