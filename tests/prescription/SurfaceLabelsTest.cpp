#include "prescription/SurfaceLabels.h"

#include <gtest/gtest.h>

#include <set>

TEST(SurfaceLabels, TwentyDistinctOrdinalsFromFirstToTwentieth) {
    const auto& labels = SurfaceLabels();
    EXPECT_EQ(labels.front(), "第一面");
    EXPECT_EQ(labels[9], "第十面");
    EXPECT_EQ(labels[10], "第十一面");
    EXPECT_EQ(labels.back(), "第二十面");
    EXPECT_EQ(std::set<std::string>(labels.begin(), labels.end()).size(), labels.size());
}

TEST(SurfaceLabels, ALabelNamesItsOwnSurface) {
    EXPECT_EQ(SurfaceNumberOfLabel("第一面"), 1);
    EXPECT_EQ(SurfaceNumberOfLabel("第二面"), 2);
    EXPECT_EQ(SurfaceNumberOfLabel("第十面"), 10);
    EXPECT_EQ(SurfaceNumberOfLabel("第十一面"), 11);
    EXPECT_EQ(SurfaceNumberOfLabel("第二十面"), 20);
}

TEST(SurfaceLabels, OnlyWholeExactTextsNameASurface) {
    for (const std::string text : {"", "第一", "第一面 ", " 第一面", "第二十一面", "1", "第〇面"}) {
        EXPECT_EQ(SurfaceNumberOfLabel(text), std::nullopt) << text;
    }
}
