#include "cli/TraceProgress.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>

using namespace cli;

namespace {

using namespace std::chrono_literals;

constexpr const char* Wipe = "\r\033[K";

// A progress line driven by a clock the test moves.
struct ProgressRun {
    explicit ProgressRun(bool terminal)
        : progress(err, terminal, [this] { return std::chrono::steady_clock::time_point(now); }) {}

    void files(int count, std::chrono::milliseconds each) {
        for (int file = 0; file < count; ++file) {
            now += each;
            progress.FileDone();
        }
    }

    std::chrono::milliseconds now{0};
    std::ostringstream err;
    TraceProgress progress;
};

TEST(TraceProgress, ShowsCountAndRateOnATerminalOnceTheRunIsLongAndWipesItAtTheEnd) {
    ProgressRun run(true);
    run.files(4, 100ms);
    EXPECT_EQ(run.err.str(), "") << "shown in the first half second";
    run.files(1, 100ms);
    EXPECT_EQ(run.err.str(), std::string(Wipe) + "paraxial: 5 files, 10 files/s");
    run.files(1, 50ms);
    EXPECT_EQ(run.err.str(), std::string(Wipe) + "paraxial: 5 files, 10 files/s")
        << "rewritten within a tenth of a second";
    run.files(1, 50ms);
    EXPECT_TRUE(run.err.str().ends_with(std::string(Wipe) + "paraxial: 7 files, 12 files/s"));

    run.progress.Clear();
    EXPECT_TRUE(run.err.str().ends_with(Wipe));
    const std::size_t cleared = run.err.str().size();
    run.progress.Clear();
    EXPECT_EQ(run.err.str().size(), cleared) << "wiped twice";
}

TEST(TraceProgress, SaysNothingWhenStandardErrorIsNotATerminal) {
    ProgressRun run(false);
    run.files(100, 100ms);
    run.progress.Clear();
    EXPECT_EQ(run.err.str(), "");
}

} // namespace
