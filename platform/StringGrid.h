#pragma once

#include "CellGrid.h"

#include <QTableView>

#include <string>

class TCellTableModel;

// A grid of texts with one fixed row and one fixed column, which stay in place when
// the grid scrolls: row 0 is the horizontal header, column 0 the vertical header and
// cell (0, 0) the corner. Cells can be selected but not edited; they change only
// through SetCells. Every row, the header row too, has the default row height, and
// every column, the header column too, the default column width.
class TStringGrid : public QTableView, public TCellGrid {
    Q_OBJECT
    Q_PROPERTY(int colCount READ ColCount WRITE setColCount)
    Q_PROPERTY(int rowCount READ RowCount WRITE setRowCount)
    Q_PROPERTY(int defaultColWidth READ DefaultColWidth WRITE setDefaultColWidth)
    Q_PROPERTY(int defaultRowHeight READ DefaultRowHeight WRITE setDefaultRowHeight)

  public:
    explicit TStringGrid(QWidget* parent = nullptr);

    // Every cell counts, the fixed ones too; the item model behind the view counts one
    // column and one row fewer.
    [[nodiscard]] int ColCount() const override;
    [[nodiscard]] int RowCount() const override;
    // Raise EInvalidGridOperation for a cell outside the grid.
    [[nodiscard]] std::string GetCells(int col, int row) const override;
    void SetCells(int col, int row, const std::string& text) override;

    // At least one column and one row: the fixed ones.
    void setColCount(int count);
    void setRowCount(int count);

    [[nodiscard]] int DefaultColWidth() const { return defaultColWidth_; }
    [[nodiscard]] int DefaultRowHeight() const { return defaultRowHeight_; }
    void setDefaultColWidth(int width);
    void setDefaultRowHeight(int height);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void paintCorner(QWidget& corner) const;

    TCellTableModel* cells_;
    QWidget* corner_ = nullptr;
    int defaultColWidth_ = 64;
    int defaultRowHeight_ = 24;
};
