#include "LayoutCommand.h"

#include "LayoutData.h"
#include "platform/CellGrid.h"
#include "platform/CheckedArithmetic.h"
#include "platform/Exceptions.h"
#include "platform/TextConvert.h"
#include "prescription/PrescriptionTable.h"
#include "prescription/StagedCellGrid.h"
#include "prescription/SurfaceCount.h"
#include "trace/Reversal.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr std::int64_t PixelsPerUnit = 3;

[[noreturn]] void refuseInteger(const std::string& text, const char* what) {
    throw EConvertError("'" + text + "' " + what);
}

// A cell's number truncated toward zero; the text may carry a fraction.
std::int32_t truncatedCell(const TCellGrid& table, int column, int row) {
    const std::string text = table.GetCells(column, row);
    const Extended whole = std::trunc(StrToFloat(text));
    if (whole < std::numeric_limits<std::int32_t>::min() ||
        whole > std::numeric_limits<std::int32_t>::max()) {
        refuseInteger(text, "is not a valid integer value");
    }
    return static_cast<std::int32_t>(whole);
}

std::int32_t scaledDistance(const TCellGrid& table, int row, std::int32_t distance) {
    const std::int64_t pixels = PixelsPerUnit * distance;
    if (pixels < std::numeric_limits<std::int32_t>::min() ||
        pixels > std::numeric_limits<std::int32_t>::max()) {
        refuseInteger(table.GetCells(DistanceColumn, row), "times 3 is not a valid integer value");
    }
    return static_cast<std::int32_t>(pixels);
}

} // namespace

void FillLayoutRecord(TCellGrid& table, const std::string& countText, TLayoutData& record) {
    const std::int32_t count = SurfaceCountFromText(countText);
    RequireCountWithinTable(count);
    TStagedCellGrid reversed(table);
    ReverseStaged(reversed, countText);

    // The record is filled as a copy from the staged reversal; the table and the record
    // change together, once all of it has converted.
    TLayoutData filled = record;
    filled.surfaceCount = count;
    for (int gap = 1; gap < count; ++gap) {
        filled.refractiveIndex[gap] = ToSingle(StrToFloat(reversed.GetCells(IndexColumn, gap)));
    }
    for (int surface = 1; surface <= count; ++surface) {
        filled.radius[surface] = truncatedCell(reversed, RadiusColumn, surface);
    }
    for (int gap = 1; gap < count; ++gap) {
        filled.distance[gap] = truncatedCell(reversed, DistanceColumn, gap);
    }
    for (int gap = 1; gap < count; ++gap) {
        filled.distance[gap] = scaledDistance(reversed, gap, filled.distance[gap]);
    }
    reversed.CommitTo(table);
    record = filled;
}
