#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace vexa::bench {

// Remembers each benchmark's real time per iteration, in its unit, so main can print ratios.
class RealTimeReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs)
            if (!r.error_occurred) times[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

} // namespace vexa::bench
