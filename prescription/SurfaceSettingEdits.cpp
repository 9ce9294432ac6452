#include "SurfaceSettingEdits.h"

#include "PrescriptionTable.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace {

using TextsBySurface = std::vector<std::string>; // surface k at k - 1

std::size_t indexOf(int surface) {
    return static_cast<std::size_t>(surface - 1);
}

void insertAt(TextsBySurface& texts, int row) {
    if (indexOf(row) < texts.size()) {
        texts.insert(texts.begin() + static_cast<std::ptrdiff_t>(indexOf(row)), std::string());
        texts.resize(std::min(texts.size(), static_cast<std::size_t>(MaxSurfaces)));
    }
}

void deleteFrom(TextsBySurface& texts, int first, int last) {
    const std::size_t from = std::min(indexOf(first), texts.size());
    const std::size_t to = std::min(indexOf(last) + 1, texts.size());
    texts.erase(texts.begin() + static_cast<std::ptrdiff_t>(from),
                texts.begin() + static_cast<std::ptrdiff_t>(to));
}

void exchange(TextsBySurface& texts, int row, int other) {
    const std::size_t given = texts.size();
    texts.resize(std::max({given, indexOf(row) + 1, indexOf(other) + 1}));
    std::swap(texts[indexOf(row)], texts[indexOf(other)]);
    // Left out as before, where the exchange has left nothing.
    while (texts.size() > given && texts.back().empty()) {
        texts.pop_back();
    }
}

} // namespace

ImagingSettingTexts SettingsWithSurfaceInserted(const ImagingSettingTexts& settings, int row) {
    ImagingSettingTexts moved = settings;
    if (const auto stop = settings.StopNumber(); stop && *stop >= row) {
        moved.stopSurface = std::to_string(*stop + 1);
    }
    insertAt(moved.semiDiameters, row);
    insertAt(moved.abbeNumbers, row);
    return moved;
}

SettingsAfterDelete SettingsWithSurfacesDeleted(const ImagingSettingTexts& settings, int first,
                                                int last) {
    SettingsAfterDelete after{settings, std::nullopt};
    if (const auto stop = settings.StopNumber(); stop && *stop >= first) {
        if (*stop <= last) {
            after.deletedStop = stop;
            after.settings.stopSurface.clear();
        } else {
            after.settings.stopSurface = std::to_string(*stop - (last - first + 1));
        }
    }
    deleteFrom(after.settings.semiDiameters, first, last);
    deleteFrom(after.settings.abbeNumbers, first, last);
    return after;
}

ImagingSettingTexts SettingsWithSurfacesExchanged(const ImagingSettingTexts& settings, int row,
                                                  int other) {
    ImagingSettingTexts moved = settings;
    if (const auto stop = settings.StopNumber(); stop == row || stop == other) {
        moved.stopSurface = std::to_string(*stop == row ? other : row);
    }
    exchange(moved.semiDiameters, row, other);
    exchange(moved.abbeNumbers, row, other);
    return moved;
}
