#include "ZmxImport.h"

#include "NumberTexts.h"
#include "entry/GlassCatalog.h"
#include "lensfiles/csv/LensFileSettings.h"
#include "optics/LensReading.h"
#include "prescription/PrescriptionTable.h"
#include "prescription/Utf8Text.h"

#include <algorithm>

namespace lensfiles {

namespace {

// The index text of air as the catalog gives it, what the table shows for an air gap.
const std::string& AirIndexText() {
    static const std::string text = LookUpIndexText("AIR").value_or("1");
    return text;
}

std::string unknownGlassesMessage(const std::vector<UnknownGlass>& glasses) {
    std::string chinese = "不認得的玻璃:";
    std::string english = "unknown glasses:";
    for (const UnknownGlass& unknown : glasses) {
        const ZmxGlass& g = unknown.glass;
        const std::string line = std::to_string(g.line);
        const std::string surface = std::to_string(unknown.surface);
        const std::string name = "\"" + QuotedForMessage(g.name) + "\"";
        const std::string stored =
            "nd " + (g.storedNd.empty() ? "-" : QuotedForMessage(g.storedNd)) + ", vd " +
            (g.storedVd.empty() ? "-" : QuotedForMessage(g.storedVd));
        const bool placeholder = IsLikelyPlaceholder(g);
        chinese += " 第 " + line + " 行第 " + surface + " 面 " + name + " (檔案存的值 " + stored +
                   (placeholder ? ", 可能只是佔位" : "") + ");";
        english += " line " + line + ", surface " + surface + ", " + name + " (stored " + stored +
                   (placeholder ? ", likely a placeholder" : "") + ");";
    }
    return chinese + " 請用 --glass 名稱=nd[,vd] 指定, 或用 --glass-from-file 採用檔案存的值 / " +
           english + " give each with --glass NAME=ND[,VD], or take the stored values with " +
           "--glass-from-file";
}

class Importer {
  public:
    Importer(std::string_view text, const GlassChoices& choices)
        : file_(ReadZmxText(text)), choices_(choices) {}

    ImportedLens Import() {
        checkSurfaces();
        const auto& surfaces = file_.surfaces;
        const int count = static_cast<int>(surfaces.size()) - 2;
        ImportedLens imported;
        imported.notes.emplace();
        LensFile& lens = imported.lens;
        ImportNotes& notes = *imported.notes;
        std::vector<UnknownGlass> unknown;
        SettingLines lines;
        lines.header = surfaces.front().line;
        for (int k = 1; k <= count; ++k) {
            const ZmxSurface& s = surfaces[static_cast<std::size_t>(k)];
            const bool last = k == count;
            SurfaceTexts texts;
            texts.radius = s.curvature == 0 ? "inf" : ShortNumberText(1 / s.curvature);
            if (!last) {
                if (s.infiniteDistance) {
                    RefuseZmxLine(s.distanceLine, "厚度不是數字: \"INFINITY\"",
                                  "the thickness is not a number: \"INFINITY\"");
                }
                texts.distance = ShortNumberText(s.distance);
            } else if (s.distanceLine != 0) {
                notes.imageDistanceLine = s.distanceLine;
                notes.imageDistanceText = s.infiniteDistance ? "inf" : ShortNumberText(s.distance);
                imageDistanceCommand_ = s.distanceCommand;
            }
            std::string abbe;
            if (!last) {
                texts.index = AirIndexText();
            }
            if (s.glass) {
                if (last) {
                    RefuseZmxLine(s.glass->line, "最後一面之後 (像方) 應為空氣",
                                  "the medium after the last surface (image space) must be air");
                }
                if (const auto glass = ResolveGlass(*s.glass, choices_)) {
                    texts.index = glass->nd;
                    abbe = glass->vd;
                    notes.glasses.push_back(
                        {k, s.glass->line, s.glass->name, glass->nd, glass->vd, glass->source});
                } else {
                    unknown.push_back({k, *s.glass});
                }
            }
            if (s.stopLine != 0) {
                lens.settings.stopSurface = std::to_string(k);
                lines.keys.emplace_back("stop", s.stopLine);
            }
            lens.settings.semiDiameters.push_back(
                s.semiDiameter == 0 ? std::string() : ShortNumberText(s.semiDiameter));
            lens.settings.abbeNumbers.push_back(abbe);
            lens.surfaces.push_back(std::move(texts));
            lines.surfaceRows.push_back(s.line);
        }
        if (!unknown.empty()) {
            throw EUnknownGlasses(std::move(unknown));
        }
        const ZmxSurface& object = surfaces.front();
        lens.settings.objectDistance =
            object.infiniteDistance ? "inf" : ShortNumberText(object.distance);
        lines.keys.emplace_back("object_distance",
                                object.distanceLine != 0 ? object.distanceLine : object.line);
        for (const ZmxSetting& setting : file_.settings) {
            SettingText(lens.settings, setting.key) = ShortNumberText(setting.value);
            lines.keys.emplace_back(setting.key, setting.line);
        }
        for (const std::string_view column : OptionalSurfaceColumns()) {
            auto& texts = ColumnTexts(lens.settings, column);
            if (std::ranges::all_of(texts, [](const std::string& t) { return t.empty(); })) {
                texts.clear();
            }
        }
        if (const auto refused =
                RefusedSetting(optics::SettingProblems(lens.settings, count), lines)) {
            throw EPrescriptionFileError(*refused);
        }
        notes.ignored = file_.ignored;
        if (notes.imageDistanceLine != 0) {
            const ZmxLine dropped{notes.imageDistanceLine, imageDistanceCommand_};
            notes.ignored.insert(
                std::ranges::upper_bound(notes.ignored, dropped.line, {}, &ZmxLine::line), dropped);
        }
        return imported;
    }

