#pragma once

#include <functional>
#include <vector>

#include "tools/artwork/paint/colour.h"
#include "tools/artwork/paint/shape.h"

namespace artwork {

/// The colour at each point of the plane.
using Shader = std::function<Colour(Vec)>;

/// How much of a pixel lies inside an edge, given the distance of its centre in pixels.
constexpr double Coverage(double distance) {
    return std::clamp(0.5 - distance, 0.0, 1.0);
}

struct Pixel {
    Colour colour; ///< Already multiplied by `alpha`.
    double alpha = 0;
};

/// A picture in full colour, clear at first.
class Canvas {
public:
    /// Shapes and shaders are measured in units, `scale` pixels each.
    Canvas(int width, int height, double scale = 1);
    /// A picture shaded all over, from several samples to a pixel.
    static Canvas Shaded(int width, int height, const Shader& shader);

    int Width() const { return width_; }
    int Height() const { return height_; }
    /// Row by row from the top.
    const std::vector<Pixel>& Pixels() const { return pixels_; }

    void Fill(const Shape& shape, const Shader& shader, double opacity = 1);
    void Fill(const Shape& shape, Colour colour, double opacity = 1);
    /// Replaces pixels with those of a picture that fits at that place.
    void Paste(const Canvas& picture, int left, int top);

private:
    Pixel& At(int x, int y) { return pixels_[y * width_ + x]; }

    int width_;
    int height_;
    double scale_;
    std::vector<Pixel> pixels_;
};

} // namespace artwork
