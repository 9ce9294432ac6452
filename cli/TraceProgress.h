#pragma once

#include <chrono>
#include <functional>
#include <iosfwd>

namespace cli {

// The progress line of a long run over many files, on standard error when that is a
// terminal: "paraxial: N files, R files/s", rewritten in place at most every tenth of a
// second once the run has lasted half a second, and wiped at the end or before any other
// line goes to standard error. Says nothing when standard error is not a terminal.
class TraceProgress {
  public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    TraceProgress(std::ostream& err, bool terminal, Clock clock = std::chrono::steady_clock::now);
    TraceProgress(const TraceProgress&) = delete;
    TraceProgress& operator=(const TraceProgress&) = delete;
    ~TraceProgress();

    // One more file done.
    void FileDone();
    // Wipes the line, if shown, so that another line can be written to standard error.
    void Clear();

  private:
    std::ostream& err_;
    bool terminal_;
    Clock clock_;
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point shownAt_;
    long files_ = 0;
    bool shown_ = false;
};

} // namespace cli