  private:
    void checkSurfaces() const {
        const auto& surfaces = file_.surfaces;
        if (surfaces.size() < 2) {
            throw EPrescriptionFileError("檔案中沒有像面 (SURF 0 之後的最後一面) / the file has "
                                         "no image surface (the last surface after SURF 0)");
        }
        if (surfaces.size() == 2) {
            RefuseZmxLine(surfaces.back().line, "物面與像面之間沒有任何面",
                          "no lens surface between the object and the image surface");
        }
        if (surfaces.size() - 2 > MaxSurfaces) {
            RefuseZmxLine(surfaces[MaxSurfaces + 1].line, "超過 20 面", "more than 20 surfaces");
        }
        if (const auto& glass = surfaces.front().glass) {
            RefuseZmxLine(glass->line, "物方應為空氣", "the object space must be air");
        }
    }

    ZmxFile file_;
    const GlassChoices& choices_;
    std::string imageDistanceCommand_;
};

} // namespace

EUnknownGlasses::EUnknownGlasses(std::vector<UnknownGlass> glasses, const std::string& fileName)
    : EPrescriptionFileError((fileName.empty() ? "" : fileName + ": ") +
                             unknownGlassesMessage(glasses)),
      glasses_(std::move(glasses)) {}

ImportedLens ImportZmx(std::string_view text, const GlassChoices& choices) {
    return Importer(text, choices).Import();
}

void NoteStoredNumbersTaken(ImportNotes& notes, const std::vector<UnknownGlass>& unknown) {
    for (ImportedGlass& glass : notes.glasses) {
        const auto same = std::ranges::find(unknown, glass.surface, &UnknownGlass::surface);
        if (glass.source != GlassSource::Given || same == unknown.end()) {
            continue;
        }
        const auto stored = ResolveGlass(same->glass, {.fromFile = true, .given = {}});
        if (stored && stored->nd == glass.nd && stored->vd == glass.vd) {
            glass.source = GlassSource::File;
        }
    }
}

std::vector<std::string> ImportNoteLines(const ImportNotes& notes) {
    std::vector<std::string> lines;
    for (const ImportedGlass& g : notes.glasses) {
        lines.push_back("第 " + std::to_string(g.surface) + " 面 / surface " +
                        std::to_string(g.surface) + ": " + g.name + ", nd " + g.nd + ", vd " +
                        (g.vd.empty() ? "-" : g.vd) + " (" + GlassSourceName(g.source) + ")");
    }
    if (notes.imageDistanceLine != 0) {
        const std::string line = std::to_string(notes.imageDistanceLine);
        lines.push_back("第 " + line + " 行: 最後一面到像面的距離 " + notes.imageDistanceText +
                        " 不是透鏡的距離, 已略去 / line " + line +
                        ": the distance from the last surface to the image, " +
                        notes.imageDistanceText + ", is not a lens distance and was dropped");
    }
    return lines;
}

std::vector<std::string> UnusedCommandLines(const ImportNotes& notes) {
    std::vector<std::string> lines;
    for (const ZmxLine& ignored : notes.ignored) {
        if (ignored.line != notes.imageDistanceLine) {
            const std::string line = std::to_string(ignored.line);
            lines.push_back("第 " + line + " 行未使用 / line " + line +
                            " not used: " + QuotedForMessage(ignored.text));
        }
    }
    return lines;
}

} // namespace lensfiles
