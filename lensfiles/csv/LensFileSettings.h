#pragma once

#include "prescription/ImagingProblem.h"
#include "prescription/ImagingSettingTexts.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lensfiles {

// The imaging settings in a lens file. Per surface, optional columns after `nd`, in any
// order, each at most once (today `semi_diameter` and `vd`). For the whole lens, a table after the
// surfaces: a row `setting,value`, then one row a setting:
//     setting,value
//     object_distance,1000
//     epd,12.5
// with the keys below, letters in any case, each at most once. Every text is kept as
// written, so saving and opening again gives the same texts.

// The optional surface columns, in the order they are written.
inline constexpr std::string_view SemiDiameterColumn = "semi_diameter";
inline constexpr std::string_view AbbeNumberColumn = "vd";
const std::vector<std::string_view>& OptionalSurfaceColumns();

// The texts of optional column `name` of `settings`, one a surface.
std::vector<std::string>& ColumnTexts(ImagingSettingTexts& settings, std::string_view name);

inline constexpr std::string_view SettingsHeader = "setting,value";

// The setting keys, in the order they are written, and the text each one sets.
const std::vector<std::string_view>& SettingKeys();
std::string& SettingText(ImagingSettingTexts& settings, std::string_view key);
const std::string& SettingText(const ImagingSettingTexts& settings, std::string_view key);

// Lines of a file where each setting was given, for naming the line of a refused one.
struct SettingLines {
    std::vector<std::pair<std::string, int>> keys; // key and its line, in file order
    std::vector<int> surfaceRows;                  // the line of surface k at k - 1
    int header = 0;                                // the surface header row
};

// The problems of the settings checked as a whole: nothing when there are none, else the
// first problem's message prefixed with the line that holds the offending setting:
// "第 12 行 / line 12: ...".
std::optional<std::string> RefusedSetting(const std::vector<ImagingProblem>& problems,
                                          const SettingLines& lines);

} // namespace lensfiles
