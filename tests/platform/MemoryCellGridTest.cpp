#include "platform/MemoryCellGrid.h"
#include "platform/Exceptions.h"

#include "tests/support/ExpectThrow.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

class MemoryCellGridOutside : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(MemoryCellGridOutside, RaisesAndChangesNothing) {
    const auto [col, row] = GetParam();
    TMemoryCellGrid grid(4, 21);
    grid.SetCells(3, 20, "last");
    const TMemoryCellGrid before = grid;
    expectThrowWithMessage<EInvalidGridOperation>([&] { (void)grid.GetCells(col, row); },
                                                  "Grid index out of range");
    expectThrowWithMessage<EInvalidGridOperation>([&] { grid.SetCells(col, row, "x"); },
                                                  "Grid index out of range");
    EXPECT_EQ(grid, before);
}

INSTANTIATE_TEST_SUITE_P(Cells, MemoryCellGridOutside,
                         testing::Values(std::pair{-1, 0}, std::pair{0, -1}, std::pair{4, 0},
                                         std::pair{0, 21}, std::pair{4, 21}));

TEST(MemoryCellGrid, CellsAreAddressedColumnFirst) {
    TMemoryCellGrid grid(4, 21);
    EXPECT_EQ(grid.GetCells(0, 0), "");
    grid.SetCells(3, 1, "nd");
    grid.SetCells(1, 3, "r");
    EXPECT_EQ(grid.GetCells(3, 1), "nd");
    EXPECT_EQ(grid.GetCells(1, 3), "r");
    EXPECT_EQ(grid.GetCells(1, 1), "");
}

} // namespace
