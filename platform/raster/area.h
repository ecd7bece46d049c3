#pragma once

#include "platform/base/buffer.h"
#include "platform/raster/arc.h"
#include "platform/raster/target.h"

namespace platform {

/// Closed figures of lines and arcs, to be filled.
///
/// The boundary is the very chain of pixels that a thin stroke draws. A fill is that chain and what
/// it encloses by the alternate rule, so areas that share a boundary leave no gap.
class Area {
public:
    /// Forgets all figures, keeping the memory, and starts one.
    void Begin(Point start);

    /// Closes the figure and starts another.
    void MoveTo(Point start);

    void LineTo(Point end);

    /// Adds a line to the arc's start, and the arc.
    void ArcTo(const Arc& arc);

    /// Closes the figure and paints them all. If memory has run out, gives false instead.
    bool Fill(const Target& target, const Ink& ink);

    /// A part of the boundary that never turns back, up or down.
    struct Edge {
        static constexpr int kStraight = -1;

        Segment ends;
        Span rows;
        int curve; ///< its index among the arc pieces
    };

private:
    void AddEdge(Point end, int curve);

    Buffer<Edge> edges_;
    Buffer<ArcPiece> curves_;
    Extent bounds_;
    Point start_;
    Point position_;
    bool complete_ = true;
};

} // namespace platform
