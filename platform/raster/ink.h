#pragma once

#include <cstdint>

#include "platform/raster/surface.h"

namespace platform {

inline constexpr Pixel kColorBits = 0x00FFFFFF;

enum class Mix { Overpaint, Xor, Or, And, LeaveAlone };

/// A colour under a mix. Every mix comes down to keeping some bits of a pixel and then flipping
/// some, so one loop serves them all.
struct Dye {
    Pixel keep = kColorBits;
    Pixel flip = 0;

    constexpr bool IsOpaque() const { return keep == 0; }
    constexpr Pixel On(Pixel pixel) const { return (pixel & keep) ^ flip; }
};

constexpr Dye MakeDye(Pixel color, Mix mix) {
    switch (mix) {
    case Mix::Overpaint:
        return {0, color};
    case Mix::Xor:
        return {kColorBits, color};
    case Mix::Or:
        return {kColorBits ^ color, color};
    case Mix::And:
        return {color, 0};
    case Mix::LeaveAlone:
        break;
    }
    return {};
}

/// 8 x 8 pixels: bit x of byte y is set where the foreground shows.
using Pattern = std::uint64_t;
inline constexpr int kPatternSize = 8;
inline constexpr Pattern kSolidPattern = ~Pattern{0};

/// What a shape's pixels are painted with.
struct Ink {
    Dye fore = {};
    Dye back = {};
    Pattern pattern = kSolidPattern;
};

} // namespace platform
