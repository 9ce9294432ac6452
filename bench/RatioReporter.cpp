#include "RatioReporter.h"

#include <cstdio>

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
            nanosecondsPerIteration_[run.benchmark_name()] =
                run.GetAdjustedRealTime() *
                benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
    }
}

void RatioReporter::Finalize() {
    ConsoleReporter::Finalize();
    std::printf("\n%-28s %14s %-24s %14s %8s %6s\n", "benchmark", "ns/op", "baseline", "ns/op",
                "ratio", "goal");
    for (const BenchmarkPair& pair : pairs_) {
        const auto measured = nanosecondsPerIteration_.find(pair.name);
        const auto baseline = nanosecondsPerIteration_.find(pair.baseline);
        if (measured == nanosecondsPerIteration_.end() ||
            baseline == nanosecondsPerIteration_.end() || baseline->second <= 0) {
            continue;
        }
        const double ratio = measured->second / baseline->second;
        std::printf("%-28s %14.0f %-24s %14.0f %8.2f ", pair.name.c_str(), measured->second,
                    pair.baseline.c_str(), baseline->second, ratio);
        if (pair.goal > 0) {
            std::printf("%5.1fx %s\n", pair.goal, ratio <= pair.goal ? "met" : "MISSED");
        } else {
            std::printf("%6s\n", "-");
        }
    }
}
