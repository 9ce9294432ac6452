#include "CellTableModel.h"

#include <QString>

#include <algorithm>

TCellTableModel::TCellTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void TCellTableModel::Resize(int colCount, int rowCount) {
    colCount = std::max(colCount, 1);
    rowCount = std::max(rowCount, 1);
    if (colCount == ColCount() && rowCount == RowCount()) {
        return;
    }
    TMemoryCellGrid resized(colCount, rowCount);
    for (int row = 0; row < std::min(rowCount, RowCount()); ++row) {
        for (int col = 0; col < std::min(colCount, ColCount()); ++col) {
            resized.SetCells(col, row, cells_.GetCells(col, row));
        }
    }
    beginResetModel();
    cells_ = std::move(resized);
    endResetModel();
}

std::string TCellTableModel::Text(int col, int row) const {
    return cells_.GetCells(col, row);
}

void TCellTableModel::SetText(int col, int row, const std::string& text) {
    cells_.SetCells(col, row, text);
    if (row == 0 && col > 0) {
        emit headerDataChanged(Qt::Horizontal, col - 1, col - 1);
    } else if (col == 0 && row > 0) {
        emit headerDataChanged(Qt::Vertical, row - 1, row - 1);
    } else if (col > 0 && row > 0) {
        const QModelIndex item = index(row - 1, col - 1);
        emit dataChanged(item, item, {Qt::DisplayRole, Qt::ToolTipRole});
    }
}

int TCellTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : RowCount() - 1;
}

int TCellTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColCount() - 1;
}

QVariant TCellTableModel::data(const QModelIndex& index, int role) const {
    if ((role != Qt::DisplayRole && role != Qt::ToolTipRole) || !index.isValid()) {
        return {};
    }
    const std::string text = Text(index.column() + 1, index.row() + 1);
    // The tool tip shows the whole of a text that its cell cuts off; an empty cell has
    // none of its own and shows the grid's.
    if (role == Qt::ToolTipRole && text.empty()) {
        return {};
    }
    return QString::fromStdString(text);
}

QVariant TCellTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || section < 0) {
        return {};
    }
    // An empty header shows as empty: never the section numbers Qt would put there.
    if (orientation == Qt::Horizontal) {
        return section + 1 < ColCount() ? QString::fromStdString(Text(section + 1, 0)) : QString();
    }
    return section + 1 < RowCount() ? QString::fromStdString(Text(0, section + 1)) : QString();
}

Qt::ItemFlags TCellTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}
