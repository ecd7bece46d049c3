#pragma once

#include "platform/raster/geometry.h"

namespace platform {

/// Walks floor((i * rise + bias) / run) for i = start, start + 1 and so on, exactly and without
/// dividing again. As it can start anywhere, a clipped shape skips what does not show.
class Ramp {
public:
    /// `rise` is not negative and `run` is positive.
    Ramp(Coord start, Coord rise, Coord bias, Coord run)
        : run_(run), wholeStep_(rise / run), partStep_(rise % run) {
        __extension__ using Wide = __int128;
        const Wide total = Wide{start} * rise + bias;
        value_ = static_cast<Coord>((total < 0 ? total - (run - 1) : total) / run);
        remainder_ = static_cast<Coord>(total - Wide{value_} * run);
    }

    Coord Value() const { return value_; }

    void Step() {
        remainder_ += partStep_;
        const bool carry = remainder_ >= run_;
        remainder_ -= carry ? run_ : 0;
        value_ += wholeStep_ + carry;
    }

private:
    Coord run_;
    Coord wholeStep_;
    Coord partStep_;
    Coord value_;
    Coord remainder_;
};

} // namespace platform
