#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "kernel/attributes/bitmap.h"
#include "kernel/geometry/rect.h"
#include "tests/support/graphics_canvas.h"

/// A pixel that was drawn, y upward.
struct Dot {
    mPoint at;
    std::uint32_t color;

    bool operator==(const Dot&) const = default;
};

/// All the pixels that differ from the light grey of the programs' panels.
using Ink = std::vector<Dot>;

/// Draws what the programs draw, without their windows and without a display.
class Offscreen {
public:
    static constexpr mRect kClient{0, 0, 592, 369};
    /// Inside the large panel of shapedemo and showcase, and the latter's logo.
    static constexpr mRect kPage{18, 18, 418, 351};
    static constexpr mRect kLogo{438, 202, 574, 351};
    /// The colour that is no ink.
    static constexpr std::uint32_t kPaper = 0xE0E0E0;

    Offscreen();

    /// What the drawing leaves on a client of light grey.
    Ink Draw(const std::function<void()>& drawing) const;

    const mBitmap* logo;
    const mBitmap* sheet;
    const mBitmap* strip;
    const mBitmap* icons;

private:
    GraphicsSession session_;
};

/// The part of the ink that lies inside, and outside, the rectangle.
Ink Inside(Ink ink, const mRect& rect);
Ink Outside(Ink ink, const mRect& rect);
