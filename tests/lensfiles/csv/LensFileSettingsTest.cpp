#include "lensfiles/csv/LensFileSettings.h"
#include "lensfiles/csv/PrescriptionFile.h"
#include "optics/LensReading.h"
#include "tests/support/ExpectThrow.h"

#include <gtest/gtest.h>

#include <string>

using namespace lensfiles;

namespace {

LensFile parse(std::string_view bytes) {
    return ParseLensFile(bytes, {}, [](const LensFile& file) {
        return optics::SettingProblems(file.settings, static_cast<int>(file.surfaces.size()));
    });
}

TEST(LensFileSettings, AFileWithSettingsReadsAndWritesBackToTheSameText) {
    const std::string file = "surface,r,d,nd,semi_diameter\n"
                             "1,60,6,1.516330,12.5\n"
                             "2,inf,,,\n"
                             "3,-120,,,\" 11 \"\n"
                             "setting,value\n"
                             "object_distance,1000\n"
                             "epd,10.0\n"
                             "object_height,-2.5e1\n"
                             "stop,2\n";
    const LensFile lens = parse(file);
    ASSERT_EQ(lens.surfaces.size(), 3U);
    EXPECT_EQ(lens.settings.semiDiameters, (std::vector<std::string>{"12.5", "", " 11 "}));
    EXPECT_EQ(lens.settings.objectDistance, "1000");
    EXPECT_EQ(lens.settings.entrancePupilDiameter, "10.0");
    EXPECT_EQ(lens.settings.objectHeight, "-2.5e1");
    EXPECT_EQ(lens.settings.stopSurface, "2");
    EXPECT_EQ(FormatLensFile(lens), file);
    EXPECT_EQ(parse(FormatLensFile(lens)), lens);
}

// The Abbe numbers of the glasses behind the surfaces, for the colour sums: a column of
// their own beside the semi-diameters, in either order, kept as written.
TEST(LensFileSettings, AnAbbeNumberColumnReadsAndWritesBack) {
    const LensFile lens = parse("surface,r,d,nd,VD,semi_diameter\n1,60,6,1.516330,64.14,12\n"
                                "2,-40,3,1.670029,47.20,\n3,-150,,,,11\n");
    EXPECT_EQ(lens.settings.abbeNumbers, (std::vector<std::string>{"64.14", "47.20", ""}));
    EXPECT_EQ(lens.settings.semiDiameters, (std::vector<std::string>{"12", "", "11"}));
    const std::string written = FormatLensFile(lens);
    EXPECT_EQ(written, "surface,r,d,nd,semi_diameter,vd\n1,60,6,1.516330,12,64.14\n"
                       "2,-40,3,1.670029,,47.20\n3,-150,,,11,\n");
    EXPECT_EQ(parse(written), lens);
}

// Keys and column names in any case, in any order; a column of nothing is no setting.
TEST(LensFileSettings, KeysInAnyCaseAndOrderAndEmptyColumns) {
    const LensFile lens = parse("Surface,R,D,ND,Semi_Diameter\n1,60,6,1.5,\n2,-60,,,\n"
                                "SETTING,Value\nSTOP,1\nField_Angle,5\n");
    EXPECT_TRUE(lens.settings.semiDiameters.empty());
    EXPECT_EQ(lens.settings.fieldAngle, "5");
    EXPECT_EQ(FormatLensFile(lens),
              "surface,r,d,nd\n1,60,6,1.5\n2,-60,,\nsetting,value\nfield_angle,5\nstop,1\n");
}

TEST(LensFileSettings, AFileWithoutSettingsIsTheSameFileAsBefore) {
    const std::string file = "surface,r,d,nd\n1,60,6,1.516330\n2,-120,,\n";
    const LensFile lens = parse(file);
    EXPECT_TRUE(lens.settings.AllDefault());
    EXPECT_EQ(FormatLensFile(lens), file);
    EXPECT_EQ(FormatPrescriptionFile(lens.surfaces), file);
}

struct Refusal {
    const char* name;
    std::string bytes;
    std::string message;
};

TEST(LensFileSettings, ABadSettingIsRefusedWholeWithItsLine) {
    const std::string lens = "surface,r,d,nd\n1,60,6,1.5\n2,-60,,\n";
    const Refusal refusals[] = {
        {"unknown column", "surface,r,d,nd,glass\n1,60,6,1.5,N-BK7\n",
         "第 1 行: 未知的欄 \"glass\" / line 1: unknown column \"glass\" (after nd: "
         "semi_diameter, vd)"},
        {"column twice", "surface,r,d,nd,semi_diameter,SEMI_DIAMETER\n",
         "第 1 行: 欄 semi_diameter 重複 / line 1: column semi_diameter given twice"},
        {"row narrower than the header", "surface,r,d,nd,semi_diameter\n1,60,6,1.5\n",
         "第 2 行: 應有 5 個欄位, 卻有 4 個 / line 2: 5 fields expected, 4 found"},
        {"settings before any surface", "surface,r,d,nd\nsetting,value\n",
         "第 1 行: 標題列之後沒有任何面 / line 1: no surface follows the header row"},
        {"unknown setting", lens + "setting,value\nwavelength,587\n",
         "第 5 行: 未知的設定 \"wavelength\" / line 5: unknown setting \"wavelength\" "
         "(object_distance, epd, f_number, na, field_angle, object_height, stop)"},
        {"setting twice", lens + "setting,value\nepd,4\n\nEPD,5\n",
         "第 7 行: 設定 epd 重複 (第 5 行) / line 7: setting epd given twice (line 5)"},
        {"a surface after the settings", lens + "setting,value\n3,40,,\n",
         "第 5 行: 設定列應有 2 個欄位, 卻有 4 個 / line 5: a setting row has 2 fields, 4 found"},
        {"no value", lens + "setting,value\nstop,\n",
         "第 5 行: 設定 stop 沒有值 / line 5: setting stop has no value"},
        {"stop not found", lens + "setting,value\nepd,4\nstop,3\n",
         "第 6 行 / line 6: 光闌 / stop: 找不到第 3 面, 面號為 1 到 2 / stop not found: surface "
         "'3' is not one of 1 to 2"},
        {"two apertures: the second named", lens + "setting,value\nf_number,4\nepd,4\n",
         "第 6 行 / line 6: 孔徑 / aperture: epd 與 f_number 只能設一個 / give epd or f_number, "
         "not both"},
        {"a semi-diameter names its row",
         "surface,r,d,nd,semi_diameter\n1,60,6,1.5,5\n# the back\n2,-60,,,-5\n",
         "第 4 行 / line 4: 第 2 面半口徑 / semi-diameter of surface 2: 必須大於 0 / must be above "
         "0"},
        {"an Abbe number names its row", "surface,r,d,nd,vd\n1,60,6,1.5,0\n2,-60,,,\n",
         "第 2 行 / line 2: 第 1 面後的阿貝數 / Abbe number behind surface 1: 必須大於 0 / must "
         "be above 0"},
        {"not a number", lens + "setting,value\nobject_distance,far\n",
         "第 5 行 / line 5: 物距 / object distance: 'far' 不是數字 / 'far' is not a number"},
        // Quoted texts are cut at 64 characters, as in every message of the window.
        {"a long text", lens + "setting,value\nobject_distance," + std::string(70, 'x') + "\n",
         "第 5 行 / line 5: 物距 / object distance: '" + std::string(64, 'x') + "…' 不是數字 / '" +
             std::string(64, 'x') + "…' is not a number"},
        {"a long stop", lens + "setting,value\nstop,3" + std::string(69, '0') + "\n",
         "第 5 行 / line 5: 光闌 / stop: 找不到第 3" + std::string(63, '0') +
             "… 面, 面號為 1 到 2 / stop not found: surface '3" + std::string(63, '0') +
             "…' is not one of 1 to 2"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        expectThrowWithMessage<EPrescriptionFileError>([&] { parse(r.bytes); }, r.message);
    }
}

} // namespace

namespace {

// Turning the lens end for end keeps the stop and the semi-diameters on their surfaces.
TEST(LensFileSettings, TurnedEndForEndTheStopAndSemiDiametersStayOnTheirSurfaces) {
    ImagingSettingTexts settings;
    settings.objectDistance = "500";
    settings.stopSurface = "2";
    settings.semiDiameters = {"10", "", "8"};
    const ImagingSettingTexts turned = settings.TurnedEndForEnd(4);
    EXPECT_EQ(turned.stopSurface, "3");
    EXPECT_EQ(turned.semiDiameters, (std::vector<std::string>{"", "8", "", "10"}));
    EXPECT_EQ(turned.objectDistance, "500");
    EXPECT_EQ(turned.TurnedEndForEnd(4).stopSurface, "2");
    settings.stopSurface = "7"; // names no surface: left for the panel to mark
    EXPECT_EQ(settings.TurnedEndForEnd(4).stopSurface, "7");
}

} // namespace
