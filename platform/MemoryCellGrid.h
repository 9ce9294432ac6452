#pragma once

#include "CellGrid.h"

#include <string>
#include <vector>

// A cell grid held in memory; every cell starts as the empty text.
class TMemoryCellGrid : public TCellGrid {
  public:
    TMemoryCellGrid(int colCount, int rowCount);

    [[nodiscard]] int ColCount() const override { return colCount_; }
    [[nodiscard]] int RowCount() const override { return rowCount_; }
    [[nodiscard]] std::string GetCells(int col, int row) const override;
    void SetCells(int col, int row, const std::string& text) override;

    // Compares size and every cell; the interface base has no state of its own, so a
    // defaulted comparison would be deleted for want of an operator== on the base.
    friend bool operator==(const TMemoryCellGrid& a, const TMemoryCellGrid& b) {
        return a.colCount_ == b.colCount_ && a.rowCount_ == b.rowCount_ && a.cells_ == b.cells_;
    }

  private:
    [[nodiscard]] std::size_t indexOf(int col, int row) const;

    int colCount_;
    int rowCount_;
    std::vector<std::string> cells_;
};
