#include "CellLocation.h"

#include "PrescriptionTable.h"

#include <string>

namespace {

std::string columnName(int col) {
    if (col >= RadiusColumn && col < TableColumns) {
        return std::string(HeaderTexts[col]);
    }
    return "no.";
}

std::string chineseColumnName(int col) {
    if (col >= RadiusColumn && col < TableColumns) {
        return std::string(HeaderTexts[col]);
    }
    return "編號";
}

} // namespace

std::string DescribeCell(int col, int row) {
    const std::string chinese = row == HeaderRow ? "表頭列" : "第 " + std::to_string(row) + " 面";
    const std::string english = row == HeaderRow ? "header row" : "surface " + std::to_string(row);
    return chinese + ", " + chineseColumnName(col) + " 欄 / " + english + ", column " +
           columnName(col);
}
