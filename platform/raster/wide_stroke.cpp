#include "platform/raster/wide_stroke.h"

#include <array>
#include <span>
#include <utility>

#include "platform/base/lasting.h"
#include "platform/raster/capsule.h"
#include "platform/raster/chords.h"
#include "platform/raster/trail.h"

namespace platform {
namespace {

Capsule CapsuleOf(const Segment& line, const Stroke& stroke) {
    return {PlaceOf(line.from), PlaceOf(line.to), stroke.width, stroke.phase};
}

/// Paints the runs that `addRuns` gathers for each row, going up, less the joints already drawn.
template <typename Function>
void PaintRows(const Painter& painter, const Stroke& stroke, Function addRuns) {
    auto& runs = Lasting<RowRuns>();
    const auto drawn = [&](const std::optional<Segment>& line) {
        return line ? std::optional(CapsuleOf(*line, stroke)) : std::nullopt;
    };
    const std::optional<Capsule> joints[] = {drawn(stroke.before), drawn(stroke.after)};
    for (Coord y = painter.Clip().bottom; y < painter.Clip().top; ++y) {
        addRuns(runs, y);
        for (const std::optional<Capsule>& joint : joints) {
            if (joint && joint->Rows().Contains(y))
                runs.Remove(joint->Run(y, Columns(painter.Clip())));
        }
        runs.Flush(painter, y);
    }
}

/// The capsules are sorted by their lowest row.
void PaintCapsules(const Painter& painter, std::span<const Capsule> capsules,
                   const Stroke& stroke) {
    PaintRows(painter, stroke, [&](RowRuns& runs, Coord y) {
        while (!capsules.empty() && capsules.front().Rows().last < y)
            capsules = capsules.subspan(1);
        for (const Capsule& capsule : capsules) {
            if (capsule.Rows().first > y)
                break;
            if (capsule.Rows().Contains(y))
                capsule.AddDashes(runs, y, Columns(painter.Clip()), stroke.dashes);
        }
    });
}

/// The length of a piece from its start to an angle, by the midpoint rule.
double LengthTo(const ArcPiece& piece, double angle) {
    const Place radii = piece.ellipse.Radii();
    const int samples = radii.x == radii.y ? 1 : 8;
    const double step = (angle - piece.fromAngle) / samples;
    double sum = 0;
    for (int i = 0; i < samples; ++i) {
        const double at = piece.fromAngle + (i + 0.5) * step;
        sum += std::hypot(radii.x * std::sin(at), radii.y * std::cos(at));
    }
    return sum * std::abs(step);
}

/// How many pixels a pen can reach from its path, with room for rounding.
Coord ReachOf(int width) {
    return width / 2 + 2;
}

void DrawDashedArc(const Painter& painter, const Arc& arc, const Stroke& stroke) {
    auto& chords = Lasting<Buffer<Capsule>>();
    chords.Clear();
    double phase = stroke.phase;
    for (const ArcPiece& piece : arc) {
        const auto placed = [&](Place place) {
            return PlaceOf(piece.center) + Place{piece.signX * place.x, piece.signY * place.y};
        };
        const Extent mirrored{Columns(painter.Clip()).OffsetsFrom(piece.center.x, piece.signX),
                              Rows(painter.Clip()).OffsetsFrom(piece.center.y, piece.signY)};
        const auto path = Flatten(piece.ellipse, piece.fromAngle, piece.toAngle,
                                  mirrored.Grown(ReachOf(stroke.width)));
        for (std::size_t i = 1; i < path.size(); ++i)
            chords.Add({placed(path[i - 1].place), placed(path[i].place), stroke.width,
                        phase + LengthTo(piece, path[i - 1].angle)});
        phase += LengthTo(piece, piece.toAngle);
    }
    std::sort(chords.begin(), chords.end(),
              [](const Capsule& a, const Capsule& b) { return a.Rows().first < b.Rows().first; });
    PaintCapsules(painter, chords, stroke);
}

/// A trail in the first quadrant, mirrored to where a piece lies.
class PlacedTrail {
public:
    PlacedTrail() = default;

    /// A pen of even width is held between pixels, so that is where its mirrors stand.
    PlacedTrail(const Trail& trail, const ArcPiece& piece, int width)
        : trail_(&trail), origin_(piece.center), signX_(piece.signX), signY_(piece.signY) {
        if (width % 2 == 0)
            origin_ = origin_ + Point{std::min(signX_, 0), std::min(signY_, 0)};
    }

    Span Run(Coord y) const {
        return trail_->Run(signY_ * (y - origin_.y)).Placed(origin_.x, signX_);
    }

private:
    const Trail* trail_ = nullptr;
    Point origin_;
    int signX_ = 1;
    int signY_ = 1;
};

void DrawSolidArc(const Painter& painter, const Arc& arc, const Stroke& stroke) {
    // The clip is folded into the first quadrant, so that a trail serves in any mirror image.
    const Point center = arc.begin()->center;
    const Extent folded{Columns(painter.Clip()).DistancesFrom(center.x),
                        Rows(painter.Clip()).DistancesFrom(center.y)};
    const Extent window = folded.Grown(ReachOf(stroke.width));
    // A trail spills over the axis, into rows that the folded window does not hold.
    const Span rows = window.rows.Grown(ReachOf(stroke.width));

    auto& trails = Lasting<std::array<Trail, Arc::kMostPieces>>();
    std::array<PlacedTrail, Arc::kMostPieces> pieces;
    std::size_t trailCount = 0;
    std::size_t pieceCount = 0;
    std::optional<std::pair<double, double>> followed;
    for (const ArcPiece& piece : arc) {
        // Pieces that mirror each other, as whole quadrants do, share a trail.
        const std::pair<double, double> angles = std::minmax(piece.fromAngle, piece.toAngle);
        if (std::exchange(followed, angles) != angles) {
            const auto path = Flatten(piece.ellipse, angles.first, angles.second, window);
            trails[trailCount++].Follow(path, stroke.width, rows);
        }
        pieces[pieceCount++] = {trails[trailCount - 1], piece, stroke.width};
    }
    PaintRows(painter, stroke, [&](RowRuns& runs, Coord y) {
        for (const PlacedTrail& piece : std::span(pieces).first(pieceCount))
            runs.Add(piece.Run(y));
    });
}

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
    if (stroke.dashes.IsSolid() && !stroke.before && !stroke.after)
        return FillCapsule(painter, line, stroke.width);
    const Capsule capsule = CapsuleOf(line, stroke);
    PaintCapsules(painter, {&capsule, 1}, stroke);
}

void DrawWideArc(const Painter& painter, const Arc& arc, const Stroke& stroke) {
    if (stroke.dashes.IsSolid())
        DrawSolidArc(painter, arc, stroke);
    else
        DrawDashedArc(painter, arc, stroke);
}

} // namespace platform
