#pragma once

#include "NameList.h"

#include <functional>
#include <string>
#include <vector>

namespace cli {

// What one entry of a run over many files gives: the text for standard output and the
// lines for standard error. A refused list line is an entry with a line and no file.
struct FileOutcome {
    std::string output;
    std::vector<std::string> errors;
    bool file = true; // a file was traced: the progress line counts it
};

// The parts of a run over many files that RunInOrder brings together.
struct OrderedRun {
    // Gives the run's entries in order to `submit`, until that returns false.
    std::function<void(const std::function<bool(ListEntry&&)>& submit)> source;
    // Traces a file; called on the worker threads, so it must share nothing it changes.
    std::function<void(const std::string& file, FileOutcome& outcome)> trace;
    // Hands an outcome on, on the calling thread; false ends the run.
    std::function<bool(const FileOutcome& outcome)> write;
};

// The most worker threads a run starts, whatever it is asked for.
inline constexpr int MaxJobs = 256;

// Runs `run` with its files traced on up to `jobs` worker threads (started as work comes),
// the entries read on a thread of their own, and every outcome written on the calling
// thread in the order of the entries. At most 8 entries a worker are in flight, so memory
// does not grow with the number of files. An exception raised by the source or a trace
// is raised again here once every thread has ended.
void RunInOrder(const OrderedRun& run, int jobs);

// The number of processors this process may run on, at least 1.
int UsableProcessors();

} // namespace cli
