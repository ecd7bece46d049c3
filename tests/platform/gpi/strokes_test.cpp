/*
 * Checks lines, box outlines and arcs, thin and wide, against pictures in the code or against
 * distances computed in floating point. ExpectTraceOfRoundPen compares a wide stroke with a
 * distance function, which is either exact for a segment or sampled by DistanceFromArc. Many tests
 * draw under Xor, where a pixel hit twice disappears, so they catch both overlaps and gaps. Angles
 * are tenths of a degree throughout.
 */
#include <cmath>
#include <numbers>
#include <set>

#include "tests/platform/gpi/drawing.h"

namespace {

// Walks the 3 x 3 block around the pixel, with i = 4 as the pixel itself. For example, i = 5 gives
// the offsets 1 and 0, the neighbour to the right.
int NeighbourCount(const Drawing& drawing, int x, int y) {
    int count = 0;
    for (int i = 0; i < 9; ++i)
        count += i != 4 && drawing.IsDrawn(x + i % 3 - 1, y + i / 3 - 1);
    return count;
}

/// Expects a wide stroke to be the pixels within half its width of a path, give or take a hair.
template <typename Distance>
void ExpectTraceOfRoundPen(const Drawing& drawing, int width, Distance distance,
                           double hair = 0.05) {
    // An even pen has no middle pixel, so it reaches one pixel further to the left and below. A
    // line at y = 2 with width 2 covers rows 1 and 2, which both lie 0.5 from it after the shift.
    const double shift = width % 2 == 0 ? 0.5 : 0;
    for (int y = 0; y < drawing.Height(); ++y) {
        for (int x = 0; x < drawing.Width(); ++x) {
            // Negative inside the stroke and positive outside. Pixels closer to the edge than
            // `hair` may go either way.
            const double beyond = distance(x + shift, y + shift) - width / 2.0;
            ASSERT_TRUE(std::abs(beyond) < hair || drawing.IsDrawn(x, y) == (beyond < 0))
                << "width " << width << " at " << x << ", " << y << '\n'
                << drawing.Picture();
        }
    }
}

/// Measures to points along the arc. The angles are tenths of a degree.
auto DistanceFromArc(POINTL center, POINTL radii, int start, int sweep) {
    // With radii up to 20 a full turn puts the samples at most 0.21 apart. At the edge of a pen of
    // width 2 or more this changes the distance by less than 0.01, well within the default hair.
    constexpr int kSteps = 600;
    std::vector<std::pair<double, double>> points;
    for (int step = 0; step <= kSteps; ++step) {
        // The factor 1.0 makes the division a floating one; in integers the samples would fall on
        // whole tenths only.
        const double angle = (start + 1.0 * sweep * step / kSteps) * std::numbers::pi / 1800;
        points.emplace_back(center.x + radii.x * std::cos(angle),
                            center.y + radii.y * std::sin(angle));
    }
    // The samples are captured by value because the function outlives the local vector.
    return [points](double x, double y) {
        double nearest = HUGE_VAL;
        for (const auto& [px, py] : points)
            nearest = std::min(nearest, (px - x) * (px - x) + (py - y) * (py - y));
        return std::sqrt(nearest);
    };
}

// From 0, 0 to 6, 2 the height at x = 2 is 0.67, which rounds to 1, and at x = 4 it is 1.33, which
// also rounds to 1. A line whose ends coincide still draws its one pixel.
TEST(Line, HoldsBothEndsAndTheNearestPixelsBetween) {
    Drawing drawing(10, 4);
    drawing.Polyline({{0, 0}, {6, 2}});
    drawing.Polyline({{9, 0}, {8, 3}});
    drawing.Polyline({{1, 3}, {1, 3}});
    EXPECT_EQ(drawing.Picture(), ".B......B.\n"
                                 ".....BB.B.\n"
                                 "..BBB....B\n"
                                 "BB.......B\n");
}

// The second line erases the first only if both cover exactly the same pixels. The ends may lie
// off the canvas, so clipping must not depend on the direction either.
TEST(Line, IsTheSameFromEitherEnd) {
    Dice dice;
    for (int i = 0; i < 500; ++i) {
        Drawing drawing(24, 24);
        drawing.Xor();
        drawing.Pen(LINETYPE_SOLID, dice.Roll(0, 5));
        const POINTL a = dice.Point(-8, 32);
        const POINTL b = dice.Point(-8, 32);
        drawing.Polyline({a, b});
        drawing.Polyline({b, a});
        ASSERT_EQ(drawing.DrawnCount(), 0) << drawing.Picture();
    }
}

// The ends are 2^32 - 1 apart, which no signed 32-bit difference can hold. The first line must
// still pass through 0, 0 and 1, 1.
TEST(Line, KeepsItsCourseBetweenTheEndsOfThe32BitRange) {
    Drawing drawing(4, 4);
    drawing.Polyline({{INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MAX}});
    drawing.Polyline({{INT32_MAX, 3}, {INT32_MIN, 3}});
    EXPECT_EQ(drawing.Picture(), "BBBB\n"
                                 "..B.\n"
                                 ".B..\n"
                                 "B...\n");

    drawing.Clear();
    drawing.Pen(LINETYPE_SOLID, 2);
    // The coordinates of each end add up to 3, so the line is x + y = 3. With the shift for an
    // even width, the pixels with x + y from 1 to 3 are covered.
    drawing.Polyline({{INT32_MIN + 4, INT32_MAX}, {INT32_MAX, INT32_MIN + 4}});
    EXPECT_EQ(drawing.Picture(), "B...\n"
                                 "BB..\n"
                                 "BBB.\n"
                                 ".BBB\n");
}

TEST(Line, HasNineStylesThatDiffer) {
    std::set<std::string> pictures;
    for (LONG type = LINETYPE_DOT; type <= LINETYPE_ALTERNATE; ++type) {
        Drawing drawing(16, 1);
        drawing.Pen(type, 1);
        drawing.Polyline({{0, 0}, {15, 0}});
        // Each visible style starts with a drawn pixel. The invisible one counts as the ninth
        // picture, an empty one.
        EXPECT_EQ(drawing.IsDrawn(0, 0), type != LINETYPE_INVISIBLE);
        pictures.insert(drawing.Picture());
    }
    EXPECT_EQ(pictures.size(), 9);
}

// The dash is five pixels on and three off. Row 0 carries it across the joint of one polyline, and
// row 1 across two polylines, since moving to the current position inside a figure doesn't restart
// it. Row 2 begins elsewhere and restarts from the right. Row 3 has no figure, so the dash starts
// again at x = 3 and fills x = 3 to 7.
TEST(Line, StyleRunsOnWithinAFigure) {
    Drawing drawing(12, 4);
    drawing.Pen(LINETYPE_SHORTDASH, 1);
    drawing.Polyline({{0, 0}, {3, 0}, {11, 0}});
    GpiBeginFigure(drawing.Space());
    drawing.Polyline({{0, 1}, {3, 1}});
    drawing.Polyline({{3, 1}, {11, 1}});
    drawing.Polyline({{11, 2}, {0, 2}});
    GpiEndFigure(drawing.Space());
    drawing.Polyline({{0, 3}, {3, 3}});
    drawing.Polyline({{3, 3}, {11, 3}});
    EXPECT_EQ(drawing.Picture(), "BBBBBBBB...B\n"
                                 "BBBB...BBBBB\n"
                                 "BBBBB...BBBB\n"
                                 "BBBBB...BBBB\n");
}

// At width 2 the dots are two pixels long and repeat every eight, at x = 0, 8 and 16. The joint at
// x = 6 falls into a gap and must not start a new dot.
TEST(Line, DashesGrowWithTheWidth) {
    Drawing drawing(18, 4);
    drawing.Pen(LINETYPE_DOT, 2);
    drawing.Polyline({{1, 2}, {6, 2}, {17, 2}});
    EXPECT_EQ(drawing.Picture(), "..................\n"
                                 "BB......BB......BB\n"
                                 "BB......BB......BB\n"
                                 "..................\n");
}

// The pixel at x = 2 belongs to both lines and takes the colour of the second.
TEST(Line, GivesAJointTheLaterColour) {
    Drawing drawing(5, 1);
    drawing.Polyline({{0, 0}, {2, 0}});
    GpiSetColor(drawing.Space(), Drawing::kWhite);
    drawing.Line({4, 0});
    EXPECT_EQ(drawing.Picture(), "BBWWW\n");
}

TEST(Line, IsEquallyThickAtEverySlope) {
    Dice dice;
    for (int i = 0; i < 100; ++i) {
        Drawing drawing(32, 32);
        const int width = dice.Roll(2, 9);
        const POINTL a = dice.Point(0, 15);
        // At least one coordinate of b is 16 or more while a stays below that, so the ends always
        // differ and the squared length divided by below is never zero.
        const POINTL b = dice.Pick({POINTL{dice.Roll(16, 31), dice.Roll(0, 31)},
                                    POINTL{dice.Roll(0, 15), dice.Roll(16, 31)}});
        drawing.Pen(LINETYPE_SOLID, width);
        drawing.Polyline({a, b});
        const auto distance = [&](double x, double y) {
            const double dx = b.x - a.x;
            const double dy = b.y - a.y;
            // Gives the place of the nearest point along the line, 0 at a and 1 at b. Clamping it
            // makes the ends round.
            const double t = ((x - a.x) * dx + (y - a.y) * dy) / (dx * dx + dy * dy);
            return std::hypot(a.x + std::clamp(t, 0., 1.) * dx - x,
                              a.y + std::clamp(t, 0., 1.) * dy - y);
        };
        // This distance is exact, so only rounding noise is allowed for.
        ExpectTraceOfRoundPen(drawing, width, distance, 1e-9);
    }
}

// The shapes stand apart even at width 5, so a pixel missing under XOR can only come from a stroke
// that meets itself. The cases include a closed triangle, a box without breadth, two half circles
// joined into one and a very narrow ellipse.
TEST(Outline, HasNoHolesAtItsJointsUnderXor) {
    const auto draw = [](const Drawing& drawing, int width) {
        drawing.Pen(LINETYPE_SOLID, width);
        drawing.Polyline({{4, 4}, {24, 4}, {14, 22}, {4, 4}});
        drawing.Box(DRO_OUTLINE, {32, 4}, {44, 22});
        drawing.Box(DRO_OUTLINE, {52, 4}, {52, 22});
        drawing.LoneArc({14, 40}, {9, 9}, 0, 1800);
        // Continues from the end of the first half and closes the circle at its start.
        drawing.Arc({14, 40}, {9, 9}, 1800, 1800);
        drawing.Ellipse(DRO_OUTLINE, {40, 40}, {1, 9});
    };
    for (const int width : {1, 2, 5}) {
        const Drawing painted(60, 56);
        const Drawing flipped(60, 56);
        flipped.Xor();
        draw(painted, width);
        draw(flipped, width);
        EXPECT_EQ(flipped.Picture(), painted.Picture()) << width;
    }
}

// With width 2 the edge at x = 1 covers columns 0 and 1, and the edge at x = 6 covers 5 and 6. The
// corners are given in reverse, which must not matter.
TEST(BoxOutline, HasSquareCornersWhenWide) {
    Drawing drawing(8, 7);
    drawing.Pen(LINETYPE_SOLID, 2);
    drawing.Box(DRO_OUTLINE, {6, 5}, {1, 1});
    EXPECT_EQ(drawing.Picture(), "........\n"
                                 "BBBBBBB.\n"
                                 "BBBBBBB.\n"
                                 "BB...BB.\n"
                                 "BB...BB.\n"
                                 "BBBBBBB.\n"
                                 "BBBBBBB.\n");
}

// The outline is 2 * (6 + 2) = 16 pixels long, two full periods of five on and three off. It runs
// from 0, 0 to the right and then round, so the second dash starts at the corner 6, 2.
TEST(BoxOutline, CarriesItsDashesRoundTheCorners) {
    Drawing drawing(7, 3);
    drawing.Pen(LINETYPE_SHORTDASH, 1);
    drawing.Box(DRO_OUTLINE, {0, 0}, {6, 2});
    EXPECT_EQ(drawing.Picture(), "..BBBBB\n"
                                 ".......\n"
                                 "BBBBB..\n");
}

TEST(FullArc, DrawsEllipsesOfItsRadii) {
    Drawing drawing(21, 7);
    drawing.Ellipse(DRO_OUTLINE, {3, 3}, {3, 3});
    drawing.Ellipse(DRO_FILL, {13, 4}, {5, 2});
    // A radius of 0 flattens the ellipse to a line from x = 11 to 15, and two of them leave a
    // single pixel.
    drawing.Ellipse(DRO_OUTLINE, {13, 0}, {2, 0});
    drawing.Ellipse(DRO_FILL, {20, 0}, {0, 0});
    EXPECT_EQ(drawing.Picture(), "..BBB.....BBBBBBB....\n"
                                 ".B...B...BBBBBBBBB...\n"
                                 "B.....B.BBBBBBBBBBB..\n"
                                 "B.....B..BBBBBBBBB...\n"
                                 "B.....B...BBBBBBB....\n"
                                 ".B...B...............\n"
                                 "..BBB......BBBBB....B\n");
}

TEST(FullArc, CirclesAreThinRoundAndSymmetric) {
    for (int r = 1; r <= 50; ++r) {
        Drawing drawing(2 * r + 1, 2 * r + 1);
        drawing.Ellipse(DRO_OUTLINE, {r, r}, {r, r});
        ASSERT_TRUE(drawing.IsDrawn(0, r));
        for (int i = 0; i < drawing.Width() * drawing.Height(); ++i) {
            const int x = i % drawing.Width();
            const int y = i / drawing.Width();
            // Mirroring across the diagonal and the vertical axis together implies all eight
            // symmetries. Exactly two neighbours for each pixel mean a closed chain, one pixel
            // thin, without gaps or clumps.
            ASSERT_TRUE(!drawing.IsDrawn(x, y) ||
                        (drawing.IsDrawn(y, x) && drawing.IsDrawn(2 * r - x, y) &&
                         NeighbourCount(drawing, x, y) == 2 &&
                         std::abs(std::hypot(x - r, y - r) - r) < 0.6))
                << drawing.Picture();
        }
    }
}

// Alternate pixels must make up exactly half of the solid outline, and no dot may touch another.
// This also covers the place where the outline closes, so its length has to be even.
TEST(FullArc, DashesKeepTheirRhythmAllRound) {
    for (int r = 3; r <= 40; ++r) {
        const Drawing solid(81, 81);
        const Drawing dotted(81, 81);
        dotted.Pen(LINETYPE_ALTERNATE, 1);
        solid.Ellipse(DRO_OUTLINE, {40, 40}, {r, r / 2 + 2});
        dotted.Ellipse(DRO_OUTLINE, {40, 40}, {r, r / 2 + 2});
        ASSERT_EQ(2 * dotted.DrawnCount(), solid.DrawnCount()) << dotted.Picture();
        for (int i = 0; i < 81 * 81; ++i)
            ASSERT_TRUE(!dotted.IsDrawn(i % 81, i / 81) || !NeighbourCount(dotted, i % 81, i / 81));
    }
}

// The right edge of the disc is at 1 - radius + radius = 1, and the left edge of the circle is at
// x = 4. The far side of each lies outside the 32-bit range, and across two rows the curve is too
// flat to show.
TEST(FullArc, ShowsTheEdgeOfAHugeCircle) {
    constexpr int kRadius = 2'000'000'000;
    Drawing drawing(6, 2);
    drawing.Ellipse(DRO_FILL, {1 - kRadius, 0}, {kRadius, kRadius});
    drawing.Ellipse(DRO_OUTLINE, {4 + kRadius, 0}, {kRadius, kRadius});
    EXPECT_EQ(drawing.Picture(), "BB..B.\n"
                                 "BB..B.\n");
}

// With width 2 the edges at x = 2 and x = 7 cover columns 1, 2, 6 and 7, and the one at y = 3
// covers rows 2 and 3.
TEST(FullArc, ShowsTheEdgesOfAHugeWideCircle) {
    constexpr int kRadius = 2'000'000'000;
    Drawing drawing(9, 5);
    drawing.Pen(LINETYPE_SOLID, 2);
    drawing.Ellipse(DRO_OUTLINE, {2 - kRadius, 0}, {kRadius, kRadius});
    drawing.Ellipse(DRO_OUTLINE, {7 + kRadius, 0}, {kRadius, kRadius});
    drawing.Ellipse(DRO_OUTLINE, {0, 3 + kRadius}, {kRadius, kRadius});
    EXPECT_EQ(drawing.Picture(), ".BB...BB.\n"
                                 "BBBBBBBBB\n"
                                 "BBBBBBBBB\n"
                                 ".BB...BB.\n"
                                 ".BB...BB.\n");
}

// The arc starts at 6, 0, so the lead-in line from the centre fills the bottom row from x = 3.
TEST(PartialArc, LeadsInWithALineAndEndsOnTheArc) {
    Drawing drawing(7, 4);
    drawing.Move({3, 0});
    drawing.Arc({3, 0}, {3, 3}, 0, 900);
    EXPECT_EQ(drawing.Picture(), "...BB..\n"
                                 ".....B.\n"
                                 "......B\n"
                                 "...BBBB\n");
    EXPECT_EQ(drawing.Position().x, 3);
    EXPECT_EQ(drawing.Position().y, 3);

    // The sweep is more than a full turn: 90 + 450 = 540 degrees, which ends at 180 degrees, the
    // point 0, 0.
    drawing.Arc({3, 0}, {3, 3}, 900, 4500);
    EXPECT_EQ(drawing.Position().x, 0);
    EXPECT_EQ(drawing.Position().y, 0);
}

// Callers often compute the ends of an arc themselves and round them to pixels. Lines between
// those points and the arc's own ends must add no pixel beside the full outline.
TEST(PartialArc, PiecesBetweenRoundedEndsMakeUpTheFullArc) {
    Dice dice;
    for (int i = 0; i < 300; ++i) {
        const POINTL radii = dice.Point(1, 30);
        const auto pointAt = [&](int angle) {
            const double radians = angle * std::numbers::pi / 1800;
            return POINTL{30 + static_cast<LONG>(std::lround(radii.x * std::cos(radians))),
                          30 + static_cast<LONG>(std::lround(radii.y * std::sin(radians)))};
        };
        const Drawing full(61, 61);
        const Drawing pieces(61, 61);
        full.Ellipse(DRO_OUTLINE, {30, 30}, radii);
        // The pieces begin at a random, often negative angle and cover at least one turn. The last
        // one may run past the end, which only repaints pixels of the outline.
        for (int angle = dice.Roll(-3600, 0), end = angle + 3600; angle < end;) {
            const int sweep = dice.Roll(1, 1500);
            pieces.Move(pointAt(angle));
            pieces.Arc({30, 30}, radii, angle, sweep);
            // Advances the loop as well, so the line goes to the end of this piece, where the next
            // one starts.
            pieces.Line(pointAt(angle += sweep));
        }
        ASSERT_EQ(pieces.Picture(), full.Picture());
    }
}

// Under XOR a pixel that is drawn twice is missing. Many of the pens are too wide for their bends.
TEST(PartialArc, IsTheTraceOfARoundPenHoweverItIsClipped) {
    Dice dice;
    for (int i = 0; i < 150; ++i) {
        const int width = dice.Roll(2, 16);
        // Includes negative radii and very small ones, down to 0, where the pen is wider than the
        // bend.
        const POINTL radii = dice.Pick({dice.Point(-16, 16), dice.Point(0, 4)});
        const int start = dice.Pick({dice.Roll(0, 3600), 450 * dice.Roll(0, 7)});
        const int sweep = dice.Pick({dice.Roll(1, 3600), 900 * dice.Roll(1, 4)});
        Drawing drawing(36, 36);
        drawing.Xor();
        drawing.Pen(LINETYPE_SOLID, width);
        drawing.LoneArc({18, 18}, radii, start, sweep);
        ExpectTraceOfRoundPen(drawing, width, DistanceFromArc({18, 18}, radii, start, sweep));
        for (int y = 0; y < drawing.Height(); ++y) {
            // Splits the row into 0 to cut and cut + 1 to 35. The cut stops at 34, so the right
            // part keeps at least one pixel.
            const int cut = dice.Roll(0, 34);
            drawing.Clip({{0, y, cut, y}});
            drawing.LoneArc({18, 18}, radii, start, sweep);
            drawing.Clip({{cut + 1, y, 35, y}});
            drawing.LoneArc({18, 18}, radii, start, sweep);
        }
        // The clipped strokes hit each pixel of the full stroke exactly once more and erase it. A
        // pixel that changed with the clip would remain.
        ASSERT_EQ(drawing.DrawnCount(), 0) << drawing.Picture();
    }
}

// Three pieces of 120 degrees start at 45, 165 and 285 degrees. Their joints must neither bulge
// nor thin out, so the whole is compared with one full turn.
TEST(PartialArc, WidePiecesMakeAnEvenRing) {
    for (int width = 2; width <= 7; ++width) {
        Drawing drawing(50, 30);
        drawing.Pen(LINETYPE_SOLID, width);
        for (int angle = 450; angle < 4050; angle += 1200)
            drawing.LoneArc({25, 15}, {20, 7}, angle, 1200);
        ExpectTraceOfRoundPen(drawing, width, DistanceFromArc({25, 15}, {20, 7}, 0, 3600));
    }
}

} // namespace
