/*
 * Turns the overlapping runs of one row into separate painted spans. Remove cuts holes before
 * Flush sorts, joins and paints what is left, then empties the list for the next row.
 */
#include "platform/raster/row_runs.h"

namespace platform {

void RowRuns::Remove(Span hole) {
    // Taken before the loop adds right-hand parts, which lie beyond the hole and need no visit.
    const std::size_t count = runs_.Size();
    for (std::size_t i = 0; i < count; ++i) {
        const Span span = runs_[i].span;
        if (Intersection(span, hole).IsEmpty())
            continue;
        // A hole 5..6 splits 3..10 into 3..4 and 7..10. A left part that comes out empty stays
        // until the sweep below, so the indexes hold.
        runs_[i].span.last = hole.first - 1;
        Add({hole.last + 1, span.last});
    }
    runs_.RemoveIf([](const Run& run) { return run.span.IsEmpty(); });
}

void RowRuns::Flush(const Painter& painter, Coord y) {
    if (runs_.Size() == 0)
        return;
    const auto precedes = [](const Run& a, const Run& b) { return a.span.first < b.span.first; };
    // Most rows have one run or two, for which std::sort costs more than the painting.
    if (runs_.Size() > 2)
        std::sort(runs_.begin(), runs_.end(), precedes);
    else if (runs_.Size() == 2 && precedes(runs_[1], runs_[0]))
        std::swap(runs_[0], runs_[1]);
    Span joined = runs_[0].span;
    bool inside = false;
    for (const Run& run : runs_) {
        // Runs that touch are joined too. With crossing runs 2..3 and 8..9, the first sets
        // `inside`, so the gap is bridged and 2..9 is painted at once.
        if (!inside && run.span.first > joined.last + 1) {
            painter.Fill(y, joined);
            joined = run.span;
        }
        joined.last = std::max(joined.last, run.span.last);
        inside ^= run.crosses;
    }
    painter.Fill(y, joined);
    runs_.Clear();
}

} // namespace platform
