#pragma once

#include <iosfwd>
#include <optional>
#include <string>

namespace cli {

// The program's command line:
//     paraxial [FILE]                                  the window, with FILE opened
//     paraxial --trace FILE|- [--json] [--reversed]    a trace without a window
//     paraxial --trace FILE... | --trace-list LIST...  many files in one run
//     paraxial --help | --version
// Nothing here uses Qt: the command-line forms run without a display.

constexpr int ExitSuccess = 0;
constexpr int ExitFailure = 1; // a command failed; its message went to standard error
constexpr int ExitUsage = 2;   // the arguments were not understood

// Runs --trace, --help or --version when the arguments ask for one of them, and gives
// the exit code; none when they ask for the window. Usage errors are reported here.
// `errIsTerminal`: `err` is a terminal, where a run over many files shows its progress.
std::optional<int> RunCommandLine(int argc, const char* const* argv, std::istream& in,
                                  std::ostream& out, std::ostream& err, bool errIsTerminal = false);

// The arguments left for the window once Qt has taken its own: at most one FILE, or
// the usage error that they are.
struct WindowArguments {
    std::optional<std::string> file;
    std::optional<std::string> usageError;
};
WindowArguments ParseWindowArguments(int argc, const char* const* argv);

// Prints "paraxial: MESSAGE" and where to find help to `err`.
void ReportUsageError(std::ostream& err, const std::string& message);

} // namespace cli
