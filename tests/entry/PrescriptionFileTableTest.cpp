#include "entry/PrescriptionFileTable.h"

#include "platform/FileBytes.h"
#include "platform/MemoryCellGrid.h"
#include "platform/SafeFileWriter.h"
#include "prescription/PrescriptionTable.h"
#include "tests/support/ExpectThrow.h"
#include "tests/support/FileContents.h"
#include "tests/support/SurfaceTextsPrinter.h"
#include "tests/support/TemporaryFolder.h"
#include "trace/TraceCommands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// A folder of its own for each test, removed afterwards.
class FileTest : public ::testing::Test {
  protected:
    [[nodiscard]] const fs::path& folder() const { return folder_.path(); }

  private:
    TemporaryFolder folder_{"paraxial-file-test"};
};

TEST(PrescriptionFileTable, ResolvesMediumNamesInAnyCaseAndKeepsOtherTexts) {
    EXPECT_EQ(ReadPrescription("surface,r,d,nd\n1,60,6,o_s-bsl7\n2,1,2,AIR\n3,1,2,o_l-bal42\n"
                               "4,1,2,O_XYZ\n5,1,2, 1.5\n6,1,,\n"),
              (std::vector<lensfiles::SurfaceTexts>{{"60", "6", "1.516330"},
                                                    {"1", "2", "1.000000"},
                                                    {"1", "2", "1.583126"},
                                                    {"1", "2", "O_XYZ"},
                                                    {"1", "2", "1.5"},
                                                    {"1", "", ""}}));
}

TEST(PrescriptionFileTable, AppliesAsTheEntryCommandWouldHaveLeftTheTable) {
    TMemoryCellGrid table(TableColumns, TableRows);
    for (int col = 0; col < TableColumns; ++col) {
        for (int row = 0; row <= MaxSurfaces; ++row) {
            table.SetCells(col, row, "old");
        }
    }
    EXPECT_EQ(ApplyPrescription({{"60", "6", "1.516330"}, {"-120", "9", "1.7"}}, table), "2");
    const std::vector<std::vector<std::string>> rows{
        {"old", "old", "old", "old"}, {"1", "60", "6", "1.516330"}, {"2", "-120", "", ""}};
    for (int row = 0; row <= MaxSurfaces; ++row) {
        for (int col = 0; col < TableColumns; ++col) {
            const std::string expected = row < 3 ? rows[row][col] : "";
            EXPECT_EQ(table.GetCells(col, row), expected) << col << "," << row;
        }
    }

    std::vector<lensfiles::SurfaceTexts> twenty(MaxSurfaces, {"1", "2", "3"});
    EXPECT_EQ(ApplyPrescription(twenty, table), "20");
    EXPECT_EQ(table.GetCells(NumberColumn, 20), "20");
    EXPECT_EQ(table.GetCells(DistanceColumn, 19), "2");
    EXPECT_EQ(table.GetCells(DistanceColumn, 20), "");
    EXPECT_EQ(table.GetCells(IndexColumn, 20), "");
}

TEST_F(FileTest, SavedLensesLoadBackBitIdenticallyAndTraceAlike) {
    struct Example {
        std::vector<lensfiles::SurfaceTexts> lens;
        std::vector<std::string> results; // bfd, bpp, ffd, fpp
    };
    const Example examples[] = {
        {{{"60", "6", "1.516330"}, {"-120", "", ""}},
         {"75.6910171508789", "-2.66822814941406", "-77.0251312255859", "1.33411407470703"}},
        {{{"50", "8", "1.516330"}, {"-40", "3", "1.670029"}, {"-150", "", ""}},
         {"85.9313125610352", "-6.12210845947266", "-90.9965515136719", "1.05686950683594"}},
    };
    const auto traced = [](TCellGrid& table, const std::string& count) {
        const ResultTexts back = RunForwardTrace(table, count);
        const ResultTexts front = RunReverseTrace(table, count);
        return std::vector<std::string>{back.focalDistance, back.principalPlane,
                                        front.focalDistance, front.principalPlane};
    };
    const auto savedAndLoaded = [this](const TCellGrid& table, const std::string& count) {
        SavePrescriptionFile(folder() / "lens.csv", "lens.csv", table, count);
        TMemoryCellGrid loaded(TableColumns, TableRows);
        WriteHeaderRow(loaded);
        EXPECT_EQ(
            ApplyPrescription(LoadPrescriptionFile(folder() / "lens.csv", "lens.csv"), loaded),
            count);
        return loaded;
    };
    for (const Example& example : examples) {
        TMemoryCellGrid table(TableColumns, TableRows);
        WriteHeaderRow(table);
        const std::string count = ApplyPrescription(example.lens, table);

        TMemoryCellGrid loaded = savedAndLoaded(table, count);
        EXPECT_EQ(loaded, table);
        EXPECT_EQ(traced(loaded, count), example.results);
        EXPECT_EQ(traced(table, count), example.results);

        // Both tables are reversed now and hold texts such as "1.5163300037384".
        TMemoryCellGrid reloaded = savedAndLoaded(table, count);
        EXPECT_EQ(reloaded, table);
        EXPECT_EQ(traced(reloaded, count), traced(table, count));
    }
}

