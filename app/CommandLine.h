#pragma once

#include "Json.h"
#include "prescription/PrescriptionFile.h"
#include "trace/FirstOrder.h"
#include "trace/TraceCommands.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// The program's command line:
//     paraxial [FILE]                                  the window, with FILE opened
//     paraxial --trace FILE|- [--json] [--reversed]    a trace without a window
//     paraxial --help | --version
// Nothing here uses Qt: the command-line forms run without a display.

constexpr int ExitSuccess = 0;
constexpr int ExitFailure = 1; // a command failed; its message went to standard error
constexpr int ExitUsage = 2;   // the arguments were not understood

// Runs --trace, --help or --version when the arguments ask for one of them, and gives
// the exit code; none when they ask for the window. Usage errors are reported here.
std::optional<int> RunCommandLine(int argc, const char* const* argv, std::istream& in,
                                  std::ostream& out, std::ostream& err);

// The arguments left for the window once Qt has taken its own: at most one FILE, or
// the usage error that they are.
struct WindowArguments {
    std::optional<std::string> file;
    std::optional<std::string> usageError;
};
WindowArguments ParseWindowArguments(int argc, const char* const* argv);

// Prints "paraxial: MESSAGE" and where to find help to `err`.
void ReportUsageError(std::ostream& err, const std::string& message);

// What one --trace run found: the first-order data in extended precision of the lens as
// the file gave it, the results of the forward and the reverse trace, and the table as
// the reverse trace left it.
struct TraceRun {
    FirstOrderResult firstOrder;
    ResultTexts forward;
    ResultTexts reverse;
    std::vector<SurfaceTexts> reversed;
};

// Loads the file's surfaces into a table of their own and presses "執行(正向追跡)" and
// then "執行(逆向追跡)" on it. Raises what the commands raise.
TraceRun TraceLens(const std::vector<SurfaceTexts>& lens);

// The output of --trace: four lines "key<TAB>text" (bfd, bpp, ffd, fpp), then with
// `reversed` the table as the reverse trace left it, in the file format, unquoted.
std::string TraceText(const TraceRun& run, bool reversed);

// The object --json prints; its first four members are the four texts of TraceText,
// the first-order data of the lens as the file gave it follows.
JsonValue::Object TraceJson(const TraceRun& run, bool reversed);
