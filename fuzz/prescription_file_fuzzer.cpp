// Attacks the prescription file reader with arbitrary bytes. A file either loads whole,
// with 1 to 20 surfaces that write the table exactly as the entry command would have
// left it and that the writer turns back into a file reading to the same surfaces, or
// is refused with a message of well-formed UTF-8 that names its line, the table
// untouched.
#include "Invariant.h"
#include "entry/PrescriptionFileTable.h"
#include "platform/MemoryCellGrid.h"
#include "prescription/PrescriptionTable.h"
#include "prescription/Utf8Text.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

// A table as an earlier lens left it: every cell holds a text of its own.
TMemoryCellGrid usedTable() {
    TMemoryCellGrid table(TableColumns, TableRows);
    for (int col = 0; col < TableColumns; ++col) {
        for (int row = 0; row < TableRows; ++row) {
            table.SetCells(col, row, "c" + std::to_string(col) + "r" + std::to_string(row));
        }
    }
    return table;
}

void checkLoaded(const std::vector<lensfiles::SurfaceTexts>& surfaces,
                 const TMemoryCellGrid& before) {
    const int count = static_cast<int>(surfaces.size());
    RequireInvariant(count >= 1 && count <= MaxSurfaces, "surface count outside 1 to 20");

    TMemoryCellGrid table = before;
    RequireInvariant(ApplyPrescription(surfaces, table) == std::to_string(count), "count text");
    for (int col = 0; col < TableColumns; ++col) {
        RequireInvariant(table.GetCells(col, HeaderRow) == before.GetCells(col, HeaderRow),
                         "header row changed");
    }
    for (int row = FirstSurfaceRow; row <= MaxSurfaces; ++row) {
        const bool inUse = row <= count;
        const bool last = row == count;
        const lensfiles::SurfaceTexts empty;
        const lensfiles::SurfaceTexts& surface = inUse ? surfaces[row - 1] : empty;
        RequireInvariant(table.GetCells(NumberColumn, row) == (inUse ? std::to_string(row) : ""),
                         "surface number");
        RequireInvariant(table.GetCells(RadiusColumn, row) == surface.radius, "radius");
        RequireInvariant(table.GetCells(DistanceColumn, row) == (last ? "" : surface.distance),
                         "distance");
        RequireInvariant(table.GetCells(IndexColumn, row) == (last ? "" : surface.index), "index");
    }

    const std::string written = lensfiles::FormatPrescriptionFile(surfaces);
    RequireInvariant(ReadPrescription(written) == surfaces, "written file reads back otherwise",
                     written);
}

// A lens with settings writes a file that reads back to the same texts, and again to the
// same file.
void checkSettingsRoundTrip(const lensfiles::LensFile& lens) {
    const std::string written = lensfiles::FormatLensFile(lens);
    const lensfiles::LensFile again = ReadLensFile(written);
    RequireInvariant(again == lens, "written settings read back otherwise", written);
    RequireInvariant(lensfiles::FormatLensFile(again) == written, "second writing differs",
                     written);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    static const TMemoryCellGrid before = usedTable();
    lensfiles::LensFile lens;
    try {
        lens = ReadLensFile(bytes);
    } catch (const lensfiles::EPrescriptionFileError& refusal) {
        const std::string& message = refusal.Message();
        RequireInvariant(!FirstInvalidUtf8(message), "message is not UTF-8", message);
        RequireInvariant(message.find(" / ") != std::string::npos, "message not in both languages",
                         message);
        RequireInvariant(message.starts_with("第 ") || message.starts_with("檔案"),
                         "message names no line", message);
        return 0;
    }
    checkLoaded(lens.surfaces, before);
    checkSettingsRoundTrip(lens);
    return 0;
}
