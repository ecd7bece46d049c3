// The real executables, under real clicks and keys. What a window shows is compared, pixel for
// pixel, with the same painting done in memory.

#include <algorithm>
#include <filesystem>
#include <set>

#include <gmock/gmock.h>

#include "demos/glyphdemo/painting.h"
#include "demos/shapedemo/pages.h"
#include "tests/e2e/suite.h"
#include "tests/support/temp_folder.h"

namespace {

using testing::ValuesIn;

// The fixture supplies the display and the parameter supplies the program. The two classes below
// add nothing but a suite name, so that each can be given its own range of programs.
class EveryProgram : public OnDisplay, public testing::WithParamInterface<Program> {};
class EverySample : public EveryProgram {};
class EveryLauncherButton : public EveryProgram {};

// CTest names each case by what PrintTo makes of the program.
INSTANTIATE_TEST_SUITE_P(, EveryProgram, ValuesIn(kPrograms));
INSTANTIATE_TEST_SUITE_P(, EverySample, ValuesIn(kSamples.begin(), kSamples.end()));
INSTANTIATE_TEST_SUITE_P(, EveryLauncherButton, ValuesIn(kLaunched.begin(), kLaunched.end()));

// Looks along row 6, without the two outermost pixels at either end. A plain margin yields one
// colour, so a second one means a pattern; a picture at most 4 wide yields none and gives false.
bool HasPatternedMargin(const XServer::Picture& picture) {
    std::set<std::uint32_t> colors;
    for (int x = 2; x < picture.width - 2; ++x)
        colors.insert(picture.At(x, 6));
    return colors.size() > 1;
}

// Gives the button's row from the top: 0 for shapedemo, 4 for glyphdemo. Names are compared as
// pointers, which works because a parameter is a copy of a kPrograms entry and keeps its pointer.
int ButtonOf(const Program& program) {
    const auto isIt = [&](const Program& other) { return other.name == program.name; };
    return static_cast<int>(std::find_if(kLaunched.begin(), kLaunched.end(), isIt) -
                            kLaunched.begin());
}

TEST_P(EveryProgram, ShowsItsContentAndEndsByTheCloseButton) {
    Process process = Start(GetParam());
    const Window window = AwaitContent(GetParam());
    ASSERT_TRUE(window) << process.Errors();

    const int top = GetParam().name == kShowcase.name ? 36 : 210;
    EXPECT_EQ(server.Geometry(window), (XServer::Area{216, top, 593, 370}));
    EXPECT_EQ(HasPatternedMargin(server.Pixels(window)), GetParam().hasBackground);

    ASSERT_TRUE(server.PressClose(window));
    ExpectCleanEnd(process);
}

TEST_P(EveryProgram, EndsWithAnErrorWhenTheDisplayIsKilled) {
    Process process = Start(GetParam());
    ASSERT_TRUE(AwaitContent(GetParam()));
    server.Kill();
    EXPECT_EQ(process.Wait(), 1);
    EXPECT_EQ(process.Output(), "Desktop runtime error = 2003\n");
    EXPECT_EQ(process.Errors(), "");
}

// A plain TEST without the fixture, since no server is needed; hence the loop in place of a
// parameter.
TEST(NoDisplay, EveryProgramSaysSoAndFails) {
    for (const Program& program : kPrograms) {
        for (const char* display : {"DISPLAY", "DISPLAY=no display's name"}) {
            SCOPED_TRACE(std::string(program.name) + ' ' + display);
            Process process = Start(program, PROGRAM_FOLDER, {display});
            EXPECT_EQ(process.Wait(), 1);
            EXPECT_EQ(process.Output(), "");
            // The expression must match the whole text, so exactly one line may be printed.
            EXPECT_THAT(process.Errors(), testing::MatchesRegex("[^\n]*no display[^\n]*\n"));
        }
    }
}

TEST_P(EverySample, EndsByEscAndByReturn) {
    for (const char* key : {"Escape", "Return"}) {
        SCOPED_TRACE(key);
        Process process = Start(GetParam());
        const Window window = AwaitContent(GetParam());
        ASSERT_TRUE(window);
        ASSERT_TRUE(server.Key(window, key));
        ExpectCleanEnd(process);
        // The next round looks for the same title, and a window still closing could be taken for
        // the new one.
        ASSERT_TRUE(WaitUntil([&] { return server.Windows().empty(); }));
    }
}

TEST_P(EverySample, IgnoresTheKeypadsEnterAndOtherKeys) {
    Process process = Start(GetParam());
    const Window window = AwaitContent(GetParam());
    ASSERT_TRUE(window);
    ASSERT_TRUE(server.Key(window, "KP_Enter space q"));
    // That nothing happens cannot be waited for. This shows instead that the keys have been dealt
    // with and the program still runs.
    EXPECT_TRUE(OutlivesItsInput(GetParam(), process));
}

using Shapedemo = OnDisplay;

TEST_F(Shapedemo, EveryButtonShowsItsPage) {
    Process process = Start(kShapedemo);
    const Window window = AwaitContent(kShapedemo);
    ASSERT_TRUE(window);

    // Backward, so that the About page too has to replace another.
    for (int page = shapedemo::kPageCount - 1; page >= 0; --page) {
        // Even pages have their buttons on the right and odd ones on the left. Page 0 is alone in
        // row 0 at y 29, pages 1 and 2 share row 1 at y 55, and pages 3 and 4 share row 2 at y 81.
        const int row = (page + 1) / 2;
        ASSERT_TRUE(server.Click(window, page % 2 ? 470 : 540, 29 + 26 * row));

        // The points of the Point page are random, so only what lies above them is compared.
        mRect area = Offscreen::kPage;
        // y grows upward here, so raising y1 leaves out the lower part of the page.
        if (page == shapedemo::kPointPage)
            area.y1 += 255;
        const Ink ink = offscreen.Draw([&] { shapedemo::DrawPage(Offscreen::kPage, page); });
        // Shows rejects surplus ink as well, so remains of the page before would fail here.
        ASSERT_TRUE(Shows(window, Inside(ink, area), area)) << "page " << page;
    }

    ASSERT_TRUE(server.PressClose(window));
    ExpectCleanEnd(process);
}

TEST_F(Shapedemo, TurnsThePageOnThePress) {
    Process process = Start(kShapedemo);
    const Window window = AwaitContent(kShapedemo);
    ASSERT_TRUE(window);
    // The button is pressed and not released, so a page that turned on the release would never
    // appear. The point is that of page 1 in the test above.
    ASSERT_TRUE(
        server.Xdotool("mousemove --window " + std::to_string(window) + " 470 55 mousedown 1"));
    const Ink arc = offscreen.Draw([] { shapedemo::DrawArcPage(Offscreen::kPage); });
    EXPECT_TRUE(Shows(window, arc, Offscreen::kPage));
}

// The programs inherit showcase's standard error, so its clean end vouches for them too.
TEST_P(EveryLauncherButton, StartsItsProgramOnlyWhileThatIsNotRunning) {
    // The launcher's current folder holds none of the programs, so it cannot find them by a path
    // relative to that.
    const TempFolder elsewhere;
    Process launcher = Start(kShowcase, elsewhere.Path());
    const Window window = AwaitContent(kShowcase);
    ASSERT_TRUE(window);
    const int button = ButtonOf(GetParam());
    const auto clickButton = [&] { return server.Click(window, 500, 202 + 33 * button); };
    // Waits for the child to be reaped as well as for its window to go, since an ended child still
    // counts until then.
    const auto closeProgram = [&] {
        const Window started = AwaitContent(GetParam());
        return started && server.PressClose(started) &&
               WaitUntil([&] { return CountChildren(launcher) == 0; }) &&
               WaitUntil([&] { return server.Windows().size() == 1; });
    };

    ASSERT_TRUE(clickButton());
    ASSERT_TRUE(AwaitContent(GetParam()));

    ASSERT_TRUE(clickButton());
    // Must precede the count: until the second click has been dealt with, a single child proves
    // nothing.
    ASSERT_TRUE(OutlivesItsInput(kShowcase, launcher));
    ASSERT_EQ(CountChildren(launcher), 1);
    ASSERT_TRUE(closeProgram());

    ASSERT_TRUE(clickButton());
    ASSERT_TRUE(closeProgram());

    ASSERT_TRUE(server.PressClose(window));
    ExpectCleanEnd(launcher);
}

using Glyphdemo = OnDisplay;

TEST_F(Glyphdemo, WithoutItsIconsShowsItsTextAndSaysWhereItLooked) {
    const TempFolder empty;
    Process process = Start(kGlyphdemo, empty.Path());
    // AwaitContent would wait for the icons too, and they cannot be loaded here. For the same
    // reason the end is checked by hand below, as an error text is expected.
    const Window window = server.Await(kGlyphdemo.title);
    const Ink text = offscreen.Draw([] { glyphdemo::Paint(Offscreen::kClient, nullptr); });
    ASSERT_TRUE(Shows(window, text, Offscreen::kClient));

    ASSERT_TRUE(server.PressClose(window));
    EXPECT_EQ(process.Wait(), 0);
    EXPECT_THAT(process.Errors(), testing::HasSubstr("SYS32.BMP"));
    EXPECT_THAT(process.Errors(), testing::HasSubstr(std::filesystem::canonical(empty.Path())));
}

} // namespace
