#include "PrescriptionTable.h"

#include "platform/CellGrid.h"

#include <string>

void WriteHeaderRow(TCellGrid& table) {
    for (int col = RadiusColumn; col < TableColumns; ++col) {
        table.SetCells(col, HeaderRow, std::string(HeaderTexts[col]));
    }
}

void EmptySurfaceRows(TCellGrid& table, int fromColumn) {
    for (int col = fromColumn; col < TableColumns; ++col) {
        for (int row = FirstSurfaceRow; row <= MaxSurfaces; ++row) {
            table.SetCells(col, row, "");
        }
    }
}
