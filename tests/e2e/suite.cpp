/*
 * Starts the demo programs as processes of their own and judges their windows by pixels. Each
 * entry of kPrograms carries a function that paints the expected first content; InkOf runs it off
 * screen, and the resulting dots are looked up in a picture of the real window. AwaitContent asks
 * only that those dots are there, while Shows also counts the dots of an area, so that nothing
 * else may be in it. OutlivesItsInput minimises the window and relies on AwaitContent to learn
 * that the program still draws.
 */
#include "tests/e2e/suite.h"

#include <algorithm>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

#include "demos/glyphdemo/painting.h"
#include "demos/shadedemo/painting.h"
#include "demos/shapedemo/pages.h"
#include "demos/showcase/painting.h"
#include "demos/tiledemo/painting.h"
#include "demos/typedemo/painting.h"

namespace {

constexpr mRect kClient = Offscreen::kClient;

void PaintShowcase(const Offscreen& artwork) {
    showcase::DrawOutline(kClient);
    showcase::DrawIntroduction(Offscreen::kPage);
    showcase::DrawLogo(Offscreen::kLogo, artwork.logo);
}

// Pictures count rows from the top and points from the bottom: in a picture 370 high, y 0 is row
// 369.
std::uint32_t ColorAt(const XServer::Picture& picture, const mPoint& point) {
    return picture.At(point.x, picture.height - 1 - point.y);
}

bool Holds(const XServer::Picture& picture, const Ink& ink) {
    const auto isThere = [&](const Dot& dot) { return ColorAt(picture, dot.at) == dot.color; };
    // The size is compared first, so a picture of another size, such as an empty one, fails before
    // a dot is looked up in it.
    return mSize(picture.width, picture.height).AsRect() == kClient &&
           std::all_of(ink.begin(), ink.end(), isThere);
}

std::size_t CountInk(const XServer::Picture& picture, const mRect& area) {
    std::size_t count = 0;
    for (int y = area.y1; y <= area.y2; ++y) {
        for (int x = area.x1; x <= area.x2; ++x)
            count += ColorAt(picture, {x, y}) != Offscreen::kPaper;
    }
    return count;
}

// Not with a stream, which throws when the process goes between the opening and the reading.
std::string StatusOf(const std::filesystem::path& process) {
    char text[1024] = {};
    const int file = open((process / "status").c_str(), O_RDONLY | O_CLOEXEC);
    // If the file could not be opened, the read fails as well and the result is empty. One byte is
    // held back so that the text stays terminated.
    const bool found = read(file, text, sizeof text - 1) > 0;
    close(file);
    return found ? text : "";
}

} // namespace

// The references and spans in the header pick entries by position, so the order must not change.
constexpr Program kPrograms[] = {
    {"showcase", "Tessel/ZD Graphics API Demo", PaintShowcase, true},
    {"shapedemo", "Tessel/ZD GPI Vector Primitives",
     [](const Offscreen&) { shapedemo::DrawAboutPage(Offscreen::kPage); }, true},
    {"shadedemo", "About Gradient Fills...", [](const Offscreen&) { shadedemo::Paint(kClient); },
     true},
    {"tiledemo", "About Textures...",
     [](const Offscreen& artwork) { tiledemo::Paint(kClient, artwork.sheet, artwork.strip); },
     false},
    {"typedemo", "About Fonts...", [](const Offscreen&) { typedemo::Paint(kClient); }, false},
    {"glyphdemo", "About Icons...",
     [](const Offscreen& artwork) { glyphdemo::Paint(kClient, artwork.icons); }, false},
};

Process Start(const Program& program, const std::string& folder,
              const std::vector<std::string>& environment) {
    // env changes the folder and then becomes the program, so the process id is the program's own,
    // as CountChildren needs.
    return Process({"env", "-C", folder, std::string(PROGRAM_FOLDER "/") + program.name},
                   environment);
}

void ExpectCleanEnd(Process& process) {
    EXPECT_EQ(process.Wait(), 0);
    EXPECT_EQ(process.Output(), "");
    EXPECT_EQ(process.Errors(), "");
}

int CountChildren(const Process& parent) {
    // The line break at the end keeps parent 12 from matching 123.
    const std::string line = "\nPPid:\t" + std::to_string(parent.Id()) + '\n';
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc"))
        count += StatusOf(entry).find(line) != std::string::npos;
    return count;
}

Ink OnDisplay::InkOf(const Program& program) const {
    return offscreen.Draw([&] { program.paint(offscreen); });
}

XServer::Window OnDisplay::AwaitContent(const Program& program) const {
    const Ink ink = InkOf(program);
    const Window window = server.Await(program.title);
    const bool shown = window && server.Activate(window) &&
                       WaitUntil([&] { return Holds(server.Pixels(window), ink); });
    return shown ? window : 0;
}

bool OnDisplay::Shows(Window window, const Ink& ink, const mRect& area) const {
    return WaitUntil([&] {
        const XServer::Picture picture = server.Pixels(window);
        // If the ink has 100 dots, one stray dot in the area makes 101 and fails. This needs ink
        // that lies wholly within the area.
        return Holds(picture, ink) && CountInk(picture, area) == ink.size();
    });
}

// A window that comes back from being minimised must be drawn again, and that request queues behind
// the input. It may be served before the messages that the input posts, but a second one cannot.
bool OnDisplay::OutlivesItsInput(const Program& program, Process& process) const {
    const Window window = server.Find(program.title);
    const auto comesBack = [&] {
        return server.Xdotool("windowminimize " + std::to_string(window)) &&
               WaitUntil([&] { return !server.IsViewable(window); }) && process.IsRunning() &&
               server.Activate(window) && AwaitContent(program);
    };
    const bool cameBackOnce = comesBack();
    return cameBackOnce && comesBack();
}
