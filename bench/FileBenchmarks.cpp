// Reading a 20-surface prescription file, beside reading its bytes alone.
#include "BenchCase.h"

#include "entry/PrescriptionFileTable.h"
#include "platform/FileBytes.h"
#include "platform/MemoryCellGrid.h"
#include "prescription/PrescriptionTable.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The 20-surface lens of the command benchmarks, as a file: alternating glass and air
// gaps, radii of both signs, the glass named by its catalog name.
std::string twentySurfaceFile() {
    std::string text = "surface,r,d,nd\n";
    for (int row = 1; row <= MaxSurfaces; ++row) {
        const int magnitude = 40 + 7 * row;
        const bool last = row == MaxSurfaces;
        text += std::to_string(row) + ',' + std::to_string(row % 2 == 1 ? magnitude : -magnitude) +
                ',' + (last ? "" : std::to_string(2 + row % 5)) + ',' +
                (last ? "" : (row % 2 == 1 ? "O_S-BSL7" : "AIR")) + '\n';
    }
    return text;
}

std::filesystem::path lensFile() {
    static const std::filesystem::path path = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "paraxial-bench-XXXXXX").string();
        const std::filesystem::path folder = ::mkdtemp(pattern.data());
        std::ofstream(folder / "lens20.csv", std::ios::binary) << twentySurfaceFile();
        return folder / "lens20.csv";
    }();
    return path;
}

} // namespace

int main(int argc, char** argv) {
    TMemoryCellGrid table(TableColumns, TableRows);
    const std::string text = twentySurfaceFile();
    const int status = RunBenchCases(
        argc, argv,
        {
            {"BM_ReadFileBytes",
             {},
             {},
             [] {
                 benchmark::DoNotOptimize(
                     ReadFileBytes(lensFile(), lensfiles::MaxPrescriptionFileBytes));
             }},
            {"BM_OpenPrescriptionFile",
             {},
             {},
             [&table] {
                 ApplyPrescription(LoadPrescriptionFile(lensFile(), "lens20.csv"), table);
                 benchmark::DoNotOptimize(table);
             }},
            {"BM_ParsePrescription",
             {},
             {},
             [&text] { benchmark::DoNotOptimize(ReadPrescription(text)); }},
        },
        {
            {"BM_OpenPrescriptionFile", "BM_ReadFileBytes", 0},
            {"BM_ParsePrescription", "BM_ReadFileBytes", 0},
        });
    std::filesystem::remove_all(lensFile().parent_path());
    return status;
}
