#pragma once

#include <cstdint>

#include "kernel/geometry/codes.h"
#include "kernel/geometry/rect.h"

namespace detail {

/// What bases and caps share. The base line is the whole edge of bnds opposite the side they face;
/// the facing edge is shorter at each end by the depth of bnds, and quarter circles join the two.
class Band {
public:
    constexpr Band() = default;
    /// Keeps the rectangle as it is, and the low 8 bits of side and of close.
    constexpr Band(const mRect& bnds, int side, int close)
        : bnds(bnds), side(static_cast<std::int8_t>(side)),
          close(static_cast<std::uint8_t>(close)) {}
    virtual ~Band() {} // NOLINT(modernize-use-equals-default): see mPoint

    void Set(const mRect& bounds, int facing, int closed) { *this = Band(bounds, facing, closed); }

    mRect bnds;
    std::int8_t side = mUP; ///< The direction it faces; with any other value it is not drawn.
    std::uint8_t close = 0; ///< Non-zero: its outline includes the base line.
};

} // namespace detail
