#include "entry/SurfaceEntry.h"

#include "platform/Exceptions.h"
#include "platform/MemoryCellGrid.h"
#include "prescription/PrescriptionTable.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

using Cell = std::pair<int, int>; // (column, row)

// A table as an earlier session might have left it: header row, every surface row
// numbered and filled with texts that tell their cell ("r7", "d7", "n7").
TMemoryCellGrid usedTable() {
    TMemoryCellGrid table(TableColumns, TableRows);
    table.SetCells(1, 0, "r");
    table.SetCells(2, 0, "d");
    table.SetCells(3, 0, "nd");
    for (int row = 1; row <= 20; ++row) {
        const std::string k = std::to_string(row);
        table.SetCells(0, row, k);
        table.SetCells(1, row, "r" + k);
        table.SetCells(2, row, "d" + k);
        table.SetCells(3, row, "n" + k);
    }
    return table;
}

struct EntryCase {
    const char* what;
    SurfaceEntryInput input;
    int numberedRows;                   // column 0 reads "1" ... this in rows 1 to 20
    std::map<Cell, std::string> writes; // data and header cells that change
};

// Every cell of `table` against `before` with the expected renumbering and writes.
void expectTable(const TMemoryCellGrid& table, const TMemoryCellGrid& before,
                 const EntryCase& entry) {
    for (int row = 0; row <= 20; ++row) {
        for (int col = 0; col <= 3; ++col) {
            std::string expected = before.GetCells(col, row);
            if (col == 0 && row >= 1) {
                expected = row <= entry.numberedRows ? std::to_string(row) : "";
            }
            if (const auto write = entry.writes.find({col, row}); write != entry.writes.end()) {
                expected = write->second;
            }
            EXPECT_EQ(table.GetCells(col, row), expected)
                << entry.what << ": cell (" << col << ", " << row << ")";
        }
    }
}

} // namespace

