#include "optics/LensReading.h"
#include "tests/support/PrescriptionTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace optics;

namespace {

const std::vector<lensfiles::SurfaceTexts> CementedDoublet{
    {"50", "8", "1.516330"}, {"-40", "3", "1.670029"}, {"inf", "", ""}};

ImagingSettingTexts doubletSettings() {
    ImagingSettingTexts s;
    s.objectDistance = "+inf";
    s.entrancePupilDiameter = "10";
    s.fieldAngle = "-5";
    s.stopSurface = "2";
    s.semiDiameters = {"12.5", "", "11"};
    s.abbeNumbers = {"64.17", "47.2"};
    return s;
}

} // namespace

// The table and a lens file with the same texts are one lens: each text read once into
// its value, a flat surface of curvature 0, air and no distance behind the last surface.
TEST(LensReading, TheTableAndALensFileGiveTheSameModel) {
    const ImagingSettingTexts settings = doubletSettings();
    const LensReading fromTable = ReadLens(TableTexts(
        PrescriptionTable(
            {{"50", "8", "1.516330"}, {"-40", "3", "1.670029"}, {"inf", "junk", "junk"}}),
        "3", settings));
    const LensReading fromFile = ReadLens(lensfiles::LensFile{CementedDoublet, settings});
    for (const LensReading* reading : {&fromTable, &fromFile}) {
        EXPECT_TRUE(reading->errors.empty());
        EXPECT_TRUE(reading->problems.empty());
        const Lens& lens = reading->lens;
        ASSERT_EQ(lens.surfaces.size(), 3U);
        EXPECT_EQ(lens.surfaces[0].radius, 50);
        EXPECT_EQ(lens.surfaces[0].curvature, 1 / Extended{50});
        EXPECT_EQ(lens.surfaces[1].index, 1.670029L);
        EXPECT_TRUE(std::isinf(lens.surfaces[2].radius));
        EXPECT_EQ(lens.surfaces[2].curvature, 0);
        EXPECT_EQ(lens.surfaces[2].distance, 0);
        EXPECT_EQ(lens.surfaces[2].index, 1);
        EXPECT_EQ(lens.surfaces[0].semiDiameter, 12.5L);
        EXPECT_FALSE(lens.surfaces[1].semiDiameter);
        EXPECT_EQ(lens.surfaces[1].abbeNumber, 47.2L);
        EXPECT_FALSE(lens.surfaces[2].abbeNumber);
        EXPECT_FALSE(lens.objectDistance);
        EXPECT_EQ(lens.aperture.kind, ApertureKind::EntrancePupilDiameter);
        EXPECT_EQ(lens.aperture.value, 10);
        EXPECT_EQ(lens.field.kind, FieldKind::Angle);
        EXPECT_EQ(lens.field.value, -5);
        EXPECT_EQ(lens.stop, 2);
    }
}

// A table shorter than the count names each missing cell; the settings are read only
// when the surfaces are.
TEST(LensReading, MissingCellsAreNamedAndStopTheSettings) {
    ImagingSettingTexts settings;
    settings.stopSurface = "9";
    TMemoryCellGrid table(TableColumns, 2); // the header row and surface 1
    table.SetCells(RadiusColumn, 1, "60");
    table.SetCells(DistanceColumn, 1, "6");
    table.SetCells(IndexColumn, 1, "1.5");
    const LensReading reading = ReadLens(TableTexts(table, "2", settings));
    EXPECT_EQ(
        reading.errors,
        std::vector<std::string>{
            "第 2 面, r 欄 / surface 2, column r: 表格沒有此格 / the table has no such cell"});
    EXPECT_TRUE(reading.lens.surfaces.empty());
    EXPECT_TRUE(reading.problems.empty());
}

