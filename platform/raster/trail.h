#pragma once

#include <span>

#include "platform/base/buffer.h"
#include "platform/raster/chords.h"

namespace platform {

/// The pixels that a round pen covers along chords that never lead down: what their
/// capsules cover together. That is one run in each row, so only its two ends are worked out.
class Trail {
public:
    /// Forgets the last trail and follows another, within `rows`. It stays empty if memory runs
    /// out.
    void Follow(std::span<const Vertex> path, int width, Span rows);

    /// Its pixels in any row.
    Span Run(Coord y) const { return rows_.Contains(y) ? runs_[y - rows_.first] : Span{}; }

private:
    Span rows_;
    Buffer<Span> runs_;
};

} // namespace platform
