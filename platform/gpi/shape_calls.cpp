// Lines, boxes, arcs, polygons and areas.

#include <span>

#include "platform/gpi/space.h"
#include "platform/raster/box_outline.h"

using namespace platform;

namespace {

bool IsControl(LONG control) {
    return control == DRO_FILL || control == DRO_OUTLINE;
}

/// The radii of the space's arcs under a multiplier, or none and an error code.
std::optional<Point> ScaledRadii(const Space& space, FIXED multiplier) {
    // Coord must be wider than 32 bits for this shift, and for the radii to be worked out before
    // they are checked.
    constexpr Coord kLongest = Coord{1} << 31;
    const Point radii{Scaled(space.arcRadii.x, multiplier), Scaled(space.arcRadii.y, multiplier)};
    // Radii may be negative, so their size is compared; the multiplier may not be.
    if (multiplier >= 0 && std::abs(radii.x) <= kLongest && std::abs(radii.y) <= kLongest)
        return radii;
    Fail(ERR_BAD_ARGUMENT);
    return std::nullopt;
}

void AddArc(Space& space, const Arc& arc, bool isPoint) {
    // Within an area the arc only joins the outline and nothing is drawn. The figure still moves
    // to its end, so that the current position is right for the next call.
    if (space.inArea) {
        space.area.ArcTo(arc);
        space.figure.MoveTo(arc.Ends().to);
    } else {
        space.figure.ArcTo(space.CurrentTarget(), space.LineInk(), arc, isPoint);
    }
}

void DrawFullArc(Space& space, Point radii, bool filled) {
    const Target& target = space.CurrentTarget();
    const Point center = space.figure.Position();
    const Stroke& pen = space.figure.Pen();
    // Wide and dashed outlines need the general arc code. A fill ignores the pen, and a thin solid
    // outline can take the simpler ellipse path. In no case does the figure move: the position
    // stays at the centre.
    if (!filled && (pen.width > 1 || !pen.dashes.IsSolid()))
        return DrawArc(target, space.LineInk(), Arc(center, radii, 0, kFullTurn), pen);

    // An ellipse is built from plain sizes, while the arc above gets the radii with their signs.
    const Ellipse ellipse(std::abs(radii.x), std::abs(radii.y));
    const auto draw = filled ? FillEllipse : OutlineEllipse;
    target.Draw(ellipse.Bounds().Translated(center), filled ? space.FillInk() : space.LineInk(),
                [&](const Painter& painter) { draw(painter, center, ellipse); });
}

bool FillArea(Space& space) {
    return space.area.Fill(space.CurrentTarget(), space.FillInk()) || Fail(ERR_NO_MEMORY);
}

bool AreValid(const POLYGON* polygons, ULONG count) {
    // With a count of 0 the array may be null, and likewise a polygon's points if it has none.
    return (polygons || count == 0) && std::all_of(polygons, polygons + count, [](POLYGON polygon) {
               return polygon.aPointl || polygon.ulPoints == 0;
           });
}

} // namespace

BOOL GpiMove(HPS hps, const POINTL* point) {
    return WithSpace(hps, point, [&](Space& space) {
        // Both must move: the area starts a new outline there, and the figure holds the position
        // that queries and later calls read.
        if (space.inArea)
            space.area.MoveTo(PointOf(*point));
        space.figure.MoveTo(PointOf(*point));
    });
}

BOOL GpiQueryCurrentPosition(HPS hps, POINTL* point) {
    // Positions are Coords and can lie outside a LONG's range, for instance at the end of an arc
    // with very long radii, so the answer is brought into range.
    return WithSpace(hps, point,
                     [&](Space& space) { *point = Saturated(space.figure.Position()); });
}

BOOL GpiBeginFigure(HPS hps) {
    return WithSpace(hps, true, [](Space& space) { space.figure.Begin(); });
}

BOOL GpiEndFigure(HPS hps) {
    Space* space = FindSpace(hps);
    // Begin and end nest, so two begins take two ends; one end too many gives ERR_BAD_STATE.
    return space && (space->figure.End() || Fail(ERR_BAD_STATE));
}

BOOL GpiLine(HPS hps, const POINTL* end) {
    return WithSpace(hps, end, [&](Space& space) {
        // Within an area the line becomes part of the outline and is not drawn; the figure is
        // moved only to keep the position.
        if (space.inArea) {
            space.area.LineTo(PointOf(*end));
            space.figure.MoveTo(PointOf(*end));
        } else {
            space.figure.LineTo(space.CurrentTarget(), space.LineInk(), PointOf(*end));
        }
    });
}

