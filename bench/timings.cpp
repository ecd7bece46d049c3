/*
 * Gathers the results while the benchmarks run and afterwards answers for them by name. A name
 * without a time gives none, and so does a ratio that lacks either side.
 */
#include "bench/timings.h"

#include <algorithm>
#include <iostream>

namespace bench {

bool Timings::ReportContext(const Context& context) {
    PrintBasicContext(&std::cerr, context);
    return true;
}

void Timings::ReportRuns(const std::vector<Run>& runs) {
    constexpr double kPerSecond = 1e6;
    for (const Run& run : runs) {
        // Skips the means and other aggregates of the repetitions.
        if (run.run_type != Run::RT_Iteration)
            continue;
        // The time is summed over the iterations: 0.02 s for 10000 of them gives 2 us.
        const double time =
            run.cpu_accumulated_time * kPerSecond / static_cast<double>(run.iterations);
        double& best = best_.try_emplace(run.run_name.function_name, time).first->second;
        best = std::min(best, time);
    }
}

std::optional<double> Timings::Microseconds(const std::string& name) const {
    const auto found = best_.find(name);
    return found == best_.end() ? std::nullopt : std::optional(found->second);
}

std::optional<double> Timings::Ratio(const std::string& name, const std::string& baseline) const {
    const auto time = Microseconds(name);
    const auto base = Microseconds(baseline);
    return time && base ? std::optional(*time / *base) : std::nullopt;
}

} // namespace bench
