#pragma once

#include "JsonWriter.h"
#include "lensfiles/ZmxImport.h"
#include "lensfiles/csv/PrescriptionFile.h"
#include "optics/Analysis.h"
#include "trace/TraceCommands.h"

#include <optional>
#include <string>
#include <vector>

namespace cli {

// A command of one --trace run that failed: which one, its message (with its English
// when it has one) and the place whose text raised it, empty when none is known.
struct CommandFailure {
    std::string command; // "forward trace" or "reverse trace"
    std::string message;
    std::string place;
};

// What one --trace run found: the analysis in extended precision of the lens as the file
// gave it (first-order data, imaging with its settings, aberrations), the results of the
// forward and the reverse trace (none where the command failed), the table as the reverse
// trace left it, and the failures.
struct TraceRun {
    optics::Analysis analysis;
    std::optional<ResultTexts> forward;
    std::optional<ResultTexts> reverse;
    std::vector<lensfiles::SurfaceTexts> reversed; // empty when the reverse trace failed
    std::vector<CommandFailure> failures;
    bool imagingSet = false;                      // some imaging setting is given
    std::optional<lensfiles::ImportNotes> import; // what reading a .zmx file did; none for CSV
};

// Analyses `reading`, the lens `lens` with its settings read into the model, then loads
// the surfaces into a table of their own and presses "執行(正向追跡)" and then
// "執行(逆向追跡)" on it; a command that fails is recorded and the next one runs. The
// commands take what the model's reading converted `lens`'s texts to, so that no text is
// converted twice: `reading` must be of these same texts.
// `imagingSet` says whether any setting was given; without `analysed` the lens is not
// analysed (nothing shown needs it). Raises only what loading the surfaces raises.
TraceRun TraceLens(std::vector<lensfiles::SurfaceTexts> lens, const optics::LensReading& reading,
                   bool imagingSet, const rays::RayAnalysisOptions& rayOptions = {},
                   bool analysed = true);

// The failures as --json lists them under "errors": [{command, message, file, place}],
// place null when none is known.
void WriteErrorsJson(JsonWriter& json, const std::vector<CommandFailure>& failures,
                     const std::string& file);

// The failures as the lines --trace writes after "paraxial: ": "FILE: COMMAND: PLACE:
// MESSAGE", the place left out when none is known.
std::vector<std::string> FailureLines(const TraceRun& run, const std::string& file);

// The output of --trace when both commands succeeded: four lines "key<TAB>text" (bfd,
// bpp, ffd, fpp), then with `reversed` the table as the reverse trace left it, in the
// file format, unquoted, then, when an imaging setting is given, the imaging lines and the
// real-ray lines (rays.spot_rms_radius.H, rays.distortion_percent.H, rays.problem).
std::string TraceText(const TraceRun& run, bool reversed);

// The members of the object --json prints, whatever failed, into an object `json` has begun:
// first the four texts (null where their command failed), then "errors" [{command, message,
// file, place}], then the first-order data of the lens as the file gave it, and with
// `reversed` the table as the reverse trace left it (null when it failed), and last, for a
// .zmx file, "import".
void WriteTraceMembers(JsonWriter& json, const TraceRun& run, bool reversed,
                       const std::string& file);

// The distance from the last surface to the paraxial image of `lens` with its settings,
// as a written .zmx file puts it; none where there is no finite image or the lens cannot
// be traced.
std::optional<double> ParaxialImageDistance(const lensfiles::LensFile& lens);

} // namespace cli
