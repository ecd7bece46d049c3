#pragma once

#include <map>
#include <optional>
#include <string>

#include <benchmark/benchmark.h>

namespace bench {

/// Keeps the best time of each benchmark, which is the one least disturbed by other programs.
class Timings : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;

    /// None for a benchmark that a filter left out.
    std::optional<double> Microseconds(const std::string& name) const;
    std::optional<double> Ratio(const std::string& name, const std::string& baseline) const;

private:
    std::map<std::string, double> best_;
};

} // namespace bench
