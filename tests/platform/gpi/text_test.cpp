/*
 * Checks how text is listed, measured and drawn through the Gpi calls. Drawing supplies the
 * presentation space and the pixels; its font, character box, angle and code page last until
 * changed, so a fresh one is made where earlier settings must not carry over. BoxOf() does the
 * measuring: WidthOf() takes the end point from it, and ExpectTextInItsBox() compares it with the
 * ink. The last tests look at the glyph cache and at missing fonts.
 */
#include <array>
#include <cmath>
#include <fstream>
#include <set>

#include <gmock/gmock.h>

#include "platform/text/glyph_cache.h"
#include "tests/platform/gpi/drawing.h"

namespace {

using TextBox = std::array<POINTL, TXTBOX_COUNT>;

// The points are relative to the start of the text, with y growing upwards. TXTBOX_CONCAT is where
// a following text would begin.
TextBox BoxOf(const Drawing& drawing, std::string_view text) {
    TextBox box{};
    GpiQueryTextBox(drawing.Space(), static_cast<LONG>(text.size()), text.data(), TXTBOX_COUNT,
                    box.data());
    return box;
}

int WidthOf(const Drawing& drawing, std::string_view text) {
    return BoxOf(drawing, text)[TXTBOX_CONCAT].x;
}

void SetShape(const Drawing& drawing, POINTL em, GRADIENTL angle = {}) {
    const SIZEF box{em.x * FIXED_ONE, em.y * FIXED_ONE};
    GpiSetCharBox(drawing.Space(), &box);
    GpiSetCharAngle(drawing.Space(), &angle);
}

// Asks twice: with a count of 0 no font fits, so the return value is the number of all fonts,
// which then sizes the vector for the second call.
std::vector<FONTMETRICS> Fonts(const char* name = nullptr) {
    const Drawing drawing(1, 1);
    LONG count = 0;
    count = GpiQueryFonts(drawing.Space(), QF_PUBLIC, name, &count, sizeof(FONTMETRICS), nullptr);
    std::vector<FONTMETRICS> fonts(count);
    GpiQueryFonts(drawing.Space(), QF_PUBLIC, name, &count, sizeof(FONTMETRICS), fonts.data());
    return fonts;
}

/// Expects the ink to stay in the text box, and to fill a fair part of it.
void ExpectTextInItsBox(Drawing& drawing, POINTL at, std::string_view text) {
    const TextBox box = BoxOf(drawing, text);
    std::vector<POINTL> corners;
    for (const int i :
         {TXTBOX_TOPLEFT, TXTBOX_BOTTOMLEFT, TXTBOX_BOTTOMRIGHT, TXTBOX_TOPRIGHT, TXTBOX_TOPLEFT})
        corners.push_back({at.x + box[i].x, at.y + box[i].y});
    const Drawing room(drawing.Width(), drawing.Height());
    room.Polygon(corners);
    // Only a left edge that is neither upright nor level means a slanted box; a quarter turn gets
    // no allowance.
    if (corners[0].x != corners[1].x && corners[0].y != corners[1].y) {
        // The blended edge of a slanting glyph may touch the next pixel.
        room.Pen(LINETYPE_SOLID, 3);
        room.Polyline(corners);
    }
    // Callers reuse the drawing, so earlier ink must go before pixels are compared and counted.
    drawing.Clear();
    drawing.Text(at, text);
    EXPECT_TRUE(room.Holds(drawing)) << drawing.Picture();
    EXPECT_GT(drawing.DrawnCount(), room.DrawnCount() / 8);
    EXPECT_EQ(drawing.Position().x, at.x + box[TXTBOX_CONCAT].x);
    EXPECT_EQ(drawing.Position().y, at.y + box[TXTBOX_CONCAT].y);
}

TEST(Fonts, AreListedWithTheirCells) {
    std::vector<std::string> listed;
    for (const FONTMETRICS& font : Fonts()) {
        const std::string cell =
            std::to_string(font.lMaxCharInc) + 'x' + std::to_string(font.lMaxBaselineExt);
        listed.push_back(font.szFacename + (font.fsDefn & FM_DEFN_OUTLINE ? "" : ' ' + cell));
    }
    EXPECT_THAT(listed, testing::UnorderedElementsAre(
                            "Tms Rmn 14x16", "Tms Rmn 20x21", "Helv 14x16", "Helv 20x20",
                            "Courier 9x16", "Courier 12x20", "System VIO 8x14", "System VIO 8x8",
                            "Helvetica", "Helvetica Bold", "Tms Rmn", "Courier"));
    EXPECT_EQ(Fonts("Courier").size(), 3);
}

TEST(Fonts, DrawAsTheirMetricsSay) {
    for (const FONTMETRICS& font : Fonts()) {
        SCOPED_TRACE(testing::Message() << font.szFacename << ' ' << font.lMaxBaselineExt);
        Drawing drawing(200, 40);
        const bool outline = font.fsDefn & FM_DEFN_OUTLINE;
        // Height 0 asks for the outline font, a cell height for the raster font; Courier and Tms
        // Rmn exist as both. On a mismatch the figures below would belong to another font.
        ASSERT_EQ(drawing.Font(font.szFacename, outline ? 0 : font.lMaxBaselineExt), FONT_MATCH);
        EXPECT_EQ(BoxOf(drawing, "")[TXTBOX_TOPLEFT].y, font.lMaxAscender);
        EXPECT_EQ(BoxOf(drawing, "")[TXTBOX_BOTTOMLEFT].y, -font.lMaxDescender);
        EXPECT_NEAR(WidthOf(drawing, "abcdefghijklmnopqrstuvwxyz") / 26.0, font.lAveCharWidth, 0.7);
        // This holds both ways: i is as wide as the widest character in a fixed font, and in no
        // other.
        EXPECT_EQ(WidthOf(drawing, "i") == font.lMaxCharInc, (font.fsType & FM_TYPE_FIXED) != 0);
        ExpectTextInItsBox(drawing, {5, 12}, "Hg|(y)Q_@n");
    }
}

// The figures are those of the Liberation fonts as they come.
TEST(Fonts, HaveTheSameWidthsWhicheverFileServes) {
    const struct {
        const char* name;
        LONG height;
        int width;
    } cases[] = {{"Helvetica", 0, 1562}, {"Helvetica Bold", 0, 1634}, {"Tms Rmn", 0, 1443},
                 {"Courier", 0, 2040},   {"Helv", 16, 203},           {"Tms Rmn", 16, 205}};
    for (const auto& c : cases) {
        const Drawing drawing(1, 1);
        drawing.Font(c.name, c.height);
        // Raster fonts are not scaled by this. The Courier figure is easy to follow: 34 characters
        // of 60 units make 2040.
        SetShape(drawing, {100, 100});
        EXPECT_EQ(WidthOf(drawing, "Twelve caf\x82s, 30 + 45 jars of JAM~"), c.width) << c.name;
    }
}

TEST(Fonts, KeepEachCharacterToItsWidthAndThatToTheGreatest) {
    for (const FONTMETRICS& font : Fonts()) {
        SCOPED_TRACE(testing::Message() << font.szFacename << ' ' << font.lMaxBaselineExt);
        Drawing drawing(40, 40);
        drawing.Font(font.szFacename, font.fsDefn & FM_DEFN_OUTLINE ? 0 : font.lMaxBaselineExt);
        for (const char* wide : {"m", "0", "#"})
            ExpectTextInItsBox(drawing, {5, 12}, wide);
        for (const ULONG codePage : {437, 850, 1252}) {
            GpiSetCp(drawing.Space(), codePage);
            // The counter is an int, as a byte could never exceed UINT8_MAX and the loop would not
            // end.
            for (int code = 0; code <= UINT8_MAX; ++code)
                EXPECT_LE(WidthOf(drawing, std::string(1, code)), font.lMaxCharInc) << code;
        }
    }
}

TEST(Fonts, AreDefinedSelectedAndDeletedInTurn) {
    const Drawing drawing(1, 1);
    const HPS hps = drawing.Space();
    const int defaultWidth = WidthOf(drawing, "text");
    // The name has 37 characters, more than 32 bytes hold, and matches no font, so the default
    // stays.
    EXPECT_EQ(drawing.Font("a name that fills all of the 32 bytes"), FONT_DEFAULT);
    EXPECT_EQ(WidthOf(drawing, "text"), defaultWidth);

    const FATTRS attrs{};
    EXPECT_EQ(ErrorOf(GpiSetCharSet(hps, 1)), ERR_NOT_FOUND);
    EXPECT_EQ(ErrorOf(GpiCreateLogFont(hps, nullptr, 255, &attrs)), ERR_BAD_ARGUMENT);
    GpiCreateLogFont(hps, nullptr, 1, &attrs);
    EXPECT_TRUE(GpiSetCharSet(hps, 1));
    EXPECT_EQ(ErrorOf(GpiDeleteSetId(hps, 1)), ERR_BAD_STATE);
    // A font in use cannot be deleted, so the default has to be selected first.
    GpiSetCharSet(hps, LCID_DEFAULT);
    EXPECT_TRUE(GpiDeleteSetId(hps, 1));
    EXPECT_EQ(ErrorOf(GpiDeleteSetId(hps, 1)), ERR_NOT_FOUND);
}

// The signs tell which way the current position moves. In the last case the baseline points along
// (50, 87); top to bottom is a quarter turn clockwise from that, along (87, -50), so x grows and y
// falls.
TEST(Text, StaysInItsBoxInEveryDirectionAndAtEveryAngle) {
    const struct {
        LONG direction;
        GRADIENTL angle;
        int signX;
        int signY;
    } cases[] = {
        {CHDIRN_LEFTRIGHT, {0, 0}, 1, 0},    {CHDIRN_RIGHTLEFT, {0, 0}, -1, 0},
        {CHDIRN_TOPBOTTOM, {0, 0}, 0, -1},   {CHDIRN_BOTTOMTOP, {0, 0}, 0, 1},
        {CHDIRN_LEFTRIGHT, {0, 100}, 0, 1},  {CHDIRN_LEFTRIGHT, {-80, -60}, -1, -1},
        {CHDIRN_TOPBOTTOM, {50, 87}, 1, -1},
    };
    const auto sign = [](int value) { return (value > 0) - (value < 0); };
    Drawing drawing(160, 160);
    drawing.Font("Helvetica Bold");
    for (const auto& c : cases) {
        SetShape(drawing, {26, 18}, c.angle);
        GpiSetCharDirection(drawing.Space(), c.direction);
        ExpectTextInItsBox(drawing, {80, 80}, "HgB");
        EXPECT_EQ(sign(drawing.Position().x - 80), c.signX);
        EXPECT_EQ(sign(drawing.Position().y - 80), c.signY);
    }
}

// A Courier character is 0.6 em wide, so at 14 units it advances 8.4, and ten make 84. Rounding
// each to 8 first would give 80.
TEST(Text, OutlineAdvancesAreNotRoundedOneByOne) {
    const Drawing drawing(1, 1);
    drawing.Font("Courier");
    SetShape(drawing, {14, 99});
    EXPECT_EQ(WidthOf(drawing, "0123456789"), 84);
}

TEST(Text, RasterFontsIgnoreBoxAndAngleButNotSpacing) {
    Drawing drawing(40, 20);
    drawing.Font("Courier", 16);
    // The second letter belongs at 1 + (9 + 3) + (9 + 3 + 2) = 27: the cell is 9 wide, each
    // character adds 3 and a space 2 more. The last letter's 12 brings the width to 38.
    for (const int x : {1, 27})
        drawing.Text({x, 5}, "a");
    const std::vector<std::uint32_t> expected = drawing.Pixels();
    drawing.Clear();
    SetShape(drawing, {50, 50}, {1, 1});
    GpiSetCharExtra(drawing.Space(), 3 * FIXED_ONE);
    GpiSetCharBreakExtra(drawing.Space(), 2 * FIXED_ONE);
    drawing.Text({1, 5}, "a a");
    EXPECT_EQ(drawing.Pixels(), expected);
    EXPECT_EQ(WidthOf(drawing, "a a"), 38);
}

TEST(Text, IsBlendedUnderOverpaintAndUndoesItselfUnderXor) {
    Drawing drawing(40, 40);
    drawing.Font("Helvetica Bold");
    SetShape(drawing, {40, 40});
    drawing.Clear(Drawing::kBlue);
    GpiSetColor(drawing.Space(), Drawing::kYellow);
    drawing.Text({2, 4}, "O");
    const std::vector<std::uint32_t> pixels = drawing.Pixels();
    const std::set shades(pixels.begin(), pixels.end());
    EXPECT_GT(shades.size(), 20);
    EXPECT_TRUE(shades.contains(Drawing::kYellow));
    for (const std::uint32_t shade : shades) {
        // Blue is 0000FF and yellow FFFF00, so a true mix has equal red and green, and red plus
        // blue stays near 255, as in 128, 128, 127.
        EXPECT_EQ(shade >> 16, shade >> 8 & 0xFF);
        EXPECT_NEAR((shade >> 16) + (shade & 0xFF), 255, 1);
    }

    drawing.Clear();
    drawing.Xor();
    drawing.Text({2, 4}, "O");
    // No letter but B may show, so a pixel is either inverted whole or left alone, without blended
    // shades.
    EXPECT_THAT(drawing.Picture(), testing::MatchesRegex("[.\n]+B[.B\n]+"));
    drawing.Text({2, 4}, "O");
    EXPECT_EQ(drawing.DrawnCount(), 0);
}

TEST(Text, GlyphsTooLargeToCacheAreDrawnAllTheSame) {
    Drawing drawing(500, 500);
    drawing.Font("Helvetica");
    SetShape(drawing, {200, 200});
    drawing.Text({5, 9}, "B");
    const int small = drawing.DrawnCount();
    SetShape(drawing, {600, 600});
    ExpectTextInItsBox(drawing, {5, 9}, "B");
    // Three times the size covers nine times the area. ExpectTextInItsBox() has cleared the small
    // letter, so it is not counted in.
    EXPECT_NEAR(drawing.DrawnCount(), 9 * small, small);
}

TEST(Text, FollowsTheCodePage) {
    const auto pixelsOf = [](ULONG codePage, std::string_view text) {
        const Drawing drawing(20, 20);
        GpiSetCp(drawing.Space(), codePage);
        EXPECT_EQ(GpiQueryCp(drawing.Space()), codePage);
        drawing.Text({2, 5}, text);
        return drawing.Pixels();
    };
    // Both sides spell e with acute and o with stroke. In 437 the byte 0x9B is a cent sign
    // instead.
    EXPECT_EQ(pixelsOf(850, "\x82\x9B"), pixelsOf(1252, "\xE9\xF8"));
    EXPECT_NE(pixelsOf(850, "\x9B"), pixelsOf(437, "\x9B"));
    EXPECT_EQ(pixelsOf(850, "\ti"), pixelsOf(850, " i"));
}

TEST(GlyphCache, KeepsToItsBudgetAndGivesTheSameGlyphsAfterwards) {
    using platform::GlyphCache;
    const auto typeface = platform::Typeface::Serif;
    const auto letter = platform::Face::Of(typeface).Find({}, 'M').glyph;
    GlyphCache cache;
    const auto render = [&](double em) {
        cache.Select({typeface, false, {em, 0}, {0, em}});
        return cache.Find(letter, {}).coverage;
    };
    const auto first = render(20);
    // The sizes run from 20.25 to 170, and the budget has to hold after each of them.
    for (int i = 1; i <= 600; ++i) {
        ASSERT_NE(render(20 + i / 4.0), first);
        ASSERT_LE(cache.ByteCount(), GlyphCache::kBudget);
    }
    EXPECT_EQ(render(20), first);
}

/// Ends the process with 0 if text shows under that font configuration, else with 1.
[[noreturn]] void DrawUnderConfiguration(const std::string& name, const std::string& elements) {
    const std::string path = testing::TempDir() + "tessel_" + name + ".conf";
    std::ofstream(path) << "<fontconfig><cachedir>" << testing::TempDir() << "</cachedir>"
                        << elements << "</fontconfig>";
    // This must come before the first use of a font, because the configuration is loaded just
    // once.
    setenv("FONTCONFIG_FILE", path.c_str(), 1);
    const Drawing drawing(40, 20);
    drawing.Text({2, 5}, "one");
    // A space adds no ink, but another font gives the message a second chance to appear, which the
    // caller's pattern would reject.
    drawing.Font("Tms Rmn");
    drawing.Text({2, 5}, " ");
    std::remove(path.c_str());
    std::_Exit(drawing.DrawnCount() > 0 ? 0 : 1);
}

// Each starts the test program anew, as fonts are looked for only once.
TEST(FontsDeathTest, HaveSubstitutesOrSayOnceThatThereAreNone) {
    // The default style would fork this process together with the fonts it has already found.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(DrawUnderConfiguration("substitutes",
                                       "<include>fonts.conf</include><selectfont><rejectfont>"
                                       "<glob>*/LiberationSans*</glob></rejectfont></selectfont>"),
                testing::ExitedWithCode(0), "^$");
    EXPECT_EXIT(DrawUnderConfiguration("no_fonts", ""), testing::ExitedWithCode(1),
                "^No usable font[^\n]*\n$");
}

} // namespace
