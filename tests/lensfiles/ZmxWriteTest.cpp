#include "lensfiles/ZmxWrite.h"
#include "lensfiles/ZmxImport.h"
#include "platform/Exceptions.h"
#include "tests/support/ExpectThrow.h"

#include <gtest/gtest.h>

#include <string>

using namespace lensfiles;

namespace {

LensFile readBack(const LensFile& lens) {
    return ImportZmx(FormatZmx(lens), {}).lens;
}

// A lens whose texts are as the reader writes them reads back to the same texts: radii
// through CURV, a catalog index, a model glass with and without an Abbe number.
TEST(ZmxWrite, ALensReadsBackToTheSameTexts) {
    LensFile lens;
    lens.surfaces = {{"61.07", "6.5", "1.516330"},
                     {"-43.2871", "2.25", "1.6727"},
                     {"inf", "0.125", "1.000000"},
                     {"33.3333333333333", "4", "1.8"},
                     {"-1e+30", "", ""}};
    lens.settings.objectDistance = "inf";
    lens.settings.entrancePupilDiameter = "20";
    lens.settings.fieldAngle = "2.5";
    lens.settings.stopSurface = "3";
    lens.settings.semiDiameters = {"12.5", "12", "", "11.75", "11"};
    lens.settings.abbeNumbers = {"", "32.2", "", "", ""};
    LensFile expected = lens;
    expected.surfaces[4].radius = "-1e+30";
    EXPECT_EQ(readBack(lens), expected);

    const std::string text = FormatZmx(lens, 95.5);
    EXPECT_NE(text.find("  CURV 0.016374652038644178\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  GLAS O_BSL7Y 0 0 1.51633 0\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  GLAS ND1.6727VD32.2 1 0 1.6727 32.2\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  GLAS ND1.8 1 0 1.8 0\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  DISZ 95.5\n"), std::string::npos) << text;
}

TEST(ZmxWrite, EachApertureAndFieldKindReadsBack) {
    LensFile lens;
    lens.surfaces = {{"50", "5", "1.5"}, {"-50", "", ""}};
    lens.settings.objectDistance = "250";
    lens.settings.numericalAperture = "0.05";
    lens.settings.objectHeight = "-10";
    const LensFile finite = readBack(lens);
    EXPECT_EQ(finite.settings.numericalAperture, "0.05");
    EXPECT_EQ(finite.settings.objectHeight, "10"); // the field's largest height
    lens.settings = {};
    lens.settings.objectDistance = "inf";
    lens.settings.fNumber = "4";
    EXPECT_EQ(readBack(lens).settings, lens.settings);
}

TEST(ZmxWrite, WhatIsNoNumberIsRefusedNamingItsCell) {
    const std::vector<std::pair<std::vector<SurfaceTexts>, std::string>> cases{
        {{{"abc", "5", "1.5"}, {"-50", "", ""}},
         "第 1 面, r 欄 / surface 1, column r: 'abc' 無法寫成 .zmx 的數字 / 'abc' cannot be "
         "written to .zmx as a number"},
        {{{"50", "5", "1.5"}, {"0", "", ""}},
         "第 2 面, r 欄 / surface 2, column r: '0' 無法寫成 .zmx 的數字 / '0' cannot be written "
         "to .zmx as a number"},
        {{{"50", "5", "0.5"}, {"-50", "", ""}},
         "第 1 面, nd 欄 / surface 1, column nd: 折射率 '0.5' 小於 1, 不是折射介質 / the index "
         "'0.5' is below 1: not a refracting medium"},
    };
    for (const auto& [surfaces, message] : cases) {
        expectThrowWithMessage<Exception>([&] { FormatZmx({surfaces, {}}); }, message);
    }
}

} // namespace
