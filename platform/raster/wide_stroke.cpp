#include "platform/raster/wide_stroke.h"

#include <span>

#include "platform/base/lasting.h"
#include "platform/raster/capsule.h"

namespace platform {
namespace {

/// How far, in pixels, the chords that stand in for an arc may stray from it.
constexpr double kFlatness = 0.02;

Capsule CapsuleOf(const Segment& line, const Stroke& stroke) {
    return {PlaceOf(line.from), PlaceOf(line.to), stroke.width, stroke.phase};
}

/// The capsules are sorted by their lowest row.
void PaintCapsules(const Painter& painter, std::span<const Capsule> capsules,
                   const Stroke& stroke) {
    auto& runs = Lasting<RowRuns>();
    const Span columns = Columns(painter.Clip());
    for (Coord y = painter.Clip().bottom; y < painter.Clip().top; ++y) {
        while (!capsules.empty() && capsules.front().Rows().last < y)
            capsules = capsules.subspan(1);
        for (const Capsule& capsule : capsules) {
            if (capsule.Rows().first > y)
                break;
            if (capsule.Rows().Contains(y))
                capsule.AddDashes(runs, y, columns, stroke.dashes);
        }
        if (stroke.before)
            runs.Remove(CapsuleOf(*stroke.before, stroke).Run(y, columns));
        if (stroke.after)
            runs.Remove(CapsuleOf(*stroke.after, stroke).Run(y, columns));
        runs.Flush(painter, y);
    }
}

Place RadiiOf(const ArcPiece& piece) {
    return PlaceOf({piece.ellipse.RadiusX(), piece.ellipse.RadiusY()});
}

/// The length of a piece from its start to an angle, by the midpoint rule.
double LengthTo(const ArcPiece& piece, double angle) {
    const Place radii = RadiiOf(piece);
    const int samples = radii.x == radii.y ? 1 : 8;
    const double step = (angle - piece.fromAngle) / samples;
    double sum = 0;
    for (int i = 0; i < samples; ++i) {
        const double at = piece.fromAngle + (i + 0.5) * step;
        sum += std::hypot(radii.x * std::sin(at), radii.y * std::cos(at));
    }
    return sum * std::abs(step);
}

/// Halves a piece until its chords are flat enough, dropping the parts that cannot show. Which
/// chords there are does not depend on the clip.
struct Flattener {
    struct Vertex {
        double angle;
        Place place;
    };

    Vertex VertexAt(double angle) const {
        const Place center = PlaceOf(piece.center);
        return {angle,
                {center.x + piece.signX * RadiiOf(piece).x * std::cos(angle),
                 center.y + piece.signY * RadiiOf(piece).y * std::sin(angle)}};
    }

    bool CanShow(Place a, Place b) const {
        return !Between(Rounded(a), Rounded(b)).Grown(stroke.width / 2 + 2).Within(clip).IsEmpty();
    }

    void Add(const Vertex& from, const Vertex& to) const {
        if (!CanShow(from.place, to.place))
            return;
        const double sweep = to.angle - from.angle;
        if (std::max(RadiiOf(piece).x, RadiiOf(piece).y) * sweep * sweep / 8 < kFlatness) {
            const double length = stroke.dashes.IsSolid() ? 0 : LengthTo(piece, from.angle);
            chords.Add({from.place, to.place, stroke.width, phase + length});
            return;
        }
        const Vertex middle = VertexAt(from.angle + sweep / 2);
        Add(from, middle);
        Add(middle, to);
    }

    const ArcPiece& piece;
    const Stroke& stroke;
    double phase;
    Box clip;
    Buffer<Capsule>& chords;
};

} // namespace

double Length(const Segment& line) {
    return CapsuleOf(line, {}).Length();
}

double Length(const Arc& arc) {
    double length = 0;
    for (const ArcPiece& piece : arc)
        length += LengthTo(piece, piece.toAngle);
    return length;
}

void DrawWideLine(const Painter& painter, const Segment& line, const Stroke& stroke) {
    const Capsule capsule = CapsuleOf(line, stroke);
    PaintCapsules(painter, {&capsule, 1}, stroke);
}

void DrawWideArc(const Painter& painter, const Arc& arc, const Stroke& stroke) {
    auto& chords = Lasting<Buffer<Capsule>>();
    chords.Clear();
    double phase = stroke.phase;
    for (const ArcPiece& piece : arc) {
        const Flattener flattener{piece, stroke, phase, painter.Clip(), chords};
        flattener.Add(flattener.VertexAt(piece.fromAngle), flattener.VertexAt(piece.toAngle));
        phase += LengthTo(piece, piece.toAngle);
    }
    std::sort(chords.begin(), chords.end(),
              [](const Capsule& a, const Capsule& b) { return a.Rows().first < b.Rows().first; });
    PaintCapsules(painter, chords, stroke);
}

} // namespace platform
