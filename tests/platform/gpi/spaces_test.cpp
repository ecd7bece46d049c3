/*
 * Checks what belongs to a presentation space rather than to one shape: clipping, region
 * ownership, viewports, colours and the errors for bad calls. The clip tests draw the same random
 * thing twice, once free and once clipped, and compare pixel by pixel. That works only because
 * both drawings consume the same sequence of dice rolls.
 */
#include <functional>
#include <set>

#include "platform/gpi/viewport.h"
#include "tests/platform/gpi/drawing.h"

namespace {

constexpr int kSide = 32;

// Sizes may be any 32-bit number, so they are reduced before they become FIXED. The mask turns -1
// into 32767 and INT32_MIN into 0, and 32767 * 65536 still fits 32 bits. The remainder keeps its
// sign and stays within 32766 either way.
void SetRandomAttributes(const Drawing& drawing, Dice& dice, const std::function<int()>& size) {
    const HPS hps = drawing.Space();
    drawing.Pen(dice.Roll(LINETYPE_DOT, LINETYPE_ALTERNATE), dice.Pick({1, size() & INT16_MAX}));
    GpiSetColor(hps, dice.Roll(INT32_MIN, INT32_MAX));
    GpiSetMix(hps, dice.Pick({FM_OVERPAINT, FM_XOR}));
    GpiSetPattern(hps, dice.Pick({PATSYM_SOLID, PATSYM_DIAG2}));
    drawing.Font("Tms Rmn", dice.Pick({0, 0, 16}));
    const SIZEF box{size() % INT16_MAX * FIXED_ONE, size() % INT16_MAX * FIXED_ONE};
    const GRADIENTL angle{size(), size()};
    GpiSetCharBox(hps, &box);
    GpiSetCharAngle(hps, &angle);
    GpiSetCharExtra(hps, size());
    GpiSetCharDirection(hps, dice.Roll(CHDIRN_DEFAULT, CHDIRN_BOTTOMTOP));
}

/// Draws any one thing, with coordinates and sizes from `number`.
void DrawAtRandom(const Drawing& drawing, Dice& dice, const std::function<int()>& number) {
    SetRandomAttributes(drawing, dice, number);
    std::vector<POINTL> p(4);
    for (POINTL& point : p)
        point = {number(), number()};
    const int start = dice.Roll(-4000, 4000);
    // Never negative, since a partial arc refuses a negative sweep. Values above 3600 go past a
    // full turn.
    const int sweep = dice.Roll(0, 4000);
    const LONG control = dice.Pick({DRO_FILL, DRO_OUTLINE});
    // Holds the same picture at each call, so a blit differs between two canvases only by their
    // clipping.
    const Drawing source(kSide, kSide);
    source.Ellipse(DRO_FILL, {16, 16}, {12, 9});
    const std::function<void()> shapes[] = {
        [&] { drawing.Polyline(p); },
        [&] { drawing.Polygon(p); },
        [&] { drawing.Box(control, p[0], p[1]); },
        [&] { drawing.Ellipse(control, p[0], p[1]); },
        [&] { drawing.Arc(p[0], p[1], start, sweep); },
        [&] { drawing.Pie(p[0], p[1], start, sweep); },
        [&] { drawing.Text(p[0], "Wag \x80"); },
        [&] { GpiBitBlt(drawing.Space(), source.Space(), 4, p.data(), ROP_SRCCOPY, BBO_IGNORE); },
    };
    // The entries are only callables up to here, and just one of them runs.
    shapes[dice.Roll(0, std::size(shapes) - 1)]();
}

// `full` takes the drawing without a clip, `clipped` takes it with one, and `shown` marks the clip
// area with filled boxes. Each pixel of `clipped` must match `full` where `shown` is drawn and be
// background elsewhere.
void ExpectClipOnlyHides(int rounds, const std::function<int(Dice&)>& number) {
    Dice dice;
    for (int i = 0; i < rounds; ++i) {
        const Drawing full(kSide, kSide);
        const Drawing clipped(kSide, kSide);
        const Drawing shown(kSide, kSide);
        std::vector<RECTL> rects;
        for (int count = dice.Roll(1, 3); count > 0; --count) {
            const POINTL a = dice.Point(-2, kSide);
            const POINTL b = dice.Point(-2, kSide);
            // The two corners come in any order, and the region must cover the same pixels as a
            // box between them, both corners included.
            rects.push_back({a.x, a.y, b.x, b.y});
            shown.Box(DRO_FILL, a, b);
        }
        clipped.Clip(rects);
        // The copy has to be made after the rectangles are rolled and before anything is drawn, so
        // that both calls below see equal rolls. Only `dice` carries on into the next round, which
        // therefore differs.
        Dice twin = dice;
        DrawAtRandom(full, dice, [&] { return number(dice); });
        DrawAtRandom(clipped, twin, [&] { return number(twin); });
        for (int at = 0; at < kSide * kSide; ++at) {
            const int x = at % kSide;
            const int y = at / kSide;
            ASSERT_EQ(clipped.At(x, y), shown.IsDrawn(x, y) ? full.At(x, y) : Drawing::kBackground)
                << "round " << i << " at " << x << ", " << y;
        }
    }
}

TEST(Clip, HidesPixelsAndMovesNone) {
    // The numbers reach eight pixels past the canvas, so shapes often cross its edge.
    ExpectClipOnlyHides(2000, [](Dice& dice) { return dice.Roll(-8, kSide + 8); });
}

TEST(Clip, CopesWithAbsurdNumbers) {
    ExpectClipOnlyHides(2000, [](Dice& dice) {
        // Mixes the ends of the 32-bit range with ordinary values, so that differences and sums of
        // coordinates can exceed 32 bits while part of a shape may still be visible.
        return dice.Pick({INT32_MIN, INT32_MAX, 2'000'000'000, -2'000'000'000, 30000, 0, 1, -1,
                          dice.Roll(0, kSide), dice.Roll(0, kSide), dice.Roll(-999, 999)});
    });
}

TEST(Clip, RegionBelongsToTheSpaceWhileItIsSet) {
    const Drawing drawing(3, 1);
    const HPS hps = drawing.Space();
    // Leaves everything from column 1 to the right visible, so the line loses only its pixel at x
    // = 0.
    const RECTL rect{1, INT32_MIN, INT32_MAX, INT32_MAX};
    const HRGN region = GpiCreateRegion(hps, 1, &rect);
    ASSERT_TRUE(GpiSetClipRegion(hps, region, nullptr));
    EXPECT_EQ(GpiQueryClipRegion(hps), region);
    EXPECT_EQ(ErrorOf(GpiDestroyRegion(hps, region)), ERR_BAD_STATE);
    drawing.Polyline({{0, 0}, {2, 0}});
    EXPECT_EQ(drawing.Picture(), ".BB\n");

    HRGN previous = NULLHANDLE;
    // Setting no region lifts the clip and hands the old handle back, after which it can be
    // destroyed.
    ASSERT_TRUE(GpiSetClipRegion(hps, NULLHANDLE, &previous));
    EXPECT_TRUE(GpiDestroyRegion(hps, previous));
    drawing.Polyline({{0, 0}, {2, 0}});
    EXPECT_EQ(drawing.Picture(), "BBB\n");
}

TEST(Viewport, IsFollowedAsItChangesAndLearnsTheDamage) {
    platform::Surface surface(8, 8);
    const auto view = std::make_shared<platform::Viewport>();
    *view = {&surface, {2, 3}, platform::Region({0, 0, 5, 99}), 0, {}};
    const HPS hps = platform::OpenViewportSpace(view);
    // The box runs from the current position 0, 0, which GpiBox leaves unchanged, so the later
    // boxes start there too.
    const POINTL corner{99, 1};
    GpiSetColor(hps, 1);
    GpiBox(hps, DRO_FILL, &corner, 0, 0);
    // The right and top edges are exclusive. The origin puts the box at x = 2 and rows 3 and 4,
    // and the clip, which is in surface coordinates, cuts it at x = 5.
    EXPECT_EQ(view->damage, (platform::Box{2, 3, 5, 5}));
    EXPECT_EQ(surface.Row(4)[4], 1);
    EXPECT_EQ(surface.Row(4)[5], 0);

    view->origin = {1, 7};
    // Each change to the view in this test comes with a new revision: 0, 1, then 2.
    ++view->revision;
    GpiBox(hps, DRO_FILL, &corner, 0, 0);
    // Damage accumulates: row 7 from x = 1 joins the earlier box. Row 8 is off the surface.
    EXPECT_EQ(view->damage, (platform::Box{1, 3, 5, 8}));

    *view = {nullptr, {}, {}, 2, {}};
    // Without a surface, drawing still succeeds but leaves no damage.
    EXPECT_TRUE(GpiBox(hps, DRO_FILL, &corner, 0, 0));
    EXPECT_TRUE(GpiCharString(hps, 1, "x"));
    EXPECT_TRUE(view->damage.IsEmpty());

    // A viewport space can't be ended with GpiDestroyPS, only with CloseViewportSpace, and its
    // handle is invalid afterwards.
    EXPECT_EQ(ErrorOf(GpiDestroyPS(hps)), ERR_BAD_HANDLE);
    EXPECT_TRUE(platform::CloseViewportSpace(hps));
    EXPECT_EQ(ErrorOf(GpiLine(hps, &corner)), ERR_BAD_HANDLE);
}

TEST(Space, OffersDistinctRealColoursFromBlackToWhite) {
    const Drawing drawing(1, 1);
    std::vector<LONG> colors(256);
    EXPECT_EQ(GpiQueryRealColors(drawing.Space(), 0, 0, 999, colors.data()), 256);
    // The set drops duplicates, so its size shows that the colours are distinct.
    EXPECT_EQ(std::set(colors.begin(), colors.end()).size(), 256);
    EXPECT_EQ(colors.front(), Drawing::kBlack);
    EXPECT_EQ(colors.back(), Drawing::kWhite);
}

TEST(Space, RefusesBadCalls) {
    const Drawing drawing(4, 4);
    const HPS hps = drawing.Space();
    const POINTL point{1, 1};
    const ARCPARAMS huge{INT32_MAX, 1, 0, 0};
    const POLYGON pointless{3, nullptr};
    // This call is valid by itself. It prepares the full arc below, whose multiplier of almost
    // 32768 takes the radius far out of range.
    GpiSetArcParams(hps, &huge);
    // A braced list is evaluated in order, and ErrorOf takes the error right after its own call,
    // so each entry belongs to one call.
    const ERRORID errors[] = {
        ErrorOf(GpiLine(hps, nullptr)),
        ErrorOf(GpiSetMix(hps, 99)),
        ErrorOf(GpiSetLineType(hps, -1)),
        ErrorOf(GpiSetLineWidth(hps, -1)),
        ErrorOf(GpiBox(hps, 0, &point, 0, 0)),
        ErrorOf(GpiFullArc(hps, DRO_FILL, INT32_MAX)),
        ErrorOf(GpiPartialArc(hps, &point, FIXED_ONE, 0, -1)),
        ErrorOf(GpiPolygons(hps, 1, &pointless, 0, 0)),
        ErrorOf(GpiCreateRegion(hps, -1, nullptr)),
        ErrorOf(GpiCharString(hps, -1, "")),
        ErrorOf(GpiSetCp(hps, 1)),
    };
    for (const ERRORID& error : errors)
        EXPECT_EQ(error, ERR_BAD_ARGUMENT) << "call " << &error - errors;

    EXPECT_EQ(ErrorOf(GpiMove(NULLHANDLE, &point)), ERR_BAD_HANDLE);
    // A valid handle of the wrong kind, here a space in place of a region, is refused like an
    // unknown one.
    EXPECT_EQ(ErrorOf(GpiSetClipRegion(hps, hps, nullptr)), ERR_BAD_HANDLE);
    EXPECT_EQ(ErrorOf(GpiEndArea(hps)), ERR_BAD_STATE);
    EXPECT_EQ(ErrorOf(GpiEndFigure(hps)), ERR_BAD_STATE);
    GpiBeginArea(hps, 0);
    // The refused calls must leave the open area intact, so that it still ends normally and paints
    // nothing.
    EXPECT_EQ(ErrorOf(GpiBeginArea(hps, 0)), ERR_BAD_STATE);
    EXPECT_EQ(ErrorOf(GpiBox(hps, DRO_FILL, &point, 0, 0)), ERR_BAD_STATE);
    EXPECT_TRUE(GpiEndArea(hps));
    EXPECT_EQ(drawing.DrawnCount(), 0);
}

} // namespace
