#include "platform/gpi/figure.h"

#include <utility>

#include "platform/raster/line.h"
#include "platform/raster/wide_stroke.h"

namespace platform {
namespace {

// Callers work out an arc's ends for themselves, and their rounding may give a pixel beside the
// outline. A line to or from there would show as a nub.
bool DiffersByRounding(Point a, Point b) {
    return StepCount({a, b}) <= 1;
}

void DrawLine(const Target& target, const Ink& ink, const Segment& line, const Stroke& stroke) {
    if (stroke.dashes.IsInvisible())
        return;
    const Extent extent = Between(line.from, line.to).Grown(stroke.width / 2);
    target.Draw(extent, ink, [&](const Painter& painter) {
        if (stroke.width == 1)
            DrawThinLine(painter, line, stroke);
        else
            DrawWideLine(painter, line, stroke);
    });
}

} // namespace

void DrawArc(const Target& target, const Ink& ink, const Arc& arc, const Stroke& stroke) {
    if (stroke.dashes.IsInvisible())
        return;
    if (stroke.width == 1) {
        target.Draw(arc.Bounds(), ink,
                    [&](const Painter& part) { DrawThinArc(part, arc, stroke); });
        return;
    }
    // A wide arc ends on the true ellipse, up to a pixel from the thin one's end.
    target.Draw(arc.Bounds().Grown(stroke.width / 2 + 1), ink,
                [&](const Painter& part) { DrawWideArc(part, arc, stroke); });
}

void Figure::SetWidth(int width) {
    if (std::exchange(pen_.width, width) != width)
        Restart();
}

void Figure::SetDashes(Dashes dashes) {
    if (std::exchange(pen_.dashes, dashes) != dashes)
        Restart();
}

void Figure::Begin() {
    if (depth_++ == 0)
        Restart();
}

bool Figure::End() {
    if (depth_ == 0)
        return false;
    --depth_;
    return true;
}

void Figure::MoveTo(Point point) {
    if (depth_ == 0 || point != position_)
        phase_ = 0;
    position_ = point;
    first_ = last_ = std::nullopt;
    afterArc_ = false;
}

void Figure::LineTo(const Target& target, const Ink& ink, Point end) {
    const Segment line{std::exchange(position_, end), end};
    if (std::exchange(afterArc_, false) && DiffersByRounding(line.from, end))
        return;
    DrawLine(target, ink, line, NextStroke(ink, line));
    Record(line, line, pen_.width == 1 ? static_cast<double>(StepCount(line)) : Length(line));
}

void Figure::ArcTo(const Target& target, const Ink& ink, const Arc& arc, bool isPoint) {
    const Segment ends = arc.Ends();
    if (!DiffersByRounding(position_, ends.from))
        LineTo(target, ink, ends.from);
    if (!isPoint) {
        DrawArc(target, ink, arc, NextStroke(ink, ends));
        Record({ends.from, ends.from}, {ends.to, ends.to},
               pen_.width == 1 ? static_cast<double>(arc.StepCount()) : Length(arc));
    }
    position_ = ends.to;
    afterArc_ = true;
}

void Figure::Restart() {
    phase_ = 0;
    first_ = last_ = std::nullopt;
}

Stroke Figure::NextStroke(const Ink& ink, const Segment& ends) const {
    Stroke stroke = pen_;
    stroke.phase = phase_;
    // Only an ink that undoes itself must spare the joints; otherwise the later colour wins there.
    if ((ink.fore.keep & ink.fore.flip) == 0)
        return stroke;
    if (last_ && last_->to == ends.from)
        stroke.before = last_;
    if (first_ && first_->from == ends.to)
        stroke.after = first_;
    return stroke;
}

void Figure::Record(const Segment& head, const Segment& tail, double length) {
    if (!first_)
        first_ = head;
    last_ = tail;
    if (!pen_.dashes.IsSolid())
        phase_ = std::fmod(phase_ + length, Dashes::kPeriod * pen_.width);
}

} // namespace platform
