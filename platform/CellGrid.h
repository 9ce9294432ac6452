#pragma once

#include <string>

// A table of texts addressed by (column, row), column first, both from 0: the access
// every command has to the prescription table. The Qt string grid and the in-memory
// grid of the tests both implement it. Access outside the table raises
// EInvalidGridOperation and changes nothing.
class TCellGrid {
  public:
    TCellGrid() = default;
    TCellGrid(const TCellGrid&) = default;
    TCellGrid& operator=(const TCellGrid&) = default;
    TCellGrid(TCellGrid&&) = default;
    TCellGrid& operator=(TCellGrid&&) = default;
    virtual ~TCellGrid() = default;

    [[nodiscard]] virtual int ColCount() const = 0;
    [[nodiscard]] virtual int RowCount() const = 0;
    [[nodiscard]] virtual std::string GetCells(int col, int row) const = 0;
    virtual void SetCells(int col, int row, const std::string& text) = 0;

    [[nodiscard]] bool Contains(int col, int row) const {
        return col >= 0 && row >= 0 && col < ColCount() && row < RowCount();
    }
};
