#include "LensReading.h"

#include "platform/CellGrid.h"
#include "platform/QuotedText.h"
#include "platform/TextConvert.h"
#include "prescription/CellLocation.h"
#include "prescription/FlatRadius.h"
#include "prescription/PrescriptionTable.h"
#include "prescription/SurfaceCount.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace optics {

namespace {

// Reads one cell text of the rows in use; adds an error line and gives nothing when the
// cell is missing, not a number, or zero where zero is not allowed.
// `converted` is what the text converted to, zero included.
std::optional<Extended> readCell(const std::string* text, int col, int row, bool zeroAllowed,
                                 std::vector<std::string>& errors,
                                 std::optional<Extended>& converted) {
    // Named only for an error: most cells are read without one.
    const auto where = [col, row] { return DescribeCell(col, row); };
    if (text == nullptr) {
        errors.push_back(where() + ": 表格沒有此格 / the table has no such cell");
        return std::nullopt;
    }
    Extended value = 0;
    const bool converts =
        col == RadiusColumn ? TryRadiusValue(*text, value) : TryStrToFloat(*text, value);
    if (!converts) {
        errors.push_back(where() + ": " + SingleQuoted(*text) + " 不是數字 / " +
                         SingleQuoted(*text) + " is not a number");
        return std::nullopt;
    }
    converted = value;
    if (value == 0 && !zeroAllowed) {
        errors.push_back(where() + (col == RadiusColumn
                                        ? ": 曲率為 0 / the radius is 0 (type a flat surface as "
                                          "inf)"
                                        : ": 折射率為 0 / the index is 0"));
        return std::nullopt;
    }
    return value;
}

// The surfaces of rows 1 to `count`; errors for every cell that cannot be read.
std::vector<Surface> readSurfaces(const std::vector<lensfiles::SurfaceTexts>& rows,
                                  std::int32_t count, std::vector<std::string>& errors,
                                  std::vector<SurfaceNumbers>& numbers) {
    std::vector<Surface> surfaces;
    surfaces.reserve(static_cast<std::size_t>(count));
    numbers.resize(static_cast<std::size_t>(count));
    for (int row = FirstSurfaceRow; row <= count; ++row) {
        const auto k = static_cast<std::size_t>(row - FirstSurfaceRow);
        const lensfiles::SurfaceTexts* texts = k < rows.size() ? &rows[k] : nullptr;
        SurfaceNumbers& read = numbers[k];
        Surface surface;
        surface.radius = readCell(texts ? &texts->radius : nullptr, RadiusColumn, row, false,
                                  errors, read.radius)
                             .value_or(0);
        surface.curvature = std::isinf(surface.radius) ? 0 : 1 / surface.radius;
        if (row < count) {
            surface.distance = readCell(texts ? &texts->distance : nullptr, DistanceColumn, row,
                                        true, errors, read.distance)
                                   .value_or(0);
            surface.index = readCell(texts ? &texts->index : nullptr, IndexColumn, row, false,
                                     errors, read.index)
                                .value_or(1);
        }
        surfaces.push_back(surface);
    }
    return surfaces;
}

LensReading readLens(const std::string& countText, const std::vector<lensfiles::SurfaceTexts>& rows,
                     const ImagingSettingTexts& settings) {
    LensReading reading;
    Extended countValue = 0;
    if (!TryStrToFloat(countText, countValue)) {
        reading.errors.push_back("面數 " + SingleQuoted(countText) +
                                 " 不是數字 / the number of surfaces " + SingleQuoted(countText) +
                                 " is not a number");
        return reading;
    }
    const std::int32_t count = SurfaceCountFromText(countText);
    if (!IsTraceableCount(count)) {
        reading.errors.push_back(
            "面數必須在 2 到 20 之間 / the number of surfaces must be 2 to 20, "
            "not " +
            SingleQuoted(countText));
        return reading;
    }
    reading.lens.surfaces = readSurfaces(rows, count, reading.errors, reading.numbers);
    if (!reading.errors.empty()) {
        reading.lens.surfaces.clear();
        return reading;
    }
    reading.problems = ReadSettings(settings, reading.lens);
    return reading;
}

} // namespace

LensTexts TableTexts(const TCellGrid& table, const std::string& countText,
                     const ImagingSettingTexts& settings) {
    LensTexts texts{.count = countText, .surfaces = {}, .settings = settings};
    texts.surfaces.reserve(MaxSurfaces);
    for (int row = FirstSurfaceRow; row <= MaxSurfaces; ++row) {
        if (!table.Contains(RadiusColumn, row) || !table.Contains(DistanceColumn, row) ||
            !table.Contains(IndexColumn, row)) {
            break;
        }
        texts.surfaces.push_back({table.GetCells(RadiusColumn, row),
                                  table.GetCells(DistanceColumn, row),
                                  table.GetCells(IndexColumn, row)});
    }
    return texts;
}

LensReading ReadLens(const LensTexts& texts) {
    return readLens(texts.count, texts.surfaces, texts.settings);
}

LensReading ReadLens(const lensfiles::LensFile& file) {
    return readLens(std::to_string(file.surfaces.size()), file.surfaces, file.settings);
}

LensReading WithSettings(const LensReading& reading, const ImagingSettingTexts& settings) {
    if (!reading.errors.empty()) {
        return reading;
    }
    LensReading again{.lens = {}, .errors = {}, .problems = {}, .numbers = reading.numbers};
    again.lens.surfaces = reading.lens.surfaces;
    for (Surface& surface : again.lens.surfaces) {
        surface.abbeNumber.reset();
        surface.semiDiameter.reset();
    }
    again.problems = ReadSettings(settings, again.lens);
    return again;
}

std::vector<ImagingProblem> SettingProblems(const ImagingSettingTexts& settings, int surfaceCount) {
    Lens lens;
    lens.surfaces.resize(static_cast<std::size_t>(std::max(surfaceCount, 0)));
    return ReadSettings(settings, lens);
}

} // namespace optics
