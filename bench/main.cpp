// Times the Graphics API and prints the results as ratios within this run. It takes Google
// Benchmark's options, and needs no display.

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/stage.h"
#include "bench/suites.h"
#include "kernel/windows/desktop.h"
#include "platform/display/memory_display.h"
#include "platform/win/testing.h"

namespace {

// Many short runs in random order, so that a busy moment cannot favour one side of a ratio. The
// caller's options come later and so prevail.
bool ReadOptions(int argc, char** argv) {
    static char time[] = "--benchmark_min_time=0.02";
    static char repetitions[] = "--benchmark_repetitions=10";
    static char order[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> arguments(argv, argv + argc);
    arguments.insert(arguments.begin() + 1, {time, repetitions, order});
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    return !benchmark::ReportUnrecognizedArguments(count, arguments.data());
}

} // namespace

int main(int argc, char** argv) {
    if (!ReadOptions(argc, argv))
        return EXIT_FAILURE;
    platform::MemoryDisplay display(bench::kStageSize.w, bench::kStageSize.h);
    platform::UseDisplay(&display);
    mDesktop desktop("ZdBench", 0, 0, 0);

    bench::RegisterPages();
    bench::RegisterPrimitives();
    bench::Timings timings;
    benchmark::RunSpecifiedBenchmarks(&timings);
    benchmark::Shutdown();
    // A call that fails is quick, and would flatter us.
    if (const int error = desktop.LastError()) {
        std::fprintf(stderr, "A drawing call failed with error %X.\n", error);
        return EXIT_FAILURE;
    }
    bench::ReportPages(timings);
    bench::ReportPrimitives(timings);
    return EXIT_SUCCESS;
}