TEST(SurfaceEntry, WritesOneSurfaceRenumbersAndClosesTheLastSurface) {
    const EntryCase cases[] = {
        {"a middle surface",
         {"3", "第二面", "25.4", "3", "O_BAH10"},
         3,
         {{{1, 2}, "25.4"}, {{2, 2}, "3"}, {{3, 2}, "1.670029"}, {{2, 3}, ""}, {{3, 3}, ""}}},
        {"the selected surface is the last one",
         {"3", "第三面", "10", "4", "O_BAH10"},
         3,
         {{{1, 3}, "10"}, {{2, 3}, ""}, {{3, 3}, ""}}},
        {"surface 20 of 20",
         {"20", "第二十面", "-80", "7", "O_BAH10"},
         20,
         {{{1, 20}, "-80"}, {{2, 20}, ""}, {{3, 20}, ""}}},
        {"surface 20 beyond the count",
         {"5", "第二十面", "-80", "7", "O_BAH10"},
         5,
         {{{1, 20}, "-80"}, {{2, 20}, ""}, {{3, 20}, "1.670029"}, {{2, 5}, ""}, {{3, 5}, ""}}},
        {"a surface beyond the count gets no number",
         {"2", "第五面", "12", "3", "O_BAH10"},
         2,
         {{{1, 5}, "12"}, {{2, 5}, "3"}, {{3, 5}, "1.670029"}, {{2, 2}, ""}, {{3, 2}, ""}}},
        {"no surface selected", {"4", "", "12", "3", "O_BAH10"}, 4, {{{2, 4}, ""}, {{3, 4}, ""}}},
        {"a typed label that is none",
         {"4", "第一面 ", "12", "3", "O_BAH10"},
         4,
         {{{2, 4}, ""}, {{3, 4}, ""}}},
        {"air",
         {"4", "第一面", "", "", "AIR"},
         4,
         {{{1, 1}, ""}, {{2, 1}, ""}, {{3, 1}, "1.000000"}, {{2, 4}, ""}, {{3, 4}, ""}}},
        {"texts go in unchecked",
         {"4", "第一面", " 12.50 ", "abc", "O_BAH10"},
         4,
         {{{1, 1}, " 12.50 "}, {{2, 1}, "abc"}, {{3, 1}, "1.670029"}, {{2, 4}, ""}, {{3, 4}, ""}}},
        {"a medium with a stray blank keeps the old index",
         {"4", "第一面", "12", "3", "O_BAH10 "},
         4,
         {{{1, 1}, "12"}, {{2, 1}, "3"}, {{2, 4}, ""}, {{3, 4}, ""}}},
        {"a medium the catalog does not hold keeps the old index",
         {"4", "第一面", "12", "3", "O_XYZ1"},
         4,
         {{{1, 1}, "12"}, {{2, 1}, "3"}, {{2, 4}, ""}, {{3, 4}, ""}}},
        {"the unlisted glass typed",
         {"4", "第一面", "12", "3", "O_L-BAL42"},
         4,
         {{{1, 1}, "12"}, {{2, 1}, "3"}, {{3, 1}, "1.583126"}, {{2, 4}, ""}, {{3, 4}, ""}}},
        {"a count of 2.9 is 2",
         {"2.9", "第一面", "12", "3", "AIR"},
         2,
         {{{1, 1}, "12"}, {{2, 1}, "3"}, {{3, 1}, "1.000000"}, {{2, 2}, ""}, {{3, 2}, ""}}},
        {"a count of 1", {"1", "", "", "", ""}, 1, {{{2, 1}, ""}, {{3, 1}, ""}}},
        {"a count of -0.5 is 0 and leaves the header alone",
         {"-0.5", "第一面", "12", "3", "AIR"},
         0,
         {{{1, 1}, "12"}, {{2, 1}, "3"}, {{3, 1}, "1.000000"}}},
        {"a negative count", {"-3", "", "", "", ""}, 0, {}},
        {"a count of 25 numbers the table and closes nothing",
         {"25", "第一面", "12", "3", "AIR"},
         20,
         {{{1, 1}, "12"}, {{2, 1}, "3"}, {{3, 1}, "1.000000"}}},
        {"a count beyond 32 bits is above 20", {"1e10", "", "", "", ""}, 20, {}},
        {"a hugely negative count is below 1", {"-1e10", "", "", "", ""}, 0, {}},
        {"a count of 19 takes the number of row 20",
         {"19", "", "", "", ""},
         19,
         {{{2, 19}, ""}, {{3, 19}, ""}}},
    };
    for (const EntryCase& entry : cases) {
        const TMemoryCellGrid before = usedTable();
        TMemoryCellGrid table = before;
        EnterSurface(entry.input, table);
        expectTable(table, before, entry);
    }
}

TEST(SurfaceEntry, LoweringTheCountKeepsTheDataOfTheRowsAboveIt) {
    TMemoryCellGrid table(TableColumns, TableRows);
    EnterSurface({"5", "第四面", "40", "4", "AIR"}, table);
    EnterSurface({"5", "第五面", "50", "5", "AIR"}, table);
    EnterSurface({"3", "第三面", "30", "3", "O_BAH10"}, table);

    EXPECT_EQ(table.GetCells(0, 3), "3");
    EXPECT_EQ(table.GetCells(0, 4), "");
    EXPECT_EQ(table.GetCells(0, 5), "");
    EXPECT_EQ(table.GetCells(1, 3), "30");
    EXPECT_EQ(table.GetCells(2, 3), "");
    EXPECT_EQ(table.GetCells(3, 3), "");
    EXPECT_EQ(table.GetCells(1, 4), "40");
    EXPECT_EQ(table.GetCells(2, 4), "4");
    EXPECT_EQ(table.GetCells(3, 4), "1.000000");
    EXPECT_EQ(table.GetCells(1, 5), "50");
}

TEST(SurfaceEntry, ACountThatDoesNotConvertChangesNothing) {
    for (const char* count : {"", "abc", "2,5", " "}) {
        const TMemoryCellGrid before = usedTable();
        TMemoryCellGrid table = before;
        EXPECT_THROW(EnterSurface({count, "第一面", "12", "3", "AIR"}, table), EConvertError)
            << count;
        EXPECT_TRUE(table == before) << count;
    }
}
