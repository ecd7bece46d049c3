/*
 * Short calls become Gpi calls on the canvas's own space. Line type, mix, arc parameters, font and
 * current position live in that space, so they outlast a call and shape what is drawn next. Shapes
 * move to their first point or centre themselves, except Arc, which begins with a line from
 * wherever the last call ended.
 */
#include "tests/platform/gpi/drawing.h"

namespace {

void SetRadii(HPS hps, POINTL radii) {
    const ARCPARAMS params{radii.x, radii.y, 0, 0};
    GpiSetArcParams(hps, &params);
}

// The product is taken in 64 bits, since it leaves 32 bits once tenths exceeds 32767. For example,
// 900 gives 90 * 65536 = 5898240.
FIXED Degrees(int tenths) {
    return static_cast<FIXED>(std::int64_t{tenths} * FIXED_ONE / 10);
}

} // namespace

void Drawing::Pen(LONG type, int width) const {
    GpiSetLineType(Space(), type);
    GpiSetLineWidth(Space(), width * FIXED_ONE);
}

// Turns the background black, so that pictures read as they do under overpaint.
void Drawing::Xor() const {
    // The colour equals the background, so a first hit gives 0 and a second one restores the
    // background.
    GpiSetMix(Space(), FM_XOR);
    GpiSetColor(Space(), kBackground);
}

void Drawing::Clip(const std::vector<RECTL>& rects) const {
    const HRGN region = GpiCreateRegion(Space(), static_cast<LONG>(rects.size()), rects.data());
    HRGN previous = NULLHANDLE;
    GpiSetClipRegion(Space(), region, &previous);
    // A region can't be destroyed while it is set, so the old one goes only after its replacement
    // is in place.
    if (previous != NULLHANDLE)
        GpiDestroyRegion(Space(), previous);
}

POINTL Drawing::Position() const {
    POINTL position{};
    GpiQueryCurrentPosition(Space(), &position);
    return position;
}

void Drawing::Polyline(const std::vector<POINTL>& points) const {
    // The list must not be empty. A single point only moves and draws nothing.
    Move(points.front());
    for (std::size_t i = 1; i < points.size(); ++i)
        Line(points[i]);
}

void Drawing::Polygon(const std::vector<POINTL>& points) const {
    const POLYGON polygon{static_cast<ULONG>(points.size()), points.data()};
    Move(points.front());
    GpiPolygons(Space(), 1, &polygon, 0, 0);
}

void Drawing::Box(LONG control, POINTL from, POINTL to) const {
    Move(from);
    GpiBox(Space(), control, &to, 0, 0);
}

void Drawing::Ellipse(LONG control, POINTL center, POINTL radii) const {
    SetRadii(Space(), radii);
    Move(center);
    GpiFullArc(Space(), control, FIXED_ONE);
}

void Drawing::Arc(POINTL center, POINTL radii, int start, int sweep) const {
    SetRadii(Space(), radii);
    GpiPartialArc(Space(), &center, FIXED_ONE, Degrees(start), Degrees(sweep));
}

void Drawing::LoneArc(POINTL center, POINTL radii, int start, int sweep) const {
    // An arc without sweep ends at its own start, so the scratch canvas finds that point and takes
    // the lead-in line that must not show here.
    const Drawing scratch(1, 1);
    scratch.Arc(center, radii, start, 0);
    Move(scratch.Position());
    Arc(center, radii, start, sweep);
}

// The arc's lead-in line makes the first radius, and closing the area makes the second.
void Drawing::Pie(POINTL center, POINTL radii, int start, int sweep) const {
    Move(center);
    GpiBeginArea(Space(), 0);
    Arc(center, radii, start, sweep);
    GpiEndArea(Space());
}

LONG Drawing::Font(std::string_view name, LONG height) const {
    constexpr LONG kLcid = 7;
    FATTRS attrs{};
    name.copy(attrs.szFacename, FACESIZE);
    attrs.lMaxBaselineExt = height;
    attrs.fsFontUse = height == 0 ? FATTR_FONTUSE_OUTLINE : FATTR_FONTUSE_NOMIX;
    // Deselects the identifier that an earlier call may have left in use, before it is defined
    // anew.
    GpiSetCharSet(Space(), LCID_DEFAULT);
    const LONG result = GpiCreateLogFont(Space(), nullptr, kLcid, &attrs);
    GpiSetCharSet(Space(), kLcid);
    return result;
}

void Drawing::Text(POINTL at, std::string_view text) const {
    Move(at);
    GpiCharString(Space(), static_cast<LONG>(text.size()), text.data());
}

std::vector<std::uint32_t> Drawing::Pixels() const {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < Height(); ++y) {
        for (int x = 0; x < Width(); ++x)
            pixels.push_back(At(x, y));
    }
    return pixels;
}

bool Drawing::Holds(const Drawing& other) const {
    for (int y = 0; y < Height(); ++y) {
        for (int x = 0; x < Width(); ++x) {
            if (other.IsDrawn(x, y) && !IsDrawn(x, y))
                return false;
        }
    }
    return true;
}
