/*
 * Checks filled shapes, fill patterns and mix modes by painting small canvases and comparing
 * pixels. Expected results come from a picture in the code, from a slower independent rule such as
 * IsInside, or from the same shape painted another way. Under Xor a pixel painted twice returns to
 * the background, so a picture that matches there also proves that no pixel was painted twice.
 */
#include <set>

#include "tests/platform/gpi/drawing.h"

namespace {

// Casts a ray to the right and flips the answer at each edge it crosses. The list must end with
// its first point, or the last edge is missed. An edge counts only if exactly one end lies above
// y, so a vertex isn't counted twice and a level edge never reaches the division. In the square
// from 0, 0 to 4, 4 the point 1, 2 crosses only the edge at x = 4 and is inside.
bool IsInside(const std::vector<POINTL>& closed, int x, int y) {
    bool inside = false;
    for (std::size_t i = 1; i < closed.size(); ++i) {
        const POINTL a = closed[i - 1];
        const POINTL b = closed[i];
        if ((a.y > y) != (b.y > y))
            inside ^= x < a.x + (y - a.y) * static_cast<double>(b.x - a.x) / (b.y - a.y);
    }
    return inside;
}

/// Paints a part of a ring as two areas that meet at the outer arc's chord.
void PaintChunk(const Drawing& drawing, POINTL center, int inner, int outer, int start, int sweep) {
    // An arc without sweep only brings the current position to the start of the outer arc. Its
    // lead-in line is drawn outside the area, so the caller needs an invisible pen.
    drawing.Arc(center, {outer, outer}, start, 0);
    const POINTL first = drawing.Position();
    GpiBeginArea(drawing.Space(), 0);
    drawing.Arc(center, {outer, outer}, start, sweep);
    const POINTL last = drawing.Position();
    GpiEndArea(drawing.Space());

    drawing.Arc(center, {inner, inner}, start, 0);
    GpiBeginArea(drawing.Space(), 0);
    drawing.Arc(center, {inner, inner}, start, sweep);
    // Runs from the end of the inner arc to the end of the outer one and back along the chord that
    // closed the first area. Both areas thus share the same two rounded points.
    drawing.Line(last);
    drawing.Line(first);
    GpiEndArea(drawing.Space());
}

void FillWithPattern(const Drawing& drawing, LONG symbol) {
    GpiSetPattern(drawing.Space(), symbol);
    // The box is larger than the canvases used here, so it covers them whole.
    drawing.Box(DRO_FILL, {0, 0}, {99, 99});
}

TEST(Polygon, IsItsOutlineAndItsInsideEachPixelOnce) {
    Dice dice;
    for (int i = 0; i < 500; ++i) {
        std::vector<POINTL> points(dice.Roll(1, 8));
        for (POINTL& point : points)
            point = dice.Point(-6, 30);
        // Polyline and IsInside both need the closing edge spelled out.
        points.push_back(points.front());
        const Drawing expected(24, 24);
        expected.Polyline(points);
        for (int at = 0; at < 24 * 24; ++at) {
            if (IsInside(points, at % 24, at / 24))
                expected.Box(DRO_FILL, {at % 24, at / 24}, {at % 24, at / 24});
        }
        const Drawing filled(24, 24);
        // An outline pixel that the fill painted again would vanish here and break the comparison.
        filled.Xor();
        filled.Polygon(points);
        ASSERT_EQ(filled.Picture(), expected.Picture());
    }
}

TEST(Area, ClosesEachFigureAndAlternatesBetweenThem) {
    const char* const picture = "BBBBBBB\n"
                                "BBBBBBB\n"
                                "BB...BB\n"
                                "BBBBBBB\n"
                                "BBBBBBB\n";
    // Neither list repeats its first point, so the area has to close both figures. The inner
    // outline itself stays painted, which leaves a hole of only x = 2 to 4 at y = 2.
    const std::vector<POINTL> outer{{0, 0}, {6, 0}, {6, 4}, {0, 4}};
    const std::vector<POINTL> inner{{1, 1}, {5, 1}, {5, 3}, {1, 3}};
    Drawing drawing(7, 5);
    drawing.Pen(LINETYPE_INVISIBLE, 9);
    GpiBeginArea(drawing.Space(), 0);
    drawing.Polyline(outer);
    drawing.Polyline(inner);
    EXPECT_EQ(drawing.DrawnCount(), 0);
    GpiEndArea(drawing.Space());
    EXPECT_EQ(drawing.Picture(), picture);

    drawing.Clear();
    // The first polygon takes its first corner from the current position and lists three more,
    // while the second lists all four.
    const POLYGON polygons[] = {{3, &outer[1]}, {4, inner.data()}};
    drawing.Move(outer[0]);
    GpiPolygons(drawing.Space(), 2, polygons, 0, 0);
    EXPECT_EQ(drawing.Picture(), picture);
}

TEST(Area, SlicesMakeUpTheEllipseAndHoldTheirOutlines) {
    Dice dice;
    for (int i = 0; i < 200; ++i) {
        const POINTL radii = dice.Point(0, 20);
        const Drawing whole(41, 41);
        const Drawing turn(41, 41);
        const Drawing slices(41, 41);
        const Drawing outlines(41, 41);
        whole.Ellipse(DRO_FILL, {20, 20}, radii);
        turn.Xor();
        // A full turn runs along the same radius out and back, which must neither add nor cancel a
        // pixel.
        turn.Pie({20, 20}, radii, 0, 3600);
        ASSERT_EQ(turn.Picture(), whole.Picture());
        for (int angle = 0, sweep = 0; angle < 3600; angle += sweep) {
            // The last slice is cut so that the slices end at exactly 3600.
            sweep = std::min(dice.Roll(1, 2000), 3600 - angle);
            slices.Pie({20, 20}, radii, angle, sweep);
            outlines.LoneArc({20, 20}, radii, angle, sweep);
            ASSERT_TRUE(slices.Holds(outlines));
        }
        ASSERT_TRUE(slices.Holds(whole)) << slices.Picture();
    }
}

TEST(Area, RingsPaintedInChunksLeaveNoPinhole) {
    Dice dice;
    for (int i = 0; i < 30; ++i) {
        const Drawing rings(101, 101);
        // A visible pen would draw the lead-in lines of PaintChunk and could cover the very gaps
        // this looks for.
        rings.Pen(LINETYPE_INVISIBLE, 1);
        int radius = dice.Roll(1, 10);
        rings.Ellipse(DRO_FILL, {50, 50}, {radius, radius});
        for (int outer = 0; radius < 44; radius = outer) {
            // Each ring begins at the radius where the last one ended. The radius is at most 43
            // before this step, so it ends at 49 or less and fits the canvas.
            outer = radius + dice.Roll(1, 6);
            for (int angle = 0, step = dice.Roll(1, 120); angle < 3600; angle += step)
                PaintChunk(rings, {50, 50}, radius, outer, angle, std::min(step, 3600 - angle));
        }
        const Drawing disc(101, 101);
        disc.Ellipse(DRO_FILL, {50, 50}, {radius, radius});
        ASSERT_TRUE(rings.Holds(disc)) << rings.Picture();
    }
}

// Pattern pixels fall where x - y is a multiple of 8: x = 3, 11 and 19 at y = 3, and x = 8 and 16
// at y = 0. The second box starts at x = 1 and names its corners in reverse, yet the diagonals run
// on.
TEST(Pattern, IsAnchoredAtTheOriginAndShowsTheBackColour) {
    Drawing drawing(20, 4);
    GpiSetPattern(drawing.Space(), PATSYM_DIAG1);
    drawing.Box(DRO_FILL, {0, 2}, {19, 3});
    GpiSetBackMix(drawing.Space(), BM_OVERPAINT);
    drawing.Box(DRO_FILL, {18, 1}, {1, 0});
    EXPECT_EQ(drawing.Picture(), "...B.......B.......B\n"
                                 "..B.......B.......B.\n"
                                 ".BWWWWWWWBWWWWWWWBW.\n"
                                 ".WWWWWWWBWWWWWWWBWW.\n");
}

TEST(Pattern, DenseOnesThinOutByQuarters) {
    Drawing denser(8, 8);
    FillWithPattern(denser, PATSYM_SOLID);
    int expected = 64;
    // The counts go 48, 32, 16, 0, and each pattern must lie within the one before it, which
    // `denser` holds.
    for (const LONG symbol : {PATSYM_DENSE3, PATSYM_DENSE5, PATSYM_DENSE7, PATSYM_BLANK}) {
        const Drawing drawing(8, 8);
        FillWithPattern(drawing, symbol);
        EXPECT_EQ(drawing.DrawnCount(), expected -= 16);
        EXPECT_TRUE(denser.Holds(drawing));
        denser.Clear();
        FillWithPattern(denser, symbol);
    }
}

TEST(Pattern, AllDiffer) {
    std::set<std::string> pictures;
    for (LONG symbol = 0; symbol <= PATSYM_BLANK; ++symbol) {
        const Drawing drawing(8, 8);
        FillWithPattern(drawing, symbol);
        pictures.insert(drawing.Picture());
    }
    EXPECT_EQ(pictures.size(), 13);
}

// The pattern's own pixels combine by the mix and the others by the back mix. With FM_XOR,
// 0x0F0F0F on 0x00FF33 gives 0x0FF03C.
TEST(Mix, CombinesEachColourWithThePixel) {
    const struct {
        LONG mix;
        LONG backMix;
        std::uint32_t fore;
        std::uint32_t back;
    } cases[] = {
        {FM_OVERPAINT, BM_LEAVEALONE, 0x0F0F0F, 0x00FF33},
        {FM_XOR, BM_OVERPAINT, 0x0FF03C, 0x555555},
        {FM_OR, BM_XOR, 0x0FFF3F, 0x55AA66},
        {FM_AND, BM_OR, 0x000F03, 0x55FF77},
        {FM_OVERPAINT, BM_AND, 0x0F0F0F, 0x005511},
    };
    for (const auto& c : cases) {
        Drawing drawing(10, 1);
        drawing.Clear(0x00FF33);
        GpiSetColor(drawing.Space(), 0x0F0F0F);
        GpiSetBackColor(drawing.Space(), 0x555555);
        GpiSetMix(drawing.Space(), c.mix);
        GpiSetBackMix(drawing.Space(), c.backMix);
        FillWithPattern(drawing, PATSYM_DENSE5);
        // In row 0 this pattern has its own pixels at even x and its gaps at odd x.
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(drawing.At(x, 0), x % 2 == 0 ? c.fore : c.back) << c.mix << " at " << x;
    }
}

} // namespace
