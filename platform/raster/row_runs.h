#pragma once

#include "platform/base/buffer.h"
#include "platform/raster/painter.h"

namespace platform {

/// Gathers the runs of pixels that the parts of a shape have in one row, so as to paint each pixel
/// once however they overlap.
class RowRuns {
public:
    bool Reserve(std::size_t count) { return runs_.Reserve(count); }

    /// A run that `crosses` is one where an area's boundary passes from this row to the next.
    void Add(Span span, bool crosses = false) {
        if (!span.IsEmpty())
            runs_.Add({span, crosses});
    }

    /// Takes pixels out of the runs so far.
    void Remove(Span hole);

    /// Paints the runs, and all that has an odd number of crossings to its left, and forgets them.
    void Flush(const Painter& painter, Coord y);

private:
    struct Run {
        Span span;
        bool crosses;
    };

    Buffer<Run> runs_;
};

} // namespace platform
