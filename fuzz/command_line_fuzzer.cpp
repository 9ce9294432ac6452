// Attacks the command line with arbitrary arguments and standard input. The input is the
// arguments, each ended by a NUL byte, then what standard input holds. Whatever they are:
// the window is asked for only without a command-line option, a usage error exits with 2
// and a failure with 1, both with "paraxial: " on standard error and nothing on standard
// output but, for --json, the one object, and a trace that succeeds prints its four lines;
// a run over many files (--trace-list included) prints a line for each, as they go.
// The arguments are looked up in a small folder of the fuzzer's own (LensTree), made once
// and removed when the fuzzer ends; they stay inside it: no absolute path, no "..". A file
// beside which an interrupted save left its old content is never traced.
#include "Invariant.h"
#include "cli/CommandLine.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The folder the runs look in, made the current folder: a good and a refused lens, a file
// no one but root may read, a folder (a lens inside), a FIFO with no writer, a lens left
// by an interrupted save, and a list naming them all and a file that is not there.
// Removed, with everything in it, when the fuzzer ends.
class LensTree {
  public:
    LensTree() {
        std::string pattern = (fs::temp_directory_path() / "paraxial-fuzz-cli-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            return;
        }
        root_ = pattern;
        const std::string good = "surface,r,d,nd\n1,60,6,1.516330\n2,-120,,\n";
        std::ofstream(root_ / "good.csv") << good;
        std::ofstream(root_ / "bad.csv") << "surface,r,d\n1,60\n";
        std::ofstream(root_ / "secret.csv") << good;
        fs::permissions(root_ / "secret.csv", fs::perms::none);
        fs::create_directory(root_ / "folder");
        std::ofstream(root_ / "folder" / "inner.csv") << good;
        std::ofstream(root_ / "torn.csv") << good;
        std::ofstream(root_ / ".torn.csv.paraxial-interrupted") << good;
        std::ofstream(root_ / "list.txt")
            << "good.csv\nbad.csv\nsecret.csv\nfolder\nfolder/inner.csv\nfifo\ntorn.csv\n"
               "missing.csv\n";
        made_ = ::mkfifo((root_ / "fifo").c_str(), 0644) == 0 && ::chdir(root_.c_str()) == 0;
    }
    LensTree(const LensTree&) = delete;
    LensTree& operator=(const LensTree&) = delete;
    ~LensTree() {
        if (!root_.empty()) {
            std::error_code ignored;
            fs::remove_all(root_, ignored);
        }
    }
    [[nodiscard]] bool Made() const { return made_; }

  private:
    fs::path root_;
    bool made_ = false;
};

void enterLensTree() {
    static const LensTree tree;
    RequireInvariant(tree.Made(), "no folder of lenses");
}

// Whether `argument` stays in the folder: no absolute path, no way up.
bool staysInside(std::string_view argument) {
    const std::string_view value = argument.substr(argument.find('=') + 1);
    return !argument.starts_with('/') && !value.starts_with('/') &&
           argument.find("..") == std::string_view::npos;
}

// A list is read as it is opened, and opening a FIFO no one writes to waits for a writer:
// the FIFO is a lens file's name only (lens files are refused as not regular unopened).
bool opensTheFifoAsAList(const std::vector<std::string>& arguments) {
    const bool lists = std::any_of(arguments.begin(), arguments.end(), [](const std::string& a) {
        return a.starts_with("--trace-list");
    });
    return lists && std::any_of(arguments.begin(), arguments.end(),
                                [](const std::string& a) { return a.ends_with("fifo"); });
}

bool isTraceOutput(const std::string& out) {
    std::istringstream lines(out);
    std::string line;
    for (const char* key : {"bfd\t", "bpp\t", "ffd\t", "fpp\t"}) {
        if (!std::getline(lines, line) || !line.starts_with(key)) {
            return false;
        }
    }
    return true;
}

// Output of a run over many files: every line a file's name, a tab and a line of --trace,
// or with --json every line one object that starts with its "file".
bool isManyFileOutput(const std::string& out, bool json) {
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line)) {
        const bool fits = json ? line.starts_with("{\"file\":") && line.ends_with('}')
                               : line.find('\t') != std::string::npos;
        if (!fits) {
            return false;
        }
    }
    return out.ends_with('\n');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    enterLensTree();
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> arguments{"paraxial"};
    for (std::size_t end = bytes.find('\0'); end != std::string_view::npos && arguments.size() < 8;
         end = bytes.find('\0')) {
        arguments.emplace_back(bytes.substr(0, end));
        bytes.remove_prefix(end + 1);
    }
    if (!std::all_of(arguments.begin(), arguments.end(), staysInside) ||
        opensTheFifoAsAList(arguments)) {
        return 0;
    }
    std::vector<const char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(argument.c_str());
    }
    const int argc = static_cast<int>(argv.size());

    std::istringstream in{std::string(bytes)};
    std::ostringstream out;
    std::ostringstream err;
    const auto exitCode = cli::RunCommandLine(argc, argv.data(), in, out, err);
    bool asksForJson = false;
    bool asksForLists = false;
    for (const std::string& argument : arguments) {
        asksForJson = asksForJson || argument == "--json";
        asksForLists = asksForLists || argument.starts_with("--trace-list");
    }
    if (!exitCode) {
        RequireInvariant(out.str().empty() && err.str().empty(),
                         "the window's arguments printed text");
        const cli::WindowArguments window = cli::ParseWindowArguments(argc, argv.data());
        RequireInvariant(window.file.has_value() + window.usageError.has_value() <= 1,
                         "both a file and a usage error");
        return 0;
    }
    switch (*exitCode) {
    case cli::ExitSuccess:
        RequireInvariant(err.str().empty(), "success with a message", err.str());
        // Only lists can name no file at all.
        RequireInvariant(!out.str().empty() || asksForLists, "success printed nothing");
        break;
    case cli::ExitFailure:
        // Once the file has been read, --json prints its object whatever failed; a run
        // over many files prints what the files that did not fail gave.
        RequireInvariant(
            out.str().empty() ||
                (asksForJson && out.str().starts_with("{\"bfd\":") && out.str().ends_with("}\n")) ||
                isManyFileOutput(out.str(), asksForJson),
            "failure printed to standard output", out.str());
        RequireInvariant(err.str().starts_with("paraxial: "), "failure message", err.str());
        break;
    case cli::ExitUsage:
        RequireInvariant(out.str().empty(), "usage error printed to standard output", out.str());
        RequireInvariant(err.str().starts_with("paraxial: "), "failure message", err.str());
        break;
    default:
        FailInvariant("exit code", std::to_string(*exitCode));
    }
    const bool asksForHelp = out.str().starts_with("Usage: ") || out.str().starts_with("paraxial ");
    const bool namesTheTornFile =
        std::any_of(arguments.begin(), arguments.end(), [](const std::string& argument) {
            return argument == "torn.csv" || argument.ends_with("=torn.csv");
        });
    RequireInvariant(*exitCode != cli::ExitSuccess || asksForHelp || !namesTheTornFile,
                     "a file left by an interrupted save was traced", out.str());
    if (*exitCode == cli::ExitSuccess && !asksForHelp && !out.str().starts_with("{")) {
        RequireInvariant(isTraceOutput(out.str()) || isManyFileOutput(out.str(), false) ||
                             (asksForLists && out.str().empty()),
                         "trace output", out.str());
    }
    return 0;
}
