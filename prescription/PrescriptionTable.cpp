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

void NumberSurfaceRows(std::int32_t count, TCellGrid& table) {
    for (int row = FirstSurfaceRow; row <= MaxSurfaces; ++row) {
        table.SetCells(NumberColumn, row, "");
    }
    for (int row = FirstSurfaceRow; row <= count && row <= MaxSurfaces; ++row) {
        table.SetCells(NumberColumn, row, std::to_string(row));
    }
}

void CloseLastSurface(std::int32_t count, TCellGrid& table) {
    if (count >= FirstSurfaceRow && count <= MaxSurfaces) {
        table.SetCells(DistanceColumn, count, "");
        table.SetCells(IndexColumn, count, "");
    }
}
