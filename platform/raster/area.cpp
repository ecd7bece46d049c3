/*
 * Collects closed figures as edges and fills them from the lowest row up. Lines and arcs both go
 * through AddEdge, which also tracks the position and the bounds. Fill closes the last figure and
 * sorts the edges, and the scanner then admits and drops them as it passes their rows. A failed
 * allocation only clears complete_, and Fill reports it.
 */
#include "platform/raster/area.h"

#include "platform/base/lasting.h"
#include "platform/raster/line.h"
#include "platform/raster/row_runs.h"

namespace platform {
namespace {

using Edge = Area::Edge;

/// An edge that has pixels in the current row.
struct ActiveEdge {
    LineRows line;
    const ArcPiece* curve;
    // The last row of the edge, itself included.
    Coord top;

    /// To be asked once for each row, going up.
    Span Run(Coord y) { return curve ? curve->Run(y) : line.Next(); }
};

/// Goes up the rows of an area whose edges are sorted by their lowest row.
class Scanner {
public:
    // No row can have more active edges or runs than there are edges, so with this room Scan has
    // no failure to handle.
    bool Reserve(std::size_t edges) { return active_.Reserve(edges) && runs_.Reserve(edges); }

    void Scan(const Painter& painter, const Buffer<Edge>& edges, const Buffer<ArcPiece>& curves) {
        // The scanner outlives the call, and edges that reach above the last clip box may still be
        // in here.
        active_.Clear();
        const Edge* next = edges.begin();
        const Coord top = painter.Clip().top;
        for (Coord y = painter.Clip().bottom; y < top;) {
            active_.RemoveIf([y](const ActiveEdge& edge) { return edge.top < y; });
            for (; next != edges.end() && next->rows.first <= y; ++next)
                Admit(*next, curves, y);
            // All edges that start at or below `y` are in by now, so the limit is above `y` and
            // every pass makes progress.
            y = PaintRows(painter, y, next == edges.end() ? top : std::min(top, next->rows.first));
        }
    }

private:
    void Admit(const Edge& edge, const Buffer<ArcPiece>& curves, Coord y) {
        const ArcPiece* curve = edge.curve == Edge::kStraight ? nullptr : &curves[edge.curve];
        // An edge that ends below the clip box is passed over. One that starts below it is entered
        // part way: with rows 0 to 9 and a clip bottom of 4, its line starts at row 4.
        if (y <= edge.rows.last)
            active_.Add({LineRows(edge.ends, y), curve, edge.rows.last});
    }

    /// Paints row `y`, and maybe more below `limit`. Gives the row to go on with.
    Coord PaintRows(const Painter& painter, Coord y, Coord limit) {
        if (active_.Size() == 2) {
            // The short way stops before the top row of either edge. From row 3, with tops 9 and
            // 12 and a limit of 20, it paints rows 3 to 8 and leaves row 9 to the runs.
            limit = std::min({limit, active_[0].top, active_[1].top});
            if (y < limit) {
                PaintBetween(painter, active_[0], active_[1], y, limit);
                return limit;
            }
        }
        // The flag is false in the top row of an edge. Where edges with rows 0 to 5 and 5 to 9
        // meet, only the upper one has it set in row 5, so the alternate rule counts one crossing.
        // A level edge adds its pixels but no crossing.
        for (ActiveEdge& edge : active_)
            runs_.Add(edge.Run(y), y < edge.top);
        runs_.Flush(painter, y);
        return y + 1;
    }

    /// Most rows of most shapes lie between just two edges, and need no sorting.
    static void PaintBetween(Painter painter, ActiveEdge& one, ActiveEdge& other, Coord y,
                             Coord limit) {
        for (; y < limit; ++y)
            painter.Fill(y, Hull(one.Run(y), other.Run(y)));
    }

    Buffer<ActiveEdge> active_;
    RowRuns runs_;
};

} // namespace

void Area::Begin(Point start) {
    edges_.Clear();
    curves_.Clear();
    start_ = position_ = start;
    complete_ = true;
}

void Area::MoveTo(Point start) {
    if (position_ != start_)
        LineTo(start_);
    start_ = position_ = start;
}

void Area::LineTo(Point end) {
    AddEdge(end, Edge::kStraight);
}

void Area::ArcTo(const Arc& arc) {
    if (position_ != arc.Ends().from)
        LineTo(arc.Ends().from);
    for (const ArcPiece& piece : arc) {
        // The size before Add is the index that the piece is about to get, so the edge must be
        // added first.
        AddEdge(piece.PlacedEnds().to, static_cast<int>(curves_.Size()));
        complete_ = complete_ && curves_.Add(piece);
    }
}

void Area::AddEdge(Point end, int curve) {
    const Extent extent = Between(position_, end);
    // Begin leaves the old bounds in place, so the first edge has to replace them rather than
    // extend them.
    bounds_ = edges_.Size() == 0 ? extent : Hull(bounds_, extent);
    // After one failure nothing more is stored, but the position still moves on, so callers can
    // finish the figure as usual.
    complete_ = complete_ && edges_.Add({{position_, end}, extent.rows, curve});
    position_ = end;
}

bool Area::Fill(const Target& target, const Ink& ink) {
    // This may add a closing edge, so it comes before the edges are counted.
    MoveTo(position_);
    auto& scanner = Lasting<Scanner>();
    if (!complete_ || !scanner.Reserve(edges_.Size()))
        return false;
    if (edges_.Size() == 0)
        return true;
    // Scan takes the edges in with a single forward pass, which works only in this order.
    std::sort(edges_.begin(), edges_.end(),
              [](const Edge& a, const Edge& b) { return a.rows.first < b.rows.first; });
    target.Draw(bounds_, ink, [&](const Painter& part) { scanner.Scan(part, edges_, curves_); });
    return true;
}

} // namespace platform
