#include "TraceProgress.h"

#include <cstdio>
#include <ostream>
#include <utility>

namespace cli {

namespace {

constexpr std::chrono::milliseconds QuietStart{500};
constexpr std::chrono::milliseconds Interval{100};
constexpr const char* WipeLine = "\r\033[K";

} // namespace

TraceProgress::TraceProgress(std::ostream& err, bool terminal, Clock clock)
    : err_(err), terminal_(terminal), clock_(std::move(clock)), start_(clock_()), shownAt_(start_) {
}

TraceProgress::~TraceProgress() {
    Clear();
}

void TraceProgress::FileDone() {
    ++files_;
    if (!terminal_) {
        return;
    }
    const auto now = clock_();
    if (now - start_ < QuietStart || (shown_ && now - shownAt_ < Interval)) {
        return;
    }
    const double seconds = std::chrono::duration<double>(now - start_).count();
    char line[96];
    std::snprintf(line, sizeof line, "%sparaxial: %ld files, %.0f files/s", WipeLine, files_,
                  static_cast<double>(files_) / seconds);
    err_ << line << std::flush;
    shown_ = true;
    shownAt_ = now;
}

void TraceProgress::Clear() {
    if (shown_) {
        err_ << WipeLine << std::flush;
        shown_ = false;
    }
}

} // namespace cli
