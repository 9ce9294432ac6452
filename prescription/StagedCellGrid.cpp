#include "StagedCellGrid.h"

#include "platform/Exceptions.h"

std::string TStagedCellGrid::GetCells(int col, int row) const {
    if (const auto found = staged_.find({col, row}); found != staged_.end()) {
        return found->second;
    }
    return base_.GetCells(col, row);
}

void TStagedCellGrid::SetCells(int col, int row, const std::string& text) {
    if (!Contains(col, row)) {
        throw EInvalidGridOperation();
    }
    staged_[{col, row}] = text;
}

void TStagedCellGrid::CommitTo(TCellGrid& target) const {
    for (const auto& [cell, text] : staged_) {
        target.SetCells(cell.first, cell.second, text);
    }
}
