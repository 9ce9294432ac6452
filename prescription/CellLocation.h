#pragma once

#include <string>

// Names a cell of the prescription table for the user, in Chinese and English:
// "第 2 面, nd 欄 / surface 2, column nd". Row 0 is the header row, column 0 the
// surface-number column ("no." in English, "編號" in Chinese).
std::string DescribeCell(int col, int row);
