#include "LensFileSettings.h"

#include <stdexcept>

namespace lensfiles {

const std::vector<std::string_view>& OptionalSurfaceColumns() {
    static const std::vector<std::string_view> columns{SemiDiameterColumn, AbbeNumberColumn};
    return columns;
}

std::vector<std::string>& ColumnTexts(ImagingSettingTexts& settings, std::string_view name) {
    if (name == SemiDiameterColumn) {
        return settings.semiDiameters;
    }
    if (name == AbbeNumberColumn) {
        return settings.abbeNumbers;
    }
    throw std::logic_error("no such surface column");
}

const std::vector<std::string_view>& SettingKeys() {
    static const std::vector<std::string_view> keys{
        "object_distance", "epd", "f_number", "na", "field_angle", "object_height", "stop"};
    return keys;
}

std::string& SettingText(ImagingSettingTexts& s, std::string_view key) {
    std::string* const texts[] = {
        &s.objectDistance, &s.entrancePupilDiameter, &s.fNumber,    &s.numericalAperture,
        &s.fieldAngle,     &s.objectHeight,          &s.stopSurface};
    const auto& keys = SettingKeys();
    for (std::size_t k = 0; k < keys.size(); ++k) {
        if (keys[k] == key) {
            return *texts[k];
        }
    }
    throw std::logic_error("no such setting");
}

const std::string& SettingText(const ImagingSettingTexts& s, std::string_view key) {
    return SettingText(const_cast<ImagingSettingTexts&>(s), key);
}

namespace {

// The keys a setting of the problem comes from.
std::vector<std::string_view> keysOf(ImagingSetting setting) {
    switch (setting) {
    case ImagingSetting::ObjectDistance:
        return {"object_distance"};
    case ImagingSetting::Aperture:
        return {"epd", "f_number", "na"};
    case ImagingSetting::Field:
        return {"field_angle", "object_height"};
    case ImagingSetting::Stop:
        return {"stop"};
    case ImagingSetting::SemiDiameter:
    case ImagingSetting::AbbeNumber:
    case ImagingSetting::Lens:
        break;
    }
    return {};
}

int lineOf(const ImagingProblem& problem, const SettingLines& lines) {
    const bool ofASurface = problem.setting == ImagingSetting::SemiDiameter ||
                            problem.setting == ImagingSetting::AbbeNumber;
    if (ofASurface && problem.surface >= 1 &&
        problem.surface <= static_cast<int>(lines.surfaceRows.size())) {
        return lines.surfaceRows[static_cast<std::size_t>(problem.surface - 1)];
    }
    // The last line giving one of the setting's keys: for two apertures, the second.
    int line = 0;
    for (const std::string_view key : keysOf(problem.setting)) {
        for (const auto& [given, at] : lines.keys) {
            if (given == key) {
                line = std::max(line, at);
            }
        }
    }
    return line != 0 ? line : lines.header;
}

} // namespace

std::optional<std::string> RefusedSetting(const std::vector<ImagingProblem>& problems,
                                          const SettingLines& lines) {
    if (problems.empty()) {
        return std::nullopt;
    }
    const ImagingProblem& problem = problems.front();
    const std::string line = std::to_string(lineOf(problem, lines));
    return "第 " + line + " 行 / line " + line + ": " + problem.message;
}

} // namespace lensfiles