// Every refused setting names its setting (and its surface), with the text it refuses.
TEST(LensReading, ARefusedSettingNamesItsSettingAndSurface) {
    struct Case {
        const char* name;
        ImagingSettingTexts settings;
        ImagingSetting setting;
        int surface;
        std::string message;
    };
    const auto with = [](auto set) {
        ImagingSettingTexts s;
        set(s);
        return s;
    };
    const std::vector<Case> cases{
        {"object distance no number", with([](auto& s) { s.objectDistance = "far"; }),
         ImagingSetting::ObjectDistance, 0,
         "物距 / object distance: 'far' 不是數字 / 'far' is not a number"},
        {"object distance beyond a double", with([](auto& s) { s.objectDistance = "1e400"; }),
         ImagingSetting::ObjectDistance, 0,
         "物距 / object distance: '1e400' 超出範圍 / '1e400' is out of range"},
        {"minus infinity", with([](auto& s) { s.objectDistance = "-inf"; }),
         ImagingSetting::ObjectDistance, 0,
         "物距 / object distance: '-inf' 無限遠寫作 inf / infinity is written inf"},
        {"minus infinity sign", with([](auto& s) { s.objectDistance = "-∞"; }),
         ImagingSetting::ObjectDistance, 0,
         "物距 / object distance: '-∞' 無限遠寫作 inf / infinity is written inf"},
        {"EPD beyond a double", with([](auto& s) { s.entrancePupilDiameter = "-1e400"; }),
         ImagingSetting::Aperture, 0,
         "孔徑 / aperture epd: '-1e400' 超出範圍 / '-1e400' is out of range"},
        {"object height beyond a double", with([](auto& s) {
             s.objectDistance = "100";
             s.objectHeight = "2e308";
         }),
         ImagingSetting::Field, 0,
         "視場 / field object_height: '2e308' 超出範圍 / '2e308' is out of range"},
        {"semi-diameter beyond a double", with([](auto& s) {
             s.semiDiameters = {"", "1e309"};
         }),
         ImagingSetting::SemiDiameter, 2,
         "第 2 面半口徑 / semi-diameter of surface 2: '1e309' 超出範圍 / '1e309' is out of "
         "range"},
        {"Abbe number of 0", with([](auto& s) { s.abbeNumbers = {"0"}; }),
         ImagingSetting::AbbeNumber, 1,
         "第 1 面後的阿貝數 / Abbe number behind surface 1: 必須大於 0 / must be above 0"},
        {"stop beyond the lens", with([](auto& s) { s.stopSurface = "3"; }), ImagingSetting::Stop,
         0,
         "光闌 / stop: 找不到第 3 面, 面號為 1 到 2 / stop not found: surface '3' is not one of "
         "1 to 2"},
    };
    const std::vector<lensfiles::SurfaceTexts> singlet{{"60", "6", "1.516330"}, {"-120", "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LensReading reading = ReadLens(lensfiles::LensFile{singlet, c.settings});
        EXPECT_TRUE(reading.errors.empty());
        ASSERT_EQ(reading.problems.size(), 1U);
        EXPECT_EQ(
            reading.problems[0],
            (ImagingProblem{.setting = c.setting, .surface = c.surface, .message = c.message}));
        EXPECT_EQ(SettingProblems(c.settings, 2), reading.problems);
    }
    // The largest double is still a length.
    ImagingSettingTexts largest;
    largest.objectDistance = "1.7976931348623157e308";
    EXPECT_TRUE(SettingProblems(largest, 2).empty());
}

// Settings read again replace the old ones whole: what the new texts leave out is unset.
TEST(LensReading, SettingsReadAgainAreTheNewTextsAlone) {
    const ImagingSettingTexts first = doubletSettings();
    ImagingSettingTexts second;
    second.objectDistance = "500";
    second.numericalAperture = "0.1";
    second.semiDiameters = {"", "9"};
    const LensReading again =
        WithSettings(ReadLens(lensfiles::LensFile{CementedDoublet, first}), second);
    const LensReading direct = ReadLens(lensfiles::LensFile{CementedDoublet, second});
    ASSERT_TRUE(again.problems.empty());
    EXPECT_EQ(again.lens.objectDistance, direct.lens.objectDistance);
    EXPECT_EQ(again.lens.aperture.kind, ApertureKind::NumericalAperture);
    EXPECT_EQ(again.lens.field.kind, FieldKind::None);
    EXPECT_EQ(again.lens.stop, 1);
    for (std::size_t k = 0; k < CementedDoublet.size(); ++k) {
        EXPECT_EQ(again.lens.surfaces[k].semiDiameter, direct.lens.surfaces[k].semiDiameter);
        EXPECT_EQ(again.lens.surfaces[k].abbeNumber, direct.lens.surfaces[k].abbeNumber);
        EXPECT_EQ(again.lens.surfaces[k].radius, direct.lens.surfaces[k].radius);
    }
}
