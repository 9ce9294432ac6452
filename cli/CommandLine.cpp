#include "CommandLine.h"

#include "ImagingOptions.h"
#include "JsonWriter.h"
#include "OptionScan.h"
#include "ParallelTraces.h"
#include "RayOptions.h"
#include "StandardOutput.h"
#include "TraceFiles.h"
#include "TraceRun.h"
#include "entry/PrescriptionFileTable.h"
#include "lensfiles/LensFiles.h"
#include "platform/Exceptions.h"
#include "platform/FileBytes.h"
#include "platform/QuotedText.h"

#include <algorithm>
#include <charconv>
#include <istream>
#include <ostream>
#include <string_view>
#include <utility>

#ifndef PARAXIAL_VERSION
#define PARAXIAL_VERSION "unknown"
#endif

namespace cli {

namespace {

constexpr std::string_view UsageText =
    "Usage: paraxial [FILE]\n"
    "       paraxial --trace FILE... [--json] [--reversed] [IMAGING OPTIONS] [RAY OPTIONS]\n"
    "       paraxial --trace-list LIST... [--null] [--json] [--reversed] [IMAGING OPTIONS]\n"
    "                [RAY OPTIONS]\n"
    "       paraxial --convert IN OUT [GLASS OPTIONS]\n"
    "       paraxial --help | --version\n"
    "\n"
    "Without --trace, opens the main window, with the lens FILE (.csv or .zmx) loaded.\n"
    "\n"
    "  --trace FILE  read the prescription FILE (- for standard input), run the forward\n"
    "                and then the reverse trace on it as the window's buttons do, and\n"
    "                print bfd, bpp, ffd and fpp, a key, a tab and the text a line\n"
    "  --json        print one JSON object with the same texts instead (null where\n"
    "                a command failed, with the failures under \"errors\"), followed\n"
    "                by the lens's first-order data in extended precision (efl, power,\n"
    "                the focal distances and principal planes, overall_length,\n"
    "                total_track, system_matrix, afocal, digits, reliable, surfaces)\n"
    "  --reversed    also print the table as the reverse trace left it, in the file\n"
    "                format (with --json: under \"reversed\")\n"
    "  --trace FILE FILE...\n"
    "                trace every FILE in turn: each line printed starts with the\n"
    "                FILE's name and a tab (a tab, a line end and a backslash in it\n"
    "                written \\t, \\n and \\\\); with --json one object a line, its first\n"
    "                member \"file\"; a FILE that fails is reported and the others go on\n"
    "  --trace-list LIST\n"
    "                the same for the files LIST names, one a line (- reads the\n"
    "                names from standard input)\n"
    "  --null        the names in each LIST are ended by NUL bytes, not by lines\n"
    "  --jobs N      trace N files at once (default: one for each processor); the\n"
    "                output is the same, in the order the files were named\n"
    "\n"
    "Imaging options override the file's settings (--json prints the imaging under\n"
    "\"imaging\" and its third-order aberrations and real rays under \"seidel\" and\n"
    "\"real_rays\"; without it, lines imaging.KEY follow once any setting is given):\n"
    "  --object-distance D      from the object to surface 1 (inf: at infinity)\n"
    "  --epd D | --f-number N | --na A   the aperture: entrance pupil diameter,\n"
    "                           f-number (object at infinity) or object-space NA\n"
    "  --field-angle DEG | --object-height H   the field: half field angle (object\n"
    "                           at infinity) or object height\n"
    "  --stop N                 the aperture stop is surface N\n"
    "Each takes its value as the next argument or after \"=\"; one aperture and one\n"
    "field at most (--epd with --f-number, for example, is a usage error).\n"
    "\n"
    "Ray options set the real-ray analyses (--json prints them under \"ray_fans\",\n"
    "\"spots\" and \"field_curves\"; without it, lines rays.spot_rms_radius.H and\n"
    "rays.distortion_percent.H follow the imaging lines for each field fraction H):\n"
    "  --fields H,H,...         the field fractions, each 0 to 1 (default 0,0.7,1;\n"
    "                           only 0 without a field)\n"
    "  --fan-points N           rays in each ray fan, 3 to 10001 (default 21)\n"
    "  --rings N                hexapolar rings of each spot diagram, 1 to 30 (default 6)\n"
    "  --curve-points N         points of the field curves, 2 to 10001 (default 11)\n"
    "Each takes its value as the next argument or after \"=\".\n"
    "\n"
    "A .zmx FILE (told by its content) is read as the other tools' sequential lens:\n"
    "  --convert IN OUT         write the lens of IN to OUT, in the format OUT's\n"
    "                           extension names (.csv or .zmx)\n"
    "  --glass NAME=ND[,VD]     the index and Abbe number of a glass NAME the file\n"
    "                           names; may be given more than once\n"
    "  --glass-from-file        take the numbers the file stores for every glass\n"
    "                           the program does not know\n"
    "With --json, the glasses and the commands not used go under \"import\".\n"
    "\n"
    "  --help        print this help and exit\n"
    "  --version     print the version and exit\n"
    "  --            end the options: what follows is the FILE, even if it starts with -\n"
    "\n"
    "Options may come in any order.\n"
    "\n"
    "Exit status: 0 on success, 1 when a file or a command fails (the message, with\n"
    "the file, the surface and the column, goes to standard error; only --json prints\n"
    "to standard output then, once the file has been read), 2 for a usage error.\n";

// The lens files, or with `lists` the lists naming them.
struct TraceOptions {
    std::vector<std::string> files;
    lensfiles::GlassChoices glasses;
    bool lists = false;
    bool nullSeparated = false;
    std::optional<int> jobs;
    bool json = false;
    bool reversed = false;
    std::vector<std::string> imaging; // "--name=VALUE", in order
    rays::RayAnalysisOptions rays;
    std::optional<std::string> rayOption; // the first one given
};

class UsageError : public Exception {
  public:
    using Exception::Exception;
};

bool isImagingOption(std::string_view argument) {
    const std::string_view name = argument.substr(0, argument.find('='));
    const auto& names = ImagingOptionNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool isRayOption(std::string_view argument) {
    const std::string_view name = argument.substr(0, argument.find('='));
    const auto& names = RayOptionNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool isGlassOption(std::string_view argument) {
    return argument == "--glass" || argument.starts_with("--glass=") ||
           argument == "--glass-from-file";
}

bool isCommandLineOption(std::string_view argument) {
    if (argument == "--convert" || isGlassOption(argument)) {
        return true;
    }
    return argument == "--trace" || argument.starts_with("--trace=") ||
           argument == "--trace-list" || argument.starts_with("--trace-list=") ||
           argument == "--json" || argument == "--reversed" || argument == "--null" ||
           argument == "--jobs" || argument.starts_with("--jobs=") || argument == "--help" ||
           argument == "-h" || argument == "--version" || isImagingOption(argument) ||
           isRayOption(argument);
}

bool anyOptionIs(const ScannedArguments& arguments, bool (*wanted)(std::string_view)) {
    return std::any_of(arguments.options.begin(), arguments.options.end(),
                       [wanted](const std::string& option) { return wanted(option); });
}

// Whether `option` is an imaging option; one whose value is unusable is a usage error.
bool isUsableImagingOption(const std::string& option) {
    ImagingSettingTexts scratch;
    const ImagingOptionResult result = ApplyImagingOption(option, scratch);
    if (result.known && result.error) {
        throw UsageError(*result.error);
    }
    return result.known;
}

// Applies a glass option to `choices`; false for another option.
bool readGlassOption(const std::string& option, lensfiles::GlassChoices& choices) {
    if (option == "--glass-from-file") {
        choices.fromFile = true;
    } else if (option.starts_with("--glass=")) {
        const auto given = lensfiles::ReadGivenGlass(option.substr(option.find('=') + 1));
        if (!given) {
            throw UsageError("--glass needs NAME=ND[,VD], ND at least 1 and VD at least 0, not '" +
                             option.substr(option.find('=') + 1) + "'");
        }
        choices.given.push_back(*given);
    } else if (option == "--glass") {
        throw UsageError("--glass needs NAME=ND[,VD]");
    } else {
        return false;
    }
    return true;
}

// N of "--jobs=N": a whole number of at least 1.
int jobsOf(std::string_view option) {
    const std::size_t equals = option.find('=');
    const std::string_view text =
        equals == std::string_view::npos ? std::string_view() : option.substr(equals + 1);
    int jobs = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), jobs);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || jobs < 1) {
        throw UsageError(equals == std::string_view::npos
                             ? "--jobs needs a number of files to trace at once"
                             : "--jobs needs a whole number of at least 1, not " +
                                   SingleQuoted(text));
    }
    return jobs;
}

// The option that works only with --trace, given without it.
std::string givenWithoutTrace(const TraceOptions& options) {
    if (options.json) {
        return "--json";
    }
    if (options.reversed) {
        return "--reversed";
    }
    if (options.nullSeparated) {
        return "--null";
    }
    if (options.jobs) {
        return "--jobs";
    }
    if (options.rayOption) {
        return *options.rayOption;
    }
    if (options.imaging.empty()) {
        return "--glass";
    }
    return options.imaging.front().substr(0, options.imaging.front().find('='));
}

// The options in any order; "--trace=FILE" (or "--trace-list=LIST") names its file, the
// operands are the others.
TraceOptions parseTraceOptions(const ScannedArguments& arguments) {
    TraceOptions options;
    bool haveTrace = false;
    std::vector<std::string> files;
    for (const std::string& option : arguments.options) {
        const bool list = option == "--trace-list" || option.starts_with("--trace-list=");
        if (list || option == "--trace" || option.starts_with("--trace=")) {
            if (haveTrace) {
                throw UsageError(list == options.lists
                                     ? option.substr(0, option.find('=')) + " is given twice"
                                     : "--trace and --trace-list cannot be given together");
            }
            haveTrace = true;
            options.lists = list;
            if (const std::size_t equals = option.find('='); equals != std::string::npos) {
                files.push_back(option.substr(equals + 1));
            }
        } else if (option == "--json") {
            options.json = true;
        } else if (option == "--null") {
            options.nullSeparated = true;
        } else if (option == "--jobs" || option.starts_with("--jobs=")) {
            options.jobs = jobsOf(option);
        } else if (option == "--reversed") {
            options.reversed = true;
        } else if (readGlassOption(option, options.glasses)) {
        } else if (isUsableImagingOption(option)) {
            options.imaging.push_back(option);
        } else if (isRayOption(option)) {
            const RayOptionResult result = ApplyRayOption(option, options.rays);
            if (result.error) {
                throw UsageError(*result.error);
            }
            if (!options.rayOption) {
                options.rayOption = option.substr(0, option.find('='));
            }
        } else {
            throw UsageError("unknown option '" + option + "'");
        }
    }
    if (!haveTrace) {
        throw UsageError(givenWithoutTrace(options) + " works only with --trace");
    }
    if (const auto conflict = ConflictingImagingOptions(options.imaging)) {
        throw UsageError(*conflict);
    }
    if (options.nullSeparated && !options.lists) {
        throw UsageError("--null works only with --trace-list");
    }
    files.insert(files.end(), arguments.operands.begin(), arguments.operands.end());
    if (files.empty() || std::ranges::find(files, "") != files.end()) {
        throw UsageError(options.lists ? "--trace-list needs a LIST (- for standard input)"
                                       : "--trace needs a FILE (- for standard input)");
    }
    if (std::ranges::count(files, "-") > 1) {
        throw UsageError("standard input (-) can be read only once");
    }
    options.files = std::move(files);
    return options;
}

// The problems of `settings` for `reading`'s lens of `surfaceCount` surfaces: the
// model reads settings only with readable surfaces, so they are read alone otherwise.
std::vector<ImagingProblem> problemsOf(const optics::LensReading& reading,
                                       const ImagingSettingTexts& settings, int surfaceCount) {
    return reading.errors.empty() ? reading.problems
                                  : optics::SettingProblems(settings, surfaceCount);
}

// The file, and for a CSV file the lens read into the model as it is parsed: the model's
// reading of the texts is the check of the file's settings, so each text is converted
// once. A .zmx file's lens is read into the model after it is imported.
lensfiles::ImportedLens readLens(const std::string& file, std::istream& in,
                                 const lensfiles::GlassChoices& glasses,
                                 std::optional<optics::LensReading>& reading) {
    const lensfiles::SettingsCheck readIntoModel = [&reading](const lensfiles::LensFile& lens) {
        reading = optics::ReadLens(lens);
        return problemsOf(*reading, lens.settings, static_cast<int>(lens.surfaces.size()));
    };
    if (file == "-") {
        try {
            return lensfiles::ReadAnyLensFile(
                ReadStreamBytes(in, lensfiles::MaxPrescriptionFileBytes), glasses, readIntoModel);
        } catch (const Exception& error) {
            throw Exception(std::string(StandardInputName) + ": " + error.Message());
        }
    }
    return lensfiles::LoadAnyLensFile(file, file, glasses, InterruptedSave::Refuse, readIntoModel);
}

lensfiles::ImportedLens readLens(const std::string& file, std::istream& in,
                                 const lensfiles::GlassChoices& glasses) {
    std::optional<optics::LensReading> reading;
    return readLens(file, in, glasses, reading);
}

// The lens of the file with the options' settings in place of its own; a setting the
// options make unusable is a usage error.
TraceRun traceFile(const TraceOptions& options, const std::string& file, std::istream& in) {
    std::optional<optics::LensReading> reading;
    lensfiles::ImportedLens imported = readLens(file, in, options.glasses, reading);
    lensfiles::LensFile& lens = imported.lens;
    if (!reading) {
        reading = optics::ReadLens(lens);
    }
    if (!options.imaging.empty()) {
        for (const std::string& option : options.imaging) {
            ApplyImagingOption(option, lens.settings);
        }
        reading = optics::WithSettings(*reading, lens.settings);
        const std::vector<ImagingProblem> problems =
            problemsOf(*reading, lens.settings, static_cast<int>(lens.surfaces.size()));
        if (!problems.empty()) {
            throw UsageError(problems.front().message);
        }
    }
    const bool imagingSet = !lens.settings.AllDefault();
    rays::RayAnalysisOptions rays = options.rays;
    rays.traced = imagingSet || options.rayOption.has_value();
    // Without --json only the imaging lines, printed once a setting is given, show the analysis.
    const bool analysed = options.json || imagingSet;
    TraceRun run = TraceLens(std::move(lens.surfaces), *reading, imagingSet, rays, analysed);
    run.import = std::move(imported.notes);
    return run;
}

// --convert IN OUT: the lens of IN written to OUT in the format OUT's extension names.
int runConvert(const ScannedArguments& arguments, std::istream& in, std::ostream& err) {
    lensfiles::GlassChoices glasses;
    for (const std::string& option : arguments.options) {
        if (option != "--convert" && !readGlassOption(option, glasses)) {
            throw UsageError(option.substr(0, option.find('=')) +
                             " cannot be given with --convert");
        }
    }
    if (arguments.operands.size() != 2) {
        throw UsageError("--convert needs IN and OUT");
    }
    const std::string& output = arguments.operands[1];
    const auto format = lensfiles::FormatOfFileName(output);
    if (!format) {
        throw UsageError("--convert writes .csv or .zmx, not '" + output + "'");
    }
    try {
        const lensfiles::ImportedLens lens = readLens(arguments.operands[0], in, glasses);
        lensfiles::WriteLensFileAs(output, output, lens.lens, *format,
                                   ParaxialImageDistance(lens.lens));
    } catch (const Exception& error) {
        err << "paraxial: " << error.MessageLine() << '\n';
        return ExitFailure;
    }
    return ExitSuccess;
}

int runTrace(const TraceOptions& options, std::istream& in, std::ostream& out, std::ostream& err,
             bool errIsTerminal) {
    if (options.lists || options.files.size() > 1) {
        // A setting the options make unusable for one of many files is that file's failure.
        return TraceManyFiles(
            {.names = options.files,
             .lists = options.lists,
             .nullSeparated = options.nullSeparated,
             .json = options.json,
             .reversed = options.reversed,
             .jobs = options.jobs.value_or(UsableProcessors())},
            [&options](const std::string& file, std::istream& input) {
                return traceFile(options, file, input);
            },
            in, out, err, errIsTerminal);
    }
    const std::string& file = options.files.front();
    std::string output;
    std::vector<std::string> failures;
    try {
        const TraceRun run = traceFile(options, file, in);
        if (options.json) {
            AppendJsonLine(output, [&](JsonWriter& json) {
                json.BeginObject();
                WriteTraceMembers(json, run, options.reversed, file);
                json.EndObject();
            });
        } else if (run.failures.empty()) {
            output = TraceText(run, options.reversed);
        }
        failures = FailureLines(run, ShownFileName(file));
    } catch (const UsageError&) {
        throw;
    } catch (const Exception& error) {
        err << "paraxial: " << error.MessageLine() << '\n';
        return ExitFailure;
    }
    for (const std::string& failure : failures) {
        err << "paraxial: " << failure << '\n';
    }
    const bool written = WriteStandardOutput(out, err, output);
    return failures.empty() && written ? ExitSuccess : ExitFailure;
}

} // namespace

