#include "prescription/StagedCellGrid.h"

#include "platform/Exceptions.h"
#include "platform/MemoryCellGrid.h"
#include "prescription/PrescriptionTable.h"

#include <gtest/gtest.h>

TEST(StagedCellGrid, ReadsThroughUntilWrittenAndLeavesTheBaseAloneUntilCommitted) {
    TMemoryCellGrid table(TableColumns, TableRows);
    table.SetCells(1, 1, "60");
    table.SetCells(2, 1, "6");
    const TMemoryCellGrid before = table;

    TStagedCellGrid staged(table);
    EXPECT_EQ(staged.ColCount(), 4);
    EXPECT_EQ(staged.RowCount(), 21);
    staged.SetCells(1, 1, "-60");
    staged.SetCells(3, 20, "1.000000");
    EXPECT_EQ(staged.GetCells(1, 1), "-60");
    EXPECT_EQ(staged.GetCells(2, 1), "6");
    EXPECT_EQ(table, before);

    staged.CommitTo(table);
    EXPECT_EQ(table.GetCells(1, 1), "-60");
    EXPECT_EQ(table.GetCells(2, 1), "6");
    EXPECT_EQ(table.GetCells(3, 20), "1.000000");
}

TEST(StagedCellGrid, RefusesCellsOutsideTheTable) {
    const TMemoryCellGrid table(TableColumns, TableRows);
    TStagedCellGrid staged(table);
    EXPECT_THROW(staged.SetCells(1, 21, "x"), EInvalidGridOperation);
    EXPECT_THROW(staged.SetCells(4, 1, "x"), EInvalidGridOperation);
    EXPECT_THROW(static_cast<void>(staged.GetCells(0, -1)), EInvalidGridOperation);
}
