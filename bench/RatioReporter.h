#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// A measured pair: a benchmark, the baseline it is compared with and the goal ratio.
struct BenchmarkPair {
    std::string name;
    std::string baseline;
    double goal; // 0 when the pair has no goal
};

// Prints Google Benchmark's usual console output, then one table of every pair as the
// ratio of its time to its baseline's, both measured in this run.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    explicit RatioReporter(std::vector<BenchmarkPair> pairs) : pairs_(std::move(pairs)) {}

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

  private:
    std::vector<BenchmarkPair> pairs_;
    std::map<std::string, double> nanosecondsPerIteration_;
};
