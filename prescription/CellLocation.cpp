#include "CellLocation.h"

#include "PrescriptionTable.h"

#include <string>

namespace {

// The header text of a surface column; column 0 has none and goes by `numberName`.
std::string columnName(int col, const char* numberName) {
    if (col >= RadiusColumn && col < TableColumns) {
        return std::string(HeaderTexts[col]);
    }
    return numberName;
}

} // namespace

std::string DescribeCell(int col, int row) {
    const std::string chinese = row == HeaderRow ? "表頭列" : "第 " + std::to_string(row) + " 面";
    const std::string english = row == HeaderRow ? "header row" : "surface " + std::to_string(row);
    return chinese + ", " + columnName(col, "編號") + " 欄 / " + english + ", column " +
           columnName(col, "no.");
}
