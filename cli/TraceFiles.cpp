#include "TraceFiles.h"

#include "CommandLine.h"
#include "JsonWriter.h"
#include "NameList.h"
#include "ParallelTraces.h"
#include "StandardOutput.h"
#include "TraceProgress.h"
#include "TraceRun.h"
#include "platform/Exceptions.h"

#include <array>
#include <cerrno>
#include <fstream>
#include <istream>
#include <ostream>
#include <system_error>
#include <utility>

namespace cli {

namespace {

// Standard output is written in pieces of about this size, not flushed for every file.
constexpr std::size_t OutputPiece = 1 << 16;

// The file's name as the first column of the text output shows it: a tab, a line end and
// a backslash in it written as "\t", "\n" and "\\", so that every line still splits at its
// first tab.
std::string fileColumn(std::string_view file) {
    std::string column;
    column.reserve(file.size() + 1);
    for (const char c : file) {
        switch (c) {
        case '\t':
            column += "\\t";
            break;
        case '\n':
            column += "\\n";
            break;
        case '\\':
            column += "\\\\";
            break;
        default:
            column += c;
        }
    }
    column += '\t';
    return column;
}

void putWithFileColumn(std::string& output, const std::string& file, const std::string& text) {
    const std::string column = fileColumn(file);
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        output += column;
        output.append(text, start, end + 1 - start);
        start = end + 1;
    }
}

// Traces one file: its text for standard output at the end of `output`, its lines for
// standard error into `errors`.
void traceInto(const std::string& file, std::istream& in, const ManyFiles& request,
               const LensTracer& trace, std::string& output, std::vector<std::string>& errors) {
    const std::size_t start = output.size();
    try {
        const TraceRun run = trace(file, in);
        errors = FailureLines(run, ShownFileName(file));
        if (request.json) {
            AppendJsonLine(output, [&](JsonWriter& json) {
                json.BeginObject();
                json.Key("file").String(file);
                WriteTraceMembers(json, run, request.reversed, file);
                json.EndObject();
            });
        } else if (run.failures.empty()) {
            putWithFileColumn(output, file, TraceText(run, request.reversed));
        }
    } catch (const Exception& refusal) {
        output.resize(start);
        if (request.json) {
            const std::vector<CommandFailure> read{
                {"read", refusal.MessageLine(), refusal.Place()}};
            AppendJsonLine(output, [&](JsonWriter& json) {
                json.BeginObject();
                json.Key("file").String(file);
                for (const JsonKey key : std::array<JsonKey, 4>{"bfd", "bpp", "ffd", "fpp"}) {
                    json.Key(key).Null();
                }
                WriteErrorsJson(json.Key("errors"), read, file);
                json.EndObject();
            });
        }
        errors.assign(1, refusal.MessageLine());
    }
}

// Traces one file into `outcome`: its text for standard output and its lines for standard
// error.
void traceOne(const std::string& file, std::istream& in, const ManyFiles& request,
              const LensTracer& trace, FileOutcome& outcome) {
    outcome.output.clear();
    outcome.file = true;
    traceInto(file, in, request, trace, outcome.output, outcome.errors);
}

// Standard output and standard error of the run: each outcome's errors said and its text
// gathered and written in pieces, in the order the outcomes come.
class RunOutput {
  public:
    RunOutput(std::ostream& out, std::ostream& err, bool errIsTerminal)
        : out_(out), err_(err), progress_(err, errIsTerminal) {}

    // False once standard output has failed: nothing more is worth doing.
    bool Write(const FileOutcome& outcome) {
        pending_ += outcome.output;
        return Written(outcome);
    }

    // The output not yet written, for a run on this thread to add to where it stands.
    std::string& Pending() { return pending_; }

    // As Write, for an outcome whose output is in Pending() already.
    bool Written(const FileOutcome& outcome) {
        if (!outcome.errors.empty()) {
            failed_ = true;
            progress_.Clear();
            for (const std::string& line : outcome.errors) {
                err_ << "paraxial: " << line << '\n';
            }
        }
        if (outcome.file) {
            progress_.FileDone();
        }
        return pending_.size() < OutputPiece || flush();
    }

    int Finish() {
        const bool written = flush();
        progress_.Clear();
        return failed_ || !written ? ExitFailure : ExitSuccess;
    }

  private:
    bool flush() {
        if (outputFailed_) {
            return false;
        }
        progress_.Clear();
        outputFailed_ = !WriteStandardOutput(out_, err_, pending_);
        pending_.clear();
        return !outputFailed_;
    }

    std::ostream& out_;
    std::ostream& err_;
    TraceProgress progress_;
    std::string pending_;
    bool failed_ = false;
    bool outputFailed_ = false;
};

using Submit = std::function<bool(ListEntry&&)>;

ListEntry refusedEntry(std::string message) {
    return {{}, std::move(message)};
}

// Gives the files a list names, a line each; false once `submit` said to stop.
bool submitList(const std::string& list, const ManyFiles& request, std::istream& in,
                const Submit& submit) {
    std::ifstream file;
    if (list != "-") {
        file.open(list);
        if (!file) {
            const std::string reason = std::generic_category().message(errno);
            return submit(refusedEntry(list + ": 無法開啟 / cannot open: " + reason));
        }
    }
    NameList names(list == "-" ? in : file, ShownFileName(list), request.nullSeparated);
    while (std::optional<ListEntry> entry = names.Next()) {
        // A list names files: "-" is the file of that name, not standard input.
        if (entry->name == "-") {
            entry->name = "./-";
        }
        if (!submit(std::move(*entry))) {
            return false;
        }
    }
    return true;
}

// Gives every entry of the run in order: the files, or the files the lists name.
void submitAll(const ManyFiles& request, std::istream& in, const Submit& submit) {
    for (const std::string& name : request.names) {
        if (!(request.lists ? submitList(name, request, in, submit) : submit({name, {}}))) {
            return;
        }
    }
}

} // namespace

int TraceManyFiles(const ManyFiles& request, const LensTracer& trace, std::istream& in,
                   std::ostream& out, std::ostream& err, bool errIsTerminal) {
    RunOutput output(out, err, errIsTerminal);
    if (request.jobs <= 1) {
        FileOutcome outcome;
        submitAll(request, in, [&](ListEntry&& entry) {
            if (entry.refusal) {
                outcome = {{}, {std::move(*entry.refusal)}, false};
                return output.Write(outcome);
            }
            // The file's text goes straight after what is waiting to be written.
            outcome.file = true;
            traceInto(entry.name, in, request, trace, output.Pending(), outcome.errors);
            return output.Written(outcome);
        });
    } else {
        RunInOrder(
            {.source = [&](const Submit& submit) { submitAll(request, in, submit); },
             .trace = [&](const std::string& file,
                          FileOutcome& outcome) { traceOne(file, in, request, trace, outcome); },
             .write = [&](const FileOutcome& outcome) { return output.Write(outcome); }},
            request.jobs);
    }
    return output.Finish();
}

} // namespace cli
