/*
 * Draws geometric shapes as outlines, two-toned frames and fills, and checks the pixels against
 * text pictures, against each other or as seen from four sides. ClosedShape turns shapes of
 * different types into closures, so that one loop can run over a list of them; AllShapes extends
 * the ClosedShapes list with more, such as tabs with an open side. These lists are laid out for a
 * canvas of 81 by 81 pixels with its middle at (40, 40), which is also where SeenFrom and Tones
 * look.
 */
#include <climits>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "host/graphics/graphics.h"
#include "host/graphics/point_buffer.h"
#include "tests/host/graphics/pixels.h"
#include "tests/support/failing_allocator.h"
#include "tests/support/printers.h"

namespace {

// The default pen traces in black and frames with white as the lit tone and black as the shaded
// one.
const mPen kPen;
const mBrush kRed(Canvas::kRed);

// Erases the type of a shape. Each closure holds its own copy of the shape object, but name is a
// bare pointer and needs a string that lives on, such as a literal.
struct ClosedShape {
    template <class Shape>
    ClosedShape(const char* name, const Shape& shape)
        : name(name), trace([=] { mGpiTrace(shape, kPen); }),
          frame([=] { mGpiFrame(shape, kPen); }), paint([=] { mGpiPaint(shape, kRed); }) {}