TEST_F(FileTest, SavingReplacesTheFileWholeAndKeepsItsPermissions) {
    const fs::path path = folder() / "lens.csv";
    writeFile(path, "old contents");
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    WriteFileReplacing(path, "surface,r,d,nd\n1,60,,\n");
    EXPECT_EQ(readFile(path), "surface,r,d,nd\n1,60,,\n");
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder()), fs::directory_iterator()), 1);

    // Saving through a symbolic link rewrites the file it points to.
    fs::create_symlink(path, folder() / "link.csv");
    WriteFileReplacing(folder() / "link.csv", "surface,r,d,nd\n1,70,,\n");
    EXPECT_TRUE(fs::is_symlink(folder() / "link.csv"));
    EXPECT_EQ(readFile(path), "surface,r,d,nd\n1,70,,\n");
}

TEST_F(FileTest, AFailedSaveLeavesWhatWasThereAndNoTemporaryFile) {
    TMemoryCellGrid table(TableColumns, TableRows);
    table.SetCells(RadiusColumn, 1, "60");
    fs::create_directory(folder() / "sub.csv");
    writeFile(folder() / "sub.csv" / "inside", "kept");
    expectThrowWithMessage<Exception>(
        [&] { SavePrescriptionFile(folder() / "sub.csv", "sub.csv", table, "1"); },
        "sub.csv: 不是一般檔案, 不能取代 / not a regular file, not replaced");
    EXPECT_EQ(readFile(folder() / "sub.csv" / "inside"), "kept");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder()), fs::directory_iterator()), 1);
    expectThrowWithMessage<Exception>(
        [&] { SavePrescriptionFile(folder() / "none" / "x.csv", "x.csv", table, "1"); },
        "x.csv: 無法在這個資料夾建立檔案 / cannot create a file in this folder: No such file or "
        "directory");

    if (::geteuid() == 0) {
        return; // root writes into read-only folders all the same
    }
    const fs::path path = folder() / "lens.csv";
    writeFile(path, "old contents");
    fs::permissions(folder(), fs::perms::owner_read | fs::perms::owner_exec);
    expectThrowWithMessage<Exception>(
        [&] { SavePrescriptionFile(path, "lens.csv", table, "1"); },
        "lens.csv: 無法在這個資料夾建立檔案 / cannot create a file in this folder: Permission "
        "denied");
    fs::permissions(folder(), fs::perms::owner_all);
    EXPECT_EQ(readFile(path), "old contents");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder()), fs::directory_iterator()), 2);
}

TEST_F(FileTest, LoadingRefusesWhatIsNoSmallRegularFile) {
    const fs::path big = folder() / "big.csv";
    writeFile(big, "surface,r,d,nd\n1,60,,\n");
    fs::resize_file(big, 64 * 1024 * 1024); // sparse: refused by its size, never read
    expectThrowWithMessage<Exception>([&] { LoadPrescriptionFile(big, "big.csv"); },
                                      "big.csv: 檔案大於 1 MiB / the file is larger than 1 MiB");
    expectThrowWithMessage<Exception>([&] { LoadPrescriptionFile(folder(), "folder"); },
                                      "folder: 不是一般檔案 / not a regular file");
    expectThrowWithMessage<Exception>([] { LoadPrescriptionFile("/dev/zero", "zero"); },
                                      "zero: 不是一般檔案 / not a regular file");
}

} // namespace
