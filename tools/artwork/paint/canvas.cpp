/*
 * Turns shapes and shaders into pixels. Shaded colours a whole picture from averaged samples,
 * while Fill blends a shape over what is already there and softens its edge by the distance from
 * each pixel's centre. Later fills therefore lie on top of earlier ones.
 */
#include "tools/artwork/paint/canvas.h"

#include <array>
#include <cstddef>

namespace artwork {
namespace {

// A tilted square: no two samples share a row or a column, which suits nearly level edges.
constexpr std::array<Vec, 4> kSamples{
    {{0.375, 0.125}, {0.875, 0.375}, {0.625, 0.875}, {0.125, 0.625}}};

Vec Corner(int x, int y) {
    return {static_cast<double>(x), static_cast<double>(y)};
}

Colour Average(const Shader& shader, Vec corner) {
    Colour sum;
    for (const Vec sample : kSamples)
        sum = sum + shader(corner + sample);
    return sum * (1.0 / kSamples.size());
}

// Half a colour over a clear pixel gives half its channels and an alpha of 0.5, which keeps
// colours multiplied by alpha.
Pixel Over(Pixel below, Colour colour, double alpha) {
    return {Mix(below.colour, colour, alpha), std::lerp(below.alpha, 1.0, alpha)};
}

} // namespace

Canvas::Canvas(int width, int height, double scale)
    : width_(width), height_(height), scale_(scale),
      pixels_(static_cast<std::size_t>(width) * height) {}

Canvas Canvas::Shaded(int width, int height, const Shader& shader) {
    Canvas canvas(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            canvas.At(x, y) = {Average(shader, Corner(x, y)), 1};
    return canvas;
}

void Canvas::Fill(const Shape& shape, const Shader& shader, double opacity) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // Shapes work in units and Coverage in pixels. At a scale of 2, pixel 3 has its centre
            // at 1.75 units, and the distance found there is doubled again.
            const Vec centre = (Corner(x, y) + Vec{0.5, 0.5}) * (1 / scale_);
            const double coverage = Coverage(shape.Distance(centre) * scale_);
            if (coverage > 0)
                At(x, y) = Over(At(x, y), shader(centre), coverage * opacity);
        }
    }
}

void Canvas::Fill(const Shape& shape, Colour colour, double opacity) {
    const Shader plain = [colour](Vec) { return colour; };
    Fill(shape, plain, opacity);
}

// Alpha is copied rather than blended, so clear pixels of the picture erase what was there.
void Canvas::Paste(const Canvas& picture, int left, int top) {
    for (int y = 0; y < picture.height_; ++y)
        for (int x = 0; x < picture.width_; ++x)
            At(left + x, top + y) = picture.pixels_[y * picture.width_ + x];
}

} // namespace artwork
