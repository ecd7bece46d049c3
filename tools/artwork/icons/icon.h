#pragma once

#include <vector>

#include "tools/artwork/paint/canvas.h"

namespace artwork {

inline constexpr Colour kRed = Rgb(0xEA5449);
inline constexpr Colour kOrange = Rgb(0xF7923A);
inline constexpr Colour kYellow = Rgb(0xFFCB3F);
inline constexpr Colour kGreen = Rgb(0x58BD5E);
inline constexpr Colour kTeal = Rgb(0x2BB3B1);
inline constexpr Colour kBlue = Rgb(0x3F8FE8);
inline constexpr Colour kSky = Rgb(0xB2E0FA);
inline constexpr Colour kViolet = Rgb(0x9A6FE0);
inline constexpr Colour kBrown = Rgb(0xB87A45);
inline constexpr Colour kTan = Rgb(0xF5CD9E);
inline constexpr Colour kSteel = Rgb(0xB9C4D1);
inline constexpr Colour kSlate = Rgb(0x62738A);
inline constexpr Colour kInk = Rgb(0x263145);

/// An icon is designed on a grid of 32 x 32 units, whatever its size in pixels. Edges on even
/// coordinates are sharp at 16 pixels too.
inline constexpr int kGrid = 32;
inline constexpr Vec kCentre{16, 16};

/// Draws one icon in the set's style: lit from above, each part outlined in its own deeper shade.
class Icon {
public:
    explicit Icon(int pixels);

    const Canvas& Picture() const { return canvas_; }
    /// Whether there is room for fine detail.
    bool IsLarge() const { return pixel_ <= 1; }
    /// The disc of a round icon, sized so that its edge falls between pixels.
    Shape Round() const { return Disc(kCentre, IsLarge() ? 15 : 16); }

    /// A part, with an outline of one pixel just inside its edge.
    void Solid(const Shape& shape, Colour colour);
    /// Colours some of the latest solid, sparing its outline.
    void Inlay(const Shape& shape, Colour colour);
    /// A mark without an outline.
    void Flat(const Shape& shape, Colour colour);
    /// A mark that the small size leaves out.
    void Detail(const Shape& shape, Colour colour);
    /// A line of one pixel, through the pixels that hold the points.
    void Line(std::vector<Vec> points, Colour colour);
    /// Level lines, as of writing, as close as the size allows while they stay apart.
    void Ruled(double left, double top, double right, double bottom, Colour colour);
    /// A small square that stays apart from others 4 units away, as keys do.
    void Dot(Vec corner, Colour colour);

private:
    /// The upper left corner of the pixel that holds the point.
    Vec Snapped(Vec point) const;

    double pixel_; ///< The width of a pixel in units.
    Canvas canvas_;
    Shape interior_ = Disc(kCentre, kGrid);
};

/// Long things are designed upright, then laid along the diagonal, where there is more room.
Shape Tilted(const Shape& shape);

using IconDrawer = void (*)(Icon&);

} // namespace artwork
