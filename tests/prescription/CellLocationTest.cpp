#include "prescription/CellLocation.h"

#include <gtest/gtest.h>

TEST(CellLocation, NamesSurfaceAndColumnInChineseAndEnglish) {
    EXPECT_EQ(DescribeCell(3, 2), "第 2 面, nd 欄 / surface 2, column nd");
    EXPECT_EQ(DescribeCell(1, 20), "第 20 面, r 欄 / surface 20, column r");
    EXPECT_EQ(DescribeCell(2, 1), "第 1 面, d 欄 / surface 1, column d");
    EXPECT_EQ(DescribeCell(3, 0), "表頭列, nd 欄 / header row, column nd");
    EXPECT_EQ(DescribeCell(0, 4), "第 4 面, 編號 欄 / surface 4, column no.");
}