    const char* name;
    std::function<void()> trace;
    std::function<void()> frame;
    std::function<void()> paint;
};

// Each lies round (40, 40), and turns one edge to each of the four directions as seen from there.
std::vector<ClosedShape> ClosedShapes() {
    const mRect box(15, 20, 65, 60);
    const mRect wide(8, 30, 72, 50);
    const mRect tall(30, 8, 50, 72);
    const mPoint corners[] = {{15, 22}, {62, 18}, {66, 58}, {20, 63}};
    return {
        {"rect", box},
        {"polygon", mPolygon(corners, 4)},
        {"bar", mBar({15, 36}, {65, 44}, 15)},
        {"reversed bar", mBar({65, 44}, {15, 36}, 15)},
        {"rhomb", mRhomb({15, 20}, {65, 60}, 25)},
        {"ellipse", mEllipse(box)},
        {"wedge", mWedge({15, 15}, 55, 0, 900)},
        {"wedge at the lower left", mWedge({65, 65}, 55, 1800, 2700)},
        {"oblong", mOblong(box, 10)},
        {"border", mBorder(box, 4)},
        {"cowl", mCowl(box, box.Deflated(mPoint(4, 8)))},
        {"fence", mFence(box, mLine(20, 60, 30, 60))},
        {"cap facing right", mCap(tall, mRIGHT, 1)},
        {"cap facing up", mCap(wide, mUP, 1)},
        {"cap facing left", mCap(tall, mLEFT, 1)},
        {"cap facing down", mCap(wide, mDOWN, 1)},
    };
}

std::vector<ClosedShape> AllShapes() {
    std::vector<ClosedShape> shapes = ClosedShapes();
    const mPoint legs[] = {{70, 10}, {10, 40}, {70, 70}};
    shapes.emplace_back("triangle", mTriangle({15, 30}, {70, 50}, 20));
    shapes.emplace_back("diamond", mDiamond({10, 10, 69, 69}));
    shapes.emplace_back("fan", mFan({5, 5}, 50, 68, 50, 850));
    shapes.emplace_back("ring", mFan({40, 40}, 30, 33, 0, 3600));
    shapes.emplace_back("fan across 0 degrees", mFan({5, 40}, 25, 40, 3000, 600));
    shapes.emplace_back("fillet", mFillet(legs));
    shapes.emplace_back("round", mRound({60, 20}, {20, 20}, {20, 60}));
    for (const int side : {mRIGHT, mUP, mLEFT, mDOWN}) {
        // The band is written facing up and turned from there by quarter turns: none for mUP,
        // which gives (10, 32, 70, 48), and one clockwise for mRIGHT, which gives (32, 10, 48,
        // 70).
        const mRect band = mRect(-30, -8, 30, 8).Rotated(side - mUP) + mPoint(40, 40);
        shapes.emplace_back("base", mBase(band, side, 1));
        shapes.emplace_back("tab", mTab({22, 22, 58, 58}, 9, side));
    }
    return shapes;
}

// The colour met first on the way from the canvas's edge to its middle.
std::uint32_t SeenFrom(const Canvas& canvas, int side) {
    for (int distance = 40; distance >= 0; --distance) {
        // Rotating (distance, 0) by side quarter turns puts the point to the right of the middle,
        // above, to the left or below. Distance 40 from (40, 40) is the outermost pixel of an 81
        // pixel canvas.
        const mPoint p = mPoint(40, 40) + mRotatePoint(distance, 0, side);
        if (canvas.IsDrawn(p.x, p.y))
            return canvas.At(p.x, p.y);
    }
    return Canvas::kBackground;
}

// Gives four letters in the order right, above, left, below. A dot stands for nothing met and also
// for a colour other than white or black.
std::string Tones(const Canvas& canvas) {
    std::string tones;
    for (const int side : {mRIGHT, mUP, mLEFT, mDOWN})
        tones += SeenFrom(canvas, side) == Canvas::kWhite   ? 'W'
                 : SeenFrom(canvas, side) == Canvas::kBlack ? 'B'
                                                            : '.';
    return tones;
}

TEST(Frame, LightsEveryShapeFromTheUpperLeft) {
    Canvas canvas(81, 81);
    for (const ClosedShape& shape : ClosedShapes()) {
        canvas.PictureOf(shape.frame);
        EXPECT_EQ(Tones(canvas), "BWWB") << shape.name;
    }
    EXPECT_EQ(mWinQueryLastError(), 0);
}

TEST(Frame, LightsTabsTrianglesAndFansByTheWayTheirEdgesFace) {
    // Several shapes lie a little off (40, 40), so that a look from one side meets an edge and not
    // a corner. The diamond's middle is (42, 44): the look from the left along y = 40 meets its
    // dark lower left edge, hence BWBB. A tab has no line opposite to the side it faces, which
    // gives the dot.
    const struct {
        ClosedShape shape;
        const char* tones; // from the right, above, the left and below
    } cases[] = {
        {{"tab facing right", mTab({22, 22, 58, 58}, 9, mRIGHT)}, "BW.B"},
        {{"tab facing up", mTab({22, 22, 58, 58}, 9, mUP)}, "BWW."},
        {{"tab facing left", mTab({22, 22, 58, 58}, 9, mLEFT)}, ".WWB"},
        {{"tab facing down", mTab({22, 22, 58, 58}, 9, mDOWN)}, "B.WB"},
        {{"triangle pointing right", mTriangle({20, 42}, {75, 42}, 20)}, "BWWB"},
        {{"triangle pointing left", mTriangle({60, 38}, {5, 38}, 20)}, "BWWB"},
        {{"diamond", mDiamond({12, 14, 72, 74})}, "BWBB"},
        {{"fan, hollow toward the lower left", mFan({10, 10}, 25, 60, 0, 900)}, "BWWB"},
    };
    Canvas canvas(81, 81);
    for (const auto& [shape, tones] : cases) {
        const std::string picture = canvas.PictureOf(shape.frame);
        EXPECT_EQ(Tones(canvas), tones) << shape.name << '\n' << picture;
    }
}

TEST(Frame, GrowsRectanglesInwardAndSinksTheInsideOfRings) {
    Canvas canvas(8, 6);
    // The pen asks for dots, yet the frame comes out solid. Its two pixels of width lie inside the
    // rectangle, and the light and dark edges meet along a diagonal at the corners.
    EXPECT_EQ(
        canvas.PictureOf([] { mGpiFrame(mRect(0, 0, 7, 5), mPen(0, mRGBWHITE, mLINEDOT, 2)); }),
        "WWWWWWWB\n"
        "WWWWWWBB\n"
        "WW....BB\n"
        "WW....BB\n"
        "WBBBBBBB\n"
        "BBBBBBBB\n");
    // The red fill lies under the frame, and as no R is left the outlines hide it. The inner
    // outline has its tones exchanged, dark above and on the left, so the inside looks sunken.
    EXPECT_EQ(canvas.PictureOf([] {
        const mBorder border({0, 0, 7, 5}, 1);
        mGpiPaint(border, kRed);
        mGpiFrame(border, kPen);
    }),
              "WWWWWWWB\n"
              "WBBBBBWB\n"
              "WB....WB\n"
              "WB....WB\n"
              "WWWWWWWB\n"
              "BBBBBBBB\n");
    // The inner rectangle's own edges belong to the cowl, so of (1, 2, 5, 5) just columns 2 to 4
    // of rows 3 and 4 stay open.
    EXPECT_EQ(canvas.PictureOf([] {
        mGpiPaint(mCowl({0, 0, 7, 5}, {1, 2, 5, 5}), kRed);
    }),
              "RRRRRRRR\n"
              "RR...RRR\n"
              "RR...RRR\n"
              "RRRRRRRR\n"
              "RRRRRRRR\n"
              "RRRRRRRR\n");
}

TEST(Frame, ShiftsASegmentsSecondToneTowardTheLight) {
    Canvas canvas(7, 4);
    const mPoint chain[] = {{5, 3}, {5, 1}, {1, 1}};
    // Each segment is drawn in black with a white copy one pixel to the left or above. The white
    // of the level segment, drawn second, covers the black of the upright one at (5, 2).
    EXPECT_EQ(canvas.PictureOf([&] { mGpiFrame(mPolyline(chain, 3), kPen); }), "....WB.\n"
                                                                               ".WWWWW.\n"
                                                                               ".BBBBB.\n"
                                                                               ".......\n");
}

TEST(Frame, ChangesAnArcsToneAt45And225Degrees) {
    const mArc whole({40, 40}, 30, 0, 0);
    Canvas canvas(81, 81);
    const auto toneAt = [&](int angle, int radius) {
        const mPoint p = whole.org + mPolarVector(radius, angle);
        return canvas.At(p.x, p.y);
    };
    for (const int start : {0, 450, 900, 3000, -900, -9000, 40000}) {
        canvas.PictureOf([&] { mGpiRidgeFrame(mArc(whole.org, 30, start, start + 3600), kPen); });
        EXPECT_EQ(Tones(canvas), "BWWB") << start;
        // The ridge's inner arc, one pixel inside the outer, has the opposite tones: dark at the
        // top.
        EXPECT_EQ(toneAt(900, 29), Canvas::kBlack) << start;
        EXPECT_EQ(toneAt(2700, 29), Canvas::kWhite) << start;
        ForEachPixel(canvas, [&](int x, int y) {
            // The limit 890 lies between 29 * 29 = 841 and 30 * 30 = 900 and keeps the inner arc's
            // pixels out. Those within 2 of the diagonal y = x are skipped below, as the tone
            // changes there.
            const bool outer = (x - 40) * (x - 40) + (y - 40) * (y - 40) > 890;
            if (outer && canvas.IsDrawn(x, y) && std::abs(y - x) > 2) {
                EXPECT_EQ(canvas.At(x, y), y > x ? Canvas::kWhite : Canvas::kBlack) << start;
            }
        });
    }
    // Equal angles span nothing rather than a full turn.
    canvas.PictureOf([&] { mGpiFrame(whole, kPen); });
    EXPECT_EQ(canvas.DrawnCount(), 0);
}

TEST(Arc, RunsCounterClockwiseHoweverItsAnglesAreWritten) {
    Canvas canvas(41, 41);
    const auto traced = [&](int a1, int a2) {
        return canvas.PictureOf([&] { mGpiTrace(mArc({20, 20}, 18, a1, a2), kPen); });
    };
    // From 270 to 90 degrees counter-clockwise passes through 0, which is the right half: x from
    // 20 to 38.
    const std::string rightHalf = traced(2700, 900);
    EXPECT_EQ(InkBounds(canvas), mRect(20, 2, 38, 38));
    // Whole turns of 3600 make no difference, even different numbers of them: 722700 is 2700 plus
    // 200 turns and 724500 is 900 plus 201.
    for (const auto& [a1, a2] :
         {std::pair{-900, 900}, {-8100, -6300}, {6300, -2700}, {722700, 724500}})
        EXPECT_EQ(traced(a1, a2), rightHalf) << a1 << " to " << a2;
    // The difference of these angles does not fit in an int, and the arc still has to come out as
    // one full circle.
    EXPECT_EQ(traced(INT_MIN, INT_MAX), traced(0, 3600));
    EXPECT_EQ(mWinQueryLastError(), 0);
}

TEST(Paint, HoldsItsOutlineAndLeavesNoPinhole) {
    Canvas canvas(81, 81);
    for (const ClosedShape& shape : AllShapes()) {
        const std::string painted = canvas.PictureOf(shape.paint);
        EXPECT_EQ(Pinholes(canvas), 0) << shape.name << '\n' << painted;
        const int area = canvas.DrawnCount();
        // An empty picture has no pinholes either, so the area shows that something was painted.
        EXPECT_GT(area, 100) << shape.name;
        // Traced onto the painted shape without clearing, so an outline pixel outside the fill
        // raises the count.
        shape.trace();
        // A border's inner outline lies beside its fill, and a fan's edges round for themselves.
        const std::string_view name = shape.name;
        if (name != "border" && !name.starts_with("fan")) {
            EXPECT_EQ(canvas.DrawnCount(), area) << shape.name << '\n' << canvas.Picture();
        }
    }
    EXPECT_EQ(mWinQueryLastError(), 0);
}

TEST(Paint, FillsAFilletWhoseArcPassesZeroDegrees) {
    Canvas canvas(6, 6);
    // The arc turns round (0, 5) from 270 degrees at (0, 0) to 0 degrees at (5, 5), so its end is
    // a smaller number than its start. In row 1 it passes x = 3, where the red begins.
    EXPECT_EQ(canvas.PictureOf([] {
        mGpiPaint(mFillet({0, 0}, {5, 0}, {5, 5}), kRed);
    }),
              ".....R\n"
              ".....R\n"
              ".....R\n"
              "....RR\n"
              "...RRR\n"
              "RRRRRR\n");
}

TEST(Drawing, FollowsTheWindowOriginAndStaysInTheClipArea) {
    const mPoint origin(13, 7);
    const mRect clip(10, 25, 50, 70);
    Canvas canvas(100, 100);
    for (const ClosedShape& shape : AllShapes()) {
        for (const auto& draw : {shape.trace, shape.frame, shape.paint}) {
            canvas.PictureOf(draw);
            std::vector<std::uint32_t> expected;
            ForEachPixel(canvas, [&](int x, int y) {
                // Canvas pixel (x, y) shows the window point (x, y) - origin, and the clip area is
                // in window coordinates too: its corner (10, 25) appears at (23, 32).
                const mPoint p = mPoint(x, y) - origin;
                expected.push_back(mRelate(p, clip) == mINSIDE ? canvas.At(p.x, p.y)
                                                               : Canvas::kBackground);
            });
            // The plain drawing of the next round relies on the origin and clip area lasting no
            // longer than this call.
            canvas.PictureOf([&] {
                mPsSetWindowArea(origin, {81, 81});
                mPsSetClipArea(clip);
                draw();
            });
            std::vector<std::uint32_t> actual;
            ForEachPixel(canvas, [&](int x, int y) { actual.push_back(canvas.At(x, y)); });
            EXPECT_TRUE(actual == expected) << shape.name;
        }
    }
    EXPECT_EQ(mWinQueryLastError(), 0);
}

TEST(Bands, LeaveOutTheirStraightLinesWhenOpen) {
    const mRect bounds(0, 0, 12, 4);
    Canvas canvas(13, 5);
    EXPECT_EQ(canvas.PictureOf([&] { mGpiFrame(mBase(bounds, mUP, 1), kPen); }), "....WWWWW....\n"
                                                                                 "....W...B....\n"
                                                                                 "....W...B....\n"
                                                                                 "...W.....W...\n"
                                                                                 "BBBBBBBBBBBBB\n");
    EXPECT_EQ(canvas.PictureOf([&] { mGpiFrame(mBase(bounds, mUP, 0), kPen); }), "....W...B....\n"
                                                                                 "....W...B....\n"
                                                                                 "....W...B....\n"
                                                                                 "...W.....W...\n"
                                                                                 "WWW.......WWW\n");
    EXPECT_EQ(canvas.PictureOf([&] { mGpiFrame(mCap(bounds, mUP, 0), kPen); }), "..WWWWWWWWW..\n"
                                                                                ".W.........W.\n"
                                                                                "W...........B\n"
                                                                                "W...........B\n"
                                                                                "W...........B\n");
    // An open trace still has the line at the top and leaves out the bottom one alone, unlike the
    // open frame of the same base, which has neither.
    EXPECT_EQ(canvas.PictureOf([&] { mGpiTrace(mBase(bounds, mUP, 0), kPen); }), "....BBBBB....\n"
                                                                                 "....B...B....\n"
                                                                                 "....B...B....\n"
                                                                                 "...B.....B...\n"
                                                                                 "BBB.......BBB\n");
}

TEST(Sides, AreQuarterTurnsOfEachOther) {
    const mPoint center(30, 30);
    const auto turned = [&](const mRect& r, int side) { return r.Rotated(side - mUP) + center; };
    // Off centre in both directions, so a mirrored result would not pass for a turned one.
    const mRect band(-20, 3, 25, 12);
    const mRect body(-12, -15, 18, 20);
    const std::function<ClosedShape(int)> makers[] = {
        [&](int side) { return ClosedShape("base", mBase(turned(band, side), side, 1)); },
        [&](int side) { return ClosedShape("cap", mCap(turned(band, side), side, 0)); },
        [&](int side) { return ClosedShape("tab", mTab(turned(body, side), 7, side)); },
        [&](int side) {
            const mLine gate = mLine(-5, 20, 6, 20).Rotated(side - mUP) + center;
            return ClosedShape("fence", mFence(turned(body, side), gate));
        },
    };
    Canvas canvas(61, 61);
    const auto pixelsOf = [&](const std::function<void()>& draw, int side) {
        canvas.PictureOf(draw);
        std::vector<bool> drawn;
        ForEachPixel(canvas, [&](int x, int y) {
            // Reads the pixels in the order of the upward shape by looking up the place where each
            // would be after the turn, so the two lists can be compared directly.
            const mPoint p = center + mRotatePoint(mPoint(x, y) - center, side - mUP);
            drawn.push_back(canvas.IsDrawn(p.x, p.y));
        });
        return drawn;
    };
    for (const auto& make : makers) {
        for (const int side : {mRIGHT, mLEFT, mDOWN}) {
            // Compares which pixels are drawn and not their colours, since the light stays at the
            // upper left while the shape turns.
            for (const auto draw : {&ClosedShape::trace, &ClosedShape::frame, &ClosedShape::paint})
                EXPECT_TRUE(pixelsOf(make(side).*draw, side) == pixelsOf(make(mUP).*draw, mUP))
                    << make(side).name << " facing " << side;
        }
    }
}

TEST(Sides, ThatAreNoDirectionDrawNothing) {
    Canvas canvas(81, 81);
    const mRect box(10, 10, 70, 40);
    // The values just outside the range from mRIGHT to mDOWN.
    for (const int side : {-1, 4}) {
        for (const ClosedShape& shape :
             {ClosedShape("base", mBase(box, side, 1)), ClosedShape("cap", mCap(box, side, 1)),
              ClosedShape("tab", mTab(box, 5, side))}) {
            shape.trace();
            shape.frame();
            shape.paint();
            EXPECT_EQ(canvas.DrawnCount(), 0) << shape.name;
        }
    }
}

TEST(Fence, IsEtchedAndOpenAtTheGate) {
    // The gate from 3 to 6 keeps its end pixels and opens columns 4 and 5 of the top edge.
    const mFence fence({0, 0, 9, 5}, {3, 5, 6, 5});
    Canvas canvas(10, 6);
    EXPECT_EQ(canvas.PictureOf([&] { mGpiFrame(fence, kPen); }), "WWWW..WWWB\n"
                                                                 "WBBB..BBWB\n"
                                                                 "WB......WB\n"
                                                                 "WB......WB\n"
                                                                 "WWWWWWWWWB\n"
                                                                 "BBBBBBBBBB\n");
    // A white pen exchanges light and shade; some corner pixels differ too, so this is not a plain
    // negative.
    EXPECT_EQ(canvas.PictureOf([&] { mGpiFrame(fence, mPen(mRGBWHITE)); }), "BBBB..BBBB\n"
                                                                            "BWWW..WWWW\n"
                                                                            "BW......BW\n"
                                                                            "BW......BW\n"
                                                                            "BWBBBBBBBW\n"
                                                                            "BWWWWWWWWW\n");
}

TEST(Fan, HasEdgesUnlessItIsARing) {
    Canvas canvas(41, 41);
    for (const int end : {3500, 3600}) {
        canvas.PictureOf([&] { mGpiTrace(mFan({20, 20}, 10, 18, 0, end), kPen); });
        // (34, 20) is 14 from the centre, between the arcs at 10 and 18, and lies on the straight
        // edge at 0 degrees that a ring lacks.
        EXPECT_EQ(canvas.IsDrawn(34, 20), end == 3500);
    }
}

TEST(Bezier, PassesThroughItsOwnPoints) {
    const mPoint controls[] = {{2, 2}, {20, 70}, {60, 2}, {78, 70}};
    const mBezier curve(controls);
    Canvas canvas(81, 81);
    canvas.PictureOf([&] { mGpiTrace(curve, kPen); });
    EXPECT_EQ(InkBounds(canvas), curve.Bounds());
    for (int i = 0; i <= curve.SegmentCount(); ++i) {
        const mPoint p = curve.PointAtFraction(i, curve.SegmentCount());
        EXPECT_TRUE(canvas.IsDrawn(p.x, p.y)) << i;
    }
}

TEST(Paint, DrawsNothingWithoutMemoryAndRecovers) {
    std::vector<mPoint> points;
    // Steps of 90 tenths are 9 degrees, which makes 40 points.
    for (int angle = 0; angle < mFULLTURN; angle += 90)
        points.push_back(mPoint(40, 40) + mPolarVector(30, angle));
    const mPolygon polygon(points.data(), static_cast<int>(points.size()));
    Canvas canvas(81, 81);
    for (const ClosedShape& shape :
         {ClosedShape("polygon", polygon), ClosedShape("bar", mBar({9, 9}, {60, 60}, 5))}) {
        FailEachAllocation([&](AllocationFailure& failure) {
            canvas.Clear();
            const bool failed = failure.During(shape.paint);
            // Both shapes contain (40, 40), so that pixel tells whether the fill came out. It must
            // be missing when an allocation failed and present when none did.
            EXPECT_EQ(canvas.IsDrawn(40, 40), !failed) << shape.name;
        });
    }
    EXPECT_EQ(mGpiPointBufferCapacity(), polygon.npts);
}

} // namespace
