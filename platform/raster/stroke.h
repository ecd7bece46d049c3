#pragma once

#include <cstdint>
#include <optional>

#include "platform/raster/geometry.h"

namespace platform {

/// A line style of 16 units, each as long as the line is wide. Bit i is set where unit i is drawn.
struct Dashes {
    static constexpr int kPeriod = 16;
    static constexpr std::uint16_t kSolid = 0xFFFF;

    std::uint16_t bits = kSolid;

    constexpr bool IsSolid() const { return bits == kSolid; }
    constexpr bool IsInvisible() const { return bits == 0; }
    constexpr bool Shows(Coord unit) const { return bits >> (unit & (kPeriod - 1)) & 1; }

    friend constexpr bool operator==(const Dashes&, const Dashes&) = default;
};

/// How one line or arc of a figure is drawn.
struct Stroke {
    int width = 1;
    Dashes dashes = {};
    double phase = 0; ///< the length of the figure so far

    /// Lines already drawn that end where this one starts, and start where it ends. The pixels of
    /// those joints are left out.
    std::optional<Segment> before = {};
    std::optional<Segment> after = {};
};

} // namespace platform
