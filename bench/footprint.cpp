// What the programs cost on a real display: the time to their first frame, their memory, and
// whether they sleep. It starts a private X server.
//
// usage: tessel_footprint [executable...]
// Without arguments it measures the six programs in the current folder.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <utility>

#include "tests/support/x_server.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kStarts = 21;
constexpr auto kSettling = 500ms;
constexpr auto kIdling = 3s;
constexpr int kPages = 25;
constexpr int kWarmUpChanges = 100;
constexpr int kPageChanges = 2000;
constexpr double kKibPerMib = 1024;

// A number from the kernel's account of the process. Sizes are in KiB.
long StatusOf(const Process& program, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(program.Id()) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ':'))
            return std::strtol(&line[field.size() + 1], nullptr, 10);
    }
    return -1;
}

long Switches(const Process& program) {
    return StatusOf(program, "voluntary_ctxt_switches") +
           StatusOf(program, "nonvoluntary_ctxt_switches");
}

bool ShowsAPicture(const XServer& server, XServer::Window window) {
    const std::vector<std::uint32_t> pixels = server.Pixels(window).pixels;
    return std::ranges::adjacent_find(pixels, std::not_equal_to()) != pixels.end();
}

// It asks without a pause, so as not to add one to the time.
XServer::Window AwaitFirstFrame(const XServer& server, Process& program) {
    while (program.IsRunning()) {
        const std::vector<XServer::Window> windows = server.Windows();
        if (!windows.empty() && ShowsAPicture(server, windows.back()))
            return windows.back();
    }
    std::fprintf(stderr, "The program ended before it showed a window. %s\n",
                 program.Errors().c_str());
    std::exit(EXIT_FAILURE);
}

void AwaitEmptyDesktop(const XServer& server) {
    WaitUntil([&] { return server.Windows().empty(); });
}

double MedianStart(const XServer& server, const std::string& executable) {
    std::vector<std::chrono::duration<double, std::milli>> times;
    for (int i = 0; i < kStarts; ++i) {
        AwaitEmptyDesktop(server);
        const auto start = Clock::now();
        Process program({executable});
        AwaitFirstFrame(server, program);
        times.emplace_back(Clock::now() - start);
    }
    std::ranges::sort(times);
    return times[kStarts / 2].count();
}

void Measure(const XServer& server, const std::string& executable) {
    const double start = MedianStart(server, executable);
    AwaitEmptyDesktop(server);
    Process program({executable});
    // The first key makes a program load the keyboard's map.
    server.Key(AwaitFirstFrame(server, program), "a");
    std::this_thread::sleep_for(kSettling);
    const long switches = Switches(program);
    std::this_thread::sleep_for(kIdling);
    std::printf("| %-9s | %14.1f | %8.1f | %7ld | %13ld |\n",
                std::filesystem::path(executable).filename().c_str(), start,
                static_cast<double>(StatusOf(program, "VmHWM")) / kKibPerMib,
                StatusOf(program, "Threads"), Switches(program) - switches);
}

// The xdotool commands that press each of shapedemo's buttons.
std::string RoundOfPages(const XServer::Area& window) {
    constexpr XServer::Area kFirstCell{437, 17, 70, 26};
    std::string script;
    // The first button is two cells wide.
    for (int cell = 1; cell <= kPages; ++cell) {
        const int x = kFirstCell.x + cell % 2 * kFirstCell.width + kFirstCell.width / 2;
        const int y = kFirstCell.y + cell / 2 * kFirstCell.height + kFirstCell.height / 2;
        script += " mousemove " + std::to_string(window.x + x) + ' ' +
                  std::to_string(window.y + y) + " click --delay 0 1";
    }
    return script;
}

void AwaitSleep(const Process& program) {
    constexpr auto kQuiet = 30ms;
    for (long before = -1; std::exchange(before, Switches(program)) != Switches(program);)
        std::this_thread::sleep_for(kQuiet);
}

void MeasureGrowth(const XServer& server) {
    AwaitEmptyDesktop(server);
    Process program({"./shapedemo"});
    const std::string round = RoundOfPages(server.Geometry(AwaitFirstFrame(server, program)));
    // A round at a time, lest thousands of waiting events pass for growth.
    const auto turnPages = [&](int count) {
        for (int done = 0; done < count; done += kPages) {
            server.Xdotool(round);
            AwaitSleep(program);
        }
    };
    turnPages(kWarmUpChanges);
    const long before = StatusOf(program, "VmRSS");
    turnPages(kPageChanges);
    std::printf("\nshapedemo holds %ld KiB before %d page changes, and %ld KiB after them.\n",
                before, kPageChanges, StatusOf(program, "VmRSS"));
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> executables(argv + 1, argv + argc);
    if (executables.empty())
        executables = {"./showcase", "./shapedemo", "./shadedemo",
                       "./tiledemo", "./typedemo",  "./glyphdemo"};
    const XServer server;
    std::puts("\n| program   | first frame ms | peak MiB | threads | idle wake-ups |\n"
              "| --------- | -------------: | -------: | ------: | ------------: |");
    for (const std::string& executable : executables)
        Measure(server, executable);
    if (argc == 1)
        MeasureGrowth(server);
    return EXIT_SUCCESS;
}
