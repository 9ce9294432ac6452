#pragma once

#include "platform/CellGrid.h"

#include <map>
#include <string>
#include <utility>

// A grid that reads through to another grid and keeps its own writes aside until they
// are committed. A command that must change the table all at once or not at all works
// on one of these and commits only when every step has succeeded.
class TStagedCellGrid : public TCellGrid {
  public:
    explicit TStagedCellGrid(const TCellGrid& base) : base_(base) {}

    [[nodiscard]] int ColCount() const override { return base_.ColCount(); }
    [[nodiscard]] int RowCount() const override { return base_.RowCount(); }
    [[nodiscard]] std::string GetCells(int col, int row) const override;
    void SetCells(int col, int row, const std::string& text) override;

    // Writes every staged cell into `target`, which must be as large as the base grid.
    void CommitTo(TCellGrid& target) const;

  private:
    const TCellGrid& base_;
    std::map<std::pair<int, int>, std::string> staged_;
};