BOOL GpiBox(HPS hps, LONG control, const POINTL* corner, LONG hRound, LONG vRound) {
    Space* space =
        FindSpaceOutsideArea(hps, IsControl(control) && corner && hRound == 0 && vRound == 0);
    if (!space)
        return false;
    // The box lies between the current position and the corner, and the position stays where it is
    // afterwards.
    const Extent box = Between(space->figure.Position(), PointOf(*corner));
    const Stroke& pen = space->figure.Pen();
    if (control == DRO_FILL) {
        space->CurrentTarget().Draw(box, space->FillInk(),
                                    [&](const Painter& painter) { painter.Fill(box); });
    } else if (!pen.dashes.IsInvisible()) {
        // The pen is centred on the outline, so the drawn part reaches half its width further out:
        // 2 pixels for a width of 5. With invisible dashes nothing is drawn, and the call still
        // succeeds.
        space->CurrentTarget().Draw(box.Grown(pen.width / 2), space->LineInk(),
                                    [&](const Painter& part) { DrawBoxOutline(part, box, pen); });
    }
    return true;
}

BOOL GpiFullArc(HPS hps, LONG control, FIXED multiplier) {
    Space* space = FindSpaceOutsideArea(hps, IsControl(control));
    // The radii are worked out only if there is a space, so a failed lookup is not followed by a
    // second error.
    const std::optional<Point> radii = space ? ScaledRadii(*space, multiplier) : std::nullopt;
    if (radii)
        DrawFullArc(*space, *radii, control == DRO_FILL);
    return radii.has_value();
}

BOOL GpiPartialArc(HPS hps, const POINTL* center, FIXED multiplier, FIXED start, FIXED sweep) {
    Space* space = FindSpace(hps, center && sweep >= 0);
    const std::optional<Point> radii = space ? ScaledRadii(*space, multiplier) : std::nullopt;
    if (!radii)
        return false;
    // Rounded apart, so that an arc of so many tenths of a degree ends where the next one starts.
    const Angle from = Scaled(kDegree, start);
    const Angle turn = Scaled(kDegree, sweep);
    // At most one full turn goes through here. A sweep of 0 draws just the line to the arc's
    // start, not the arc itself.
    AddArc(*space, Arc(PointOf(*center), *radii, from, std::min(turn, kFullTurn)), turn == 0);
    if (turn > kFullTurn) {
        // A sweep of 450 degrees is a full turn and then 90 degrees more. Outside an area the rest
        // is not drawn again, since the full turn covers it and an ink that undoes itself would
        // erase it; the position merely moves on to its end. An area's outline does get the rest.
        const Arc rest(PointOf(*center), *radii, from, turn % kFullTurn);
        if (space->inArea)
            space->area.ArcTo(rest);
        space->figure.SkipAlongArc(rest.Ends().to);
    }
    return true;
}

BOOL GpiPolygons(HPS hps, ULONG count, const POLYGON* polygons, ULONG options, ULONG model) {
    Space* space =
        FindSpaceOutsideArea(hps, options == (POLYGON_NOBOUNDARY | POLYGON_ALTERNATE) &&
                                      model == POLYGON_INCL && AreValid(polygons, count));
    if (!space)
        return false;
    Point position = space->figure.Position();
    // The current position is the first polygon's first corner: from (0, 0), the points (10, 0)
    // and (10, 10) make a triangle.
    space->area.Begin(position);
    for (const POLYGON& polygon : std::span(polygons, count)) {
        // Later polygons start at their own first point instead, and the first line below then
        // goes nowhere. Empty ones are passed over.
        if (&polygon != polygons && polygon.ulPoints > 0)
            space->area.MoveTo(PointOf(polygon.aPointl[0]));
        for (const POINTL& point : std::span(polygon.aPointl, polygon.ulPoints)) {
            position = PointOf(point);
            space->area.LineTo(position);
        }
    }
    // Happens before the fill, so the position ends at the last point even if the fill fails.
    // Without any points it stays as it was.
    space->figure.MoveTo(position);
    return FillArea(*space);
}

BOOL GpiBeginArea(HPS hps, ULONG options) {
    Space* space = FindSpaceOutsideArea(hps, options == (BA_NOBOUNDARY | BA_ALTERNATE));
    if (!space)
        return false;
    // From here until GpiEndArea, lines and partial arcs add to the area, starting at the current
    // position, instead of being drawn.
    space->inArea = true;
    space->area.Begin(space->figure.Position());
    return true;
}

BOOL GpiEndArea(HPS hps) {
    // The exchange tests and clears the flag in one step. The area is thus closed even if filling
    // it fails, and a second call gives ERR_BAD_STATE.
    Space* space = FindSpace(hps);
    return space && (std::exchange(space->inArea, false) || Fail(ERR_BAD_STATE)) &&
           FillArea(*space);
}
