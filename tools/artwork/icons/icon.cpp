/*
 * Paints shapes given in grid units onto the canvas of one icon. The width of a pixel in units,
 * fixed at construction, sets outlines, line widths and snapping, so one design serves several
 * sizes. A solid also records its interior, to which later inlays are clipped until another solid
 * replaces it; flat marks neither use nor change it.
 */
#include "tools/artwork/icons/icon.h"

#include <utility>

namespace artwork {
namespace {

// Runs from a fifth of the way to white at the top of the grid to 94 percent strength at the
// bottom. The height on the grid counts, not the height within the shape, so parts of one icon
// share the same light.
Colour Lit(Colour colour, Vec p) {
    return Mix(Mix(colour, kWhite, 0.2), colour * 0.94, p.y / kGrid);
}

/// Squaring the channels darkens a colour without making it grey.
Colour Deepened(Colour c) {
    return Mix(Colour{c.red * c.red, c.green * c.green, c.blue * c.blue} * 0.62, kInk, 0.3);
}

} // namespace

// A pixel is 2 units wide at 16 pixels and 1 at 32. The canvas takes its scale from pixel_, which
// therefore has to be declared before it.
Icon::Icon(int pixels)
    : pixel_(static_cast<double>(kGrid) / pixels), canvas_(pixels, pixels, 1 / pixel_) {}

void Icon::Solid(const Shape& shape, Colour colour) {
    // At the small size the outline is much of the icon, and at full strength would drown it.
    const Colour outline = Mix(Deepened(colour), colour, IsLarge() ? 0 : 0.15);
    interior_ = shape.Grown(-pixel_);
    canvas_.Fill(shape, [&](Vec p) {
        // Dividing by the pixel width gives the distance in pixels, so the outline blends into the
        // fill over the same number of pixels at any size.
        return Mix(outline, Lit(colour, p), Coverage(interior_.Distance(p) / pixel_));
    });
}

void Icon::Inlay(const Shape& shape, Colour colour) {
    canvas_.Fill(shape & interior_, [colour](Vec p) { return Lit(colour, p); });
}

void Icon::Flat(const Shape& shape, Colour colour) {
    canvas_.Fill(shape, colour);
}

void Icon::Detail(const Shape& shape, Colour colour) {
    if (IsLarge())
        Flat(shape, colour);
}

void Icon::Line(std::vector<Vec> points, Colour colour) {
    // Half a pixel moves the line from the pixel's corner to its middle, where a stroke one pixel
    // wide fills the pixel exactly.
    for (Vec& point : points)
        point = Snapped(point) + Vec{0.5, 0.5} * pixel_;
    Flat(Stroke(std::move(points), pixel_), colour);
}

void Icon::Ruled(double left, double top, double right, double bottom, Colour colour) {
    const double pitch = IsLarge() ? 3 : 4;
    // The bottom is exclusive: from 16 to 26 there are lines at 16, 19, 22 and 25 when large, and
    // at 16, 20 and 24 when small.
    for (int line = 0; top + line * pitch < bottom; ++line)
        Line({{left, top + line * pitch}, {right - 1, top + line * pitch}}, colour);
}

void Icon::Dot(Vec corner, Colour colour) {
    const Vec from = Snapped(corner);
    // One pixel less than the spacing of 4 gives 3 units when large and 2 when small, with a gap
    // of one pixel.
    const double side = 4 - pixel_;
    Flat(Box(from.x, from.y, from.x + side, from.y + side), colour);
}

Vec Icon::Snapped(Vec point) const {
    return Vec{std::floor(point.x / pixel_), std::floor(point.y / pixel_)} * pixel_;
}

Shape Tilted(const Shape& shape) {
    return shape.Turned(45, kCentre);
}

} // namespace artwork
