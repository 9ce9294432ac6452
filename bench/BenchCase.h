#pragma once

#include "RatioReporter.h"

#include <functional>
#include <string>
#include <vector>

// One benchmarked operation. `setUp` runs once before the case is measured, `prepare`
// before every operation, outside the measurement (to bring back a state the operation
// used up), and `operation` is what is measured.
struct BenchCase {
    std::string name;
    std::function<void()> setUp;
    std::function<void()> prepare;
    std::function<void()> operation;
};

// Runs the cases in their order. Normally each is timed by Google Benchmark and the
// pairs are reported as ratios of medians (RatioReporter). With --count-instructions,
// meant for a run under valgrind --tool=callgrind, each case instead runs its operation
// once to warm up and then InstructionRepeats times between a zeroing and a dump of
// callgrind's counters, the dump named "NAME/REPEATS", so that scripts/bench.sh can read
// the instructions of one operation. Returns the exit code for main.
int RunBenchCases(int argc, char** argv, const std::vector<BenchCase>& cases,
                  std::vector<BenchmarkPair> pairs);

inline constexpr int InstructionRepeats = 10;
