#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// The name of standard input in messages.
inline constexpr std::string_view StandardInputName = "標準輸入 (standard input)";

// The file's name in messages: "-" is standard input.
inline std::string ShownFileName(const std::string& file) {
    return file == "-" ? std::string(StandardInputName) : file;
}

struct TraceRun;

// Reads the lens file `file` ("-": the stream) and traces it as --trace does; raises
// Exception, its message starting with the file's name, when the file is refused. Called on
// worker threads, several files at once: it changes nothing it shares.
using LensTracer = std::function<TraceRun(const std::string& file, std::istream& in)>;

// What a run over many files is given: the lens files, or the lists naming them.
struct ManyFiles {
    std::vector<std::string> names; // lens files; with `lists`, the lists ("-" is `in`)
    bool lists = false;             // the names are of lists, one lens file a line
    bool nullSeparated = false;     // the lists' names are each ended by a NUL byte
    bool json = false;
    bool reversed = false;
    int jobs = 1; // files traced at once, on worker threads when more than one
};

// Traces every file with `trace`, as --trace does one, `request.jobs` files at once, and writes
// each file's results, in the order the files were named, as soon as it and the files before it
// are done (the same bytes whatever the number of jobs): with `json` one object a line (JSON
// Lines), "file" its first member and the object --trace --json prints after it; a refused file
// gets "file", the four texts as null and its refusal under "errors". Without `json`, every line
// --trace prints, preceded by the file's name and a tab, and nothing for a file that failed. A
// refused file or a failed command is said on `err` for its file, when its turn comes, and the
// others go on. In a list every line that is not empty names a file, as it stands (see NameList).
// In the text output a tab, a line end and a backslash in the file's name are written as "\t", "\n"
// and "\\". With `errIsTerminal` a progress line runs on `err` (see TraceProgress). Returns 0, or 1
// when a file, a list or standard output failed.
int TraceManyFiles(const ManyFiles& request, const LensTracer& trace, std::istream& in,
                   std::ostream& out, std::ostream& err, bool errIsTerminal);

} // namespace cli
