/*
 * Wraps a pixman region as a value that owns its storage. Each constructor starts from an
 * initialised empty region, so the destructor can release whatever the object holds in the end.
 * The set operations write their result back into the left operand.
 */
#include "platform/raster/region.h"

#include <utility>

namespace platform {

Region::Region() {
    pixman_region32_init(&region_);
}

Region::Region(const Box& box) : Region() {
    // Bottom goes in as y1, the smaller y, so pixman's ascending bands run upward here.
    pixman_box32_t extents{box.left, box.bottom, box.right, box.top};
    if (!box.IsEmpty())
        pixman_region32_reset(&region_, &extents);
}

Region::Region(const Region& other) : Region() {
    pixman_region32_copy(&region_, &other.region_);
}

// The swap leaves the source a valid empty region, still fit for use and destruction.
Region::Region(Region&& other) noexcept : Region() {
    std::swap(region_, other.region_);
}

// The parameter is already a copy or a moved value, so self-assignment needs no test, and the old
// region is freed with it.
Region& Region::operator=(Region other) noexcept {
    std::swap(region_, other.region_);
    return *this;
}

Region::~Region() {
    pixman_region32_fini(&region_);
}

int Region::BoxCount() const {
    return pixman_region32_n_rects(&region_);
}

Box Region::BoxAt(int index) const {
    return ToBox(pixman_region32_rectangles(&region_, nullptr)[index]);
}

void Region::Add(const Region& other) {
    pixman_region32_union(&region_, &region_, &other.region_);
}

void Region::Subtract(const Region& other) {
    pixman_region32_subtract(&region_, &region_, &other.region_);
}

void Region::Intersect(const Region& other) {
    pixman_region32_intersect(&region_, &region_, &other.region_);
}

void Region::Translate(int dx, int dy) {
    pixman_region32_translate(&region_, dx, dy);
}

} // namespace platform
