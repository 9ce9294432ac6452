#include "TraceRun.h"

#include "AberrationJson.h"
#include "FirstOrderJson.h"
#include "ImagingJson.h"
#include "ImportJson.h"
#include "RayJson.h"
#include "platform/Exceptions.h"
#include "prescription/LensCells.h"

#include <string>
#include <utility>

namespace cli {

namespace {

constexpr const char* ForwardCommand = "forward trace";
constexpr const char* ReverseCommand = "reverse trace";

// The window's name of a command, caption and English, for the error lines.
std::string shownCommand(const std::string& command) {
    return command == ForwardCommand ? "執行(正向追跡) / forward trace"
                                     : "執行(逆向追跡) / reverse trace";
}

template <class Command>
std::optional<ResultTexts> runRecorded(const char* name, std::vector<CommandFailure>& failures,
                                       Command command) {
    try {
        return command();
    } catch (const Exception& error) {
        failures.push_back({name, error.MessageLine(), error.Place()});
        return std::nullopt;
    }
}

void writeTextOrNull(JsonWriter& json, const std::optional<ResultTexts>& texts,
                     std::string ResultTexts::*member) {
    if (texts) {
        json.String((*texts).*member);
    } else {
        json.Null();
    }
}

} // namespace

TraceRun TraceLens(std::vector<lensfiles::SurfaceTexts> lens, const optics::LensReading& reading,
                   bool imagingSet, const rays::RayAnalysisOptions& rayOptions, bool analysed) {
    TraceRun run;
    if (analysed) {
        run.analysis = optics::Analyse(reading, rayOptions);
    }
    run.imagingSet = imagingSet;
    // The two commands read only the rows in use, each text converted once, and the
    // reverse trace turns these rows alone: no table is filled for them. The count is
    // the one ApplyPrescription gives the table's count box.
    const std::string countText = std::to_string(lens.size());
    LensCells rows(std::move(lens), reading.numbers);
    run.forward =
        runRecorded(ForwardCommand, run.failures, [&] { return RunForwardTrace(rows, countText); });
    run.reverse =
        runRecorded(ReverseCommand, run.failures, [&] { return RunReverseTrace(rows, countText); });
    if (run.reverse) {
        // Every text of the turned rows is one the trace read as a number or one the
        // reversal wrote, so none holds a character the file format refuses.
        run.reversed = std::move(rows).TakeSurfaces();
    }
    return run;
}

void WriteErrorsJson(JsonWriter& json, const std::vector<CommandFailure>& failures,
                     const std::string& file) {
    json.BeginArray();
    for (const CommandFailure& failure : failures) {
        json.BeginObject();
        json.Key("command").String(failure.command);
        json.Key("message").String(failure.message);
        json.Key("file").String(file);
        if (failure.place.empty()) {
            json.Key("place").Null();
        } else {
            json.Key("place").String(failure.place);
        }
        json.EndObject();
    }
    json.EndArray();
}

std::vector<std::string> FailureLines(const TraceRun& run, const std::string& file) {
    std::vector<std::string> lines;
    for (const CommandFailure& failure : run.failures) {
        std::string line = file + ": " + shownCommand(failure.command) + ": ";
        if (!failure.place.empty()) {
            line += failure.place + ": ";
        }
        lines.push_back(line + failure.message);
    }
    return lines;
}

std::string TraceText(const TraceRun& run, bool reversed) {
    std::string text;
    for (const auto& [key, value] : {std::pair{"bfd", run.forward->focalDistance},
                                     {"bpp", run.forward->principalPlane},
                                     {"ffd", run.reverse->focalDistance},
                                     {"fpp", run.reverse->principalPlane}}) {
        text += std::string(key) + '\t' + value + '\n';
    }
    if (reversed) {
        text += "surface,r,d,nd\n";
        int number = 0;
        for (const lensfiles::SurfaceTexts& row : run.reversed) {
            text += std::to_string(++number) + ',' + row.radius + ',' + row.distance + ',' +
                    row.index + '\n';
        }
    }
    if (run.imagingSet && run.analysis.imaging) {
        text += ImagingText(*run.analysis.imaging);
        text += RayText(run.analysis.rays, run.analysis.imaging->data.has_value());
    }
    return text;
}

void WriteTraceMembers(JsonWriter& json, const TraceRun& run, bool reversed,
                       const std::string& file) {
    writeTextOrNull(json.Key("bfd"), run.forward, &ResultTexts::focalDistance);
    writeTextOrNull(json.Key("bpp"), run.forward, &ResultTexts::principalPlane);
    writeTextOrNull(json.Key("ffd"), run.reverse, &ResultTexts::focalDistance);
    writeTextOrNull(json.Key("fpp"), run.reverse, &ResultTexts::principalPlane);
    WriteErrorsJson(json.Key("errors"), run.failures, file);
    const auto text = [](const std::optional<ResultTexts>& texts,
                         std::string ResultTexts::*member) {
        return texts ? &((*texts).*member) : nullptr;
    };
    const optics::Analysis& analysis = run.analysis;
    WriteFirstOrderMembers(json, analysis.firstOrder,
                           {text(run.forward, &ResultTexts::focalDistance),
                            text(run.forward, &ResultTexts::principalPlane),
                            text(run.reverse, &ResultTexts::focalDistance),
                            text(run.reverse, &ResultTexts::principalPlane)});
    if (analysis.imaging) {
        WriteImagingJson(json.Key("imaging"), *analysis.imaging);
    } else {
        json.Key("imaging").Null();
    }
    WriteAberrationMembers(json, analysis.aberrations);
    WriteRayMembers(json, analysis.rays);
    if (reversed) {
        json.Key("reversed");
        if (run.reverse) {
            json.BeginArray();
            for (const lensfiles::SurfaceTexts& row : run.reversed) {
                json.BeginObject();
                json.Key("r").String(row.radius);
                json.Key("d").String(row.distance);
                json.Key("nd").String(row.index);
                json.EndObject();
            }
            json.EndArray();
        } else {
            json.Null();
        }
    }
    if (run.import) {
        WriteImportJson(json.Key("import"), *run.import);
    }
}

std::optional<double> ParaxialImageDistance(const lensfiles::LensFile& lens) {
    if (lens.surfaces.empty()) {
        return std::nullopt;
    }
    const optics::Analysis analysis = optics::Analyse(optics::ReadLens(lens));
    const auto& imaging = analysis.imaging;
    if (!imaging || !imaging->data || !imaging->data->imageDistance) {
        return std::nullopt;
    }
    return static_cast<double>(*imaging->data->imageDistance);
}

} // namespace cli