void ReportUsageError(std::ostream& err, const std::string& message) {
    err << "paraxial: " << message << "\nTry 'paraxial --help' for more information.\n";
}

std::optional<int> RunCommandLine(int argc, const char* const* argv, std::istream& in,
                                  std::ostream& out, std::ostream& err, bool errIsTerminal) {
    std::vector<std::string_view> valueOptions = ImagingOptionNames();
    valueOptions.insert(valueOptions.end(), RayOptionNames().begin(), RayOptionNames().end());
    valueOptions.push_back("--jobs");
    valueOptions.push_back("--glass");
    const ScannedArguments arguments = ScanArguments(argc, argv, valueOptions);
    if (!anyOptionIs(arguments, isCommandLineOption)) {
        return std::nullopt;
    }
    const auto printed = [&](std::string_view text) {
        return WriteStandardOutput(out, err, text) ? ExitSuccess : ExitFailure;
    };
    if (anyOptionIs(arguments, [](std::string_view a) { return a == "--help" || a == "-h"; })) {
        return printed(UsageText);
    }
    if (anyOptionIs(arguments, [](std::string_view a) { return a == "--version"; })) {
        return printed("paraxial " PARAXIAL_VERSION "\n");
    }
    try {
        if (anyOptionIs(arguments, [](std::string_view a) { return a == "--convert"; })) {
            return runConvert(arguments, in, err);
        }
        const TraceOptions options = parseTraceOptions(arguments);
        return runTrace(options, in, out, err, errIsTerminal);
    } catch (const UsageError& error) {
        ReportUsageError(err, error.Message());
        return ExitUsage;
    }
}

WindowArguments ParseWindowArguments(int argc, const char* const* argv) {
    const ScannedArguments scanned = ScanArguments(argc, argv);
    WindowArguments arguments;
    if (!scanned.options.empty()) {
        arguments.usageError = "unknown option '" + scanned.options.front() + "'";
    } else if (std::ranges::find(scanned.operands, "-") != scanned.operands.end()) {
        arguments.usageError = "standard input (-) can be read only with --trace";
    } else if (scanned.operands.size() > 1) {
        arguments.usageError = "the window opens only one FILE";
    } else if (!scanned.operands.empty()) {
        arguments.file = scanned.operands.front();
    }
    return arguments;
}

} // namespace cli
