#include "BenchCase.h"

#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <cstring>
#include <string>

namespace {

void run(const std::function<void()>& step) {
    if (step) {
        step();
    }
}

void registerTimed(const BenchCase& benchCase) {
    benchmark::RegisterBenchmark(benchCase.name.c_str(), [&benchCase](benchmark::State& state) {
        run(benchCase.setUp);
        for (auto _ : state) {
            if (benchCase.prepare) {
                state.PauseTiming();
                benchCase.prepare();
                state.ResumeTiming();
            }
            benchCase.operation();
        }
    });
}

// Callgrind counts from the start; only the repeated operations fall between the zeroing
// and the dump, and the preparation between them is not collected.
void countInstructions(const BenchCase& benchCase) {
    run(benchCase.setUp);
    run(benchCase.prepare);
    benchCase.operation();
    run(benchCase.prepare);
    CALLGRIND_ZERO_STATS;
    for (int repeat = 0; repeat < InstructionRepeats; ++repeat) {
        if (repeat > 0 && benchCase.prepare) {
            CALLGRIND_TOGGLE_COLLECT;
            benchCase.prepare();
            CALLGRIND_TOGGLE_COLLECT;
        }
        benchCase.operation();
    }
    const std::string dumpName = benchCase.name + "/" + std::to_string(InstructionRepeats);
    CALLGRIND_DUMP_STATS_AT(dumpName.c_str());
}

bool countingRequested(int argc, char** argv) {
    for (int arg = 1; arg < argc; ++arg) {
        if (std::strcmp(argv[arg], "--count-instructions") == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

int RunBenchCases(int argc, char** argv, const std::vector<BenchCase>& cases,
                  std::vector<BenchmarkPair> pairs) {
    if (countingRequested(argc, argv)) {
        for (const BenchCase& benchCase : cases) {
            countInstructions(benchCase);
        }
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    for (const BenchCase& benchCase : cases) {
        registerTimed(benchCase);
    }
    RatioReporter reporter(std::move(pairs));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
