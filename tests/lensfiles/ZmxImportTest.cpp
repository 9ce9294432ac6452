#include "lensfiles/ZmxImport.h"
#include "tests/lensfiles/ZmxLens.h"
#include "tests/support/ExpectThrow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lensfiles;

namespace {

ImportedLens import(const std::string& text, const GlassChoices& choices = {}) {
    return ImportZmx(text, choices);
}

// The singlet of the README as the other tools write it: the radius 60 as its curvature
// to 16 digits, a model glass, two fields, the image 75.69 behind the lens.
const std::string Singlet = "VERS 190000 0 0\n"
                            "MODE SEQ\n"
                            "UNIT MM X W X CM MR CPMM\n"
                            "ENPD 1.0E+1\n"
                            "FTYP 0 0 2 1 0 0 0\n"
                            "YFLN 0 -1.4E+1 2.0E+1 0 0 0 0 0 0 0 0 0\n"
                            "SURF 0\n"
                            "  TYPE STANDARD\n"
                            "  CURV 0.0 0 0 0 0 \"\"\n"
                            "  DISZ INFINITY\n"
                            "SURF 1\n"
                            "  STOP\n"
                            "  TYPE STANDARD\n"
                            "  CURV 1.666666666666667E-002 0 0 0 0 \"\"\n"
                            "  MIRR 2 0\n"
                            "  DISZ 6.0\n"
                            "  GLAS ___BLANK 1 0 1.51633 6.414E+1 0 0 0 0 0 0\n"
                            "  DIAM 12.5 1 0 0 1 \"\"\n"
                            "SURF 2\n"
                            "  TYPE STANDARD\n"
                            "  CURV -8.3333333333333332E-003 0 0 0 0 \"\"\n"
                            "  DISZ 7.5691E+1\n"
                            "  DIAM 0 0 0 0 1 \"\"\n"
                            "SURF 3\n"
                            "  TYPE STANDARD\n"
                            "  CURV 0.0\n"
                            "  DISZ 0\n";

TEST(ZmxImport, ReadsTheLensAsTheTextsOfALensFile) {
    const ImportedLens imported = import(Singlet);
    const LensFile& lens = imported.lens;
    EXPECT_EQ(lens.surfaces, (std::vector<SurfaceTexts>{{"60", "6", "1.51633"}, {"-120", "", ""}}));
    EXPECT_EQ(lens.settings.objectDistance, "inf");
    EXPECT_EQ(lens.settings.entrancePupilDiameter, "10");
    EXPECT_EQ(lens.settings.fieldAngle, "14"); // the largest of the two fields FTYP declares
    EXPECT_EQ(lens.settings.stopSurface, "1");
    EXPECT_EQ(lens.settings.semiDiameters, (std::vector<std::string>{"12.5", ""}));
    EXPECT_EQ(lens.settings.abbeNumbers, (std::vector<std::string>{"64.14", ""}));

    ASSERT_TRUE(imported.notes);
    const ImportNotes& notes = *imported.notes;
    ASSERT_EQ(notes.glasses.size(), 1U);
    EXPECT_EQ(notes.glasses[0].surface, 1);
    EXPECT_EQ(notes.glasses[0].name, "___BLANK");
    EXPECT_EQ(notes.glasses[0].source, GlassSource::Model);
    EXPECT_EQ(notes.imageDistanceLine, 22);
    EXPECT_EQ(notes.imageDistanceText, "75.691");
    EXPECT_EQ(notes.ignored, (std::vector<ZmxLine>{{1, "VERS 190000 0 0"},
                                                   {9, "CURV 0.0 0 0 0 0 \"\""},
                                                   {15, "MIRR 2 0"},
                                                   {22, "DISZ 7.5691E+1"},
                                                   {26, "CURV 0.0"},
                                                   {27, "DISZ 0"}}));
    const std::vector<std::string> lines = ImportNoteLines(notes);
    EXPECT_EQ(lines[0], "第 1 面 / surface 1: ___BLANK, nd 1.51633, vd 64.14 (model)");
    EXPECT_EQ(lines[1], "第 22 行: 最後一面到像面的距離 75.691 不是透鏡的距離, 已略去 / line 22: "
                        "the distance from the last surface to the image, 75.691, is not a lens "
                        "distance and was dropped");
}

TEST(ZmxImport, RadiiAreTheCurvaturesInversesInAtMostFifteenDigits) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"1.666666666666667E-002", "60"}, {"0", "inf"},         {"-0.0", "inf"},
        {"3.0E-2", "33.3333333333333"},   {"-1E-30", "-1e+30"}, {"2.5", "0.4"}};
    for (const auto& [curvature, radius] : cases) {
        SCOPED_TRACE(curvature);
        const std::string lens =
            "SURF 1\n  CURV " + curvature + "\n  DISZ 5\n  GLAS 673322\nSURF 2\n  CURV -0.01\n";
        EXPECT_EQ(import(ZmxOfSurfaces(lens, 3)).lens.surfaces[0].radius, radius);
    }
}

TEST(ZmxImport, TheApertureAndTheFieldFollowTheFilesKinds) {
    const std::string lens = "SURF 1\n  CURV 0.01\n  DISZ 5\n  GLAS 673322\nSURF 2\n";
    const auto finite = [&](const std::string& settings) {
        return "UNIT MM\n" + settings + "\nSURF 0\n  DISZ 100\n" + lens + "SURF 3\n";
    };
    const LensFile na = import(finite("OBNA 1.0E-1 0\nFTYP 1 0 3 1\nYFLN 0 5 -8")).lens;
    EXPECT_EQ(na.settings.objectDistance, "100");
    EXPECT_EQ(na.settings.numericalAperture, "0.1");
    EXPECT_EQ(na.settings.objectHeight, "8");
    const LensFile f = import("FNUM 4 0\nSURF 0\n  DISZ INFINITY\n" + lens + "SURF 3\n").lens;
    EXPECT_EQ(f.settings.fNumber, "4");
    EXPECT_EQ(f.settings.fieldAngle, ""); // no YFLN: no field
    expectThrowWithMessage<EPrescriptionFileError>(
        [&] { import(finite("FNUM 4 0")); },
        "第 2 行 / line 2: 孔徑 / aperture f_number: 只用於無限遠的物 / needs the object at "
        "infinity (give epd or na)");
}

// Each refusal names the line of what the lens cannot hold.
TEST(ZmxImport, WhatTheLensCannotHoldIsRefusedWithItsLine) {
    const std::string plain = "SURF 1\n  CURV 0.01\n  DISZ 5\n";
    std::string many;
    for (int k = 1; k <= 21; ++k) {
        many += "SURF " + std::to_string(k) + "\n  DISZ 1\n";
    }
    const std::vector<std::pair<std::string, std::string>> cases{
        {ZmxOfSurfaces("SURF 1\n  TYPE EVENASPH\n", 2),
         "第 9 行: 面型 \"EVENASPH\" 不是標準球面或平面 / line 9: the surface type \"EVENASPH\" "
         "is not a standard sphere or plane"},
        {ZmxOfSurfaces(plain + "  CONI -1\nSURF 2\n", 3),
         "第 11 行: 圓錐常數 \"-1\" 不是 0 / line 11: the conic constant \"-1\" is not 0"},
        {ZmxOfSurfaces(plain + "  PARM 2 1.0E-5\nSURF 2\n", 3),
         "第 11 行: 非球面係數 PARM 2 \"1.0E-5\" 不是 0 / line 11: the aspheric coefficient "
         "PARM 2 \"1.0E-5\" is not 0"},
        {ZmxOfSurfaces("SURF 1\n  TYPE COORDBRK\n", 2),
         "第 9 行: 座標斷點 (傾斜或偏心) 無法表示 / line 9: a coordinate break (a tilt or "
         "decentre) cannot be held"},
        {ZmxOfSurfaces(plain + "  DECY 0 2\nSURF 2\n", 3),
         "第 11 行: 傾斜或偏心無法表示: \"DECY 0 2\" / line 11: a tilt or decentre cannot be "
         "held: \"DECY 0 2\""},
        {ZmxOfSurfaces(plain + "  GLAS MIRROR 0 0 1 0\nSURF 2\n", 3),
         "第 11 行: 反射鏡無法表示 / line 11: a mirror cannot be held"},
        {ZmxOfSurfaces(many, 22), "第 48 行: 超過 20 面 / line 48: more than 20 surfaces"},
        {ZmxOfSurfaces("SURF 1\n  CURV 1/60\n", 2),
         "第 9 行: 曲率不是數字: \"1/60\" / line 9: the curvature is not a number: \"1/60\""},
        {ZmxOfSurfaces("SURF 1\n  DISZ 5,5\n", 2),
         "第 9 行: 厚度不是數字: \"5,5\" / line 9: the thickness is not a number: \"5,5\""},
        {ZmxOfSurfaces(plain + "  DISZ INFINITY\nSURF 2\n", 3),
         "第 11 行: 厚度不是數字: \"INFINITY\" / line 11: the thickness is not a number: "
         "\"INFINITY\""},
        {"SURF 0\n  DISZ INFINITY\n",
         "檔案中沒有像面 (SURF 0 之後的最後一面) / the file has no image surface (the last "
         "surface after SURF 0)"},
        {"SURF 0\nSURF 1\n", "第 2 行: 物面與像面之間沒有任何面 / line 2: no lens surface "
                             "between the object and the image surface"},
        {"UNIT IN X W X CM MR CPMM\nSURF 0\n",
         "第 1 行: 長度單位 \"IN\" 不是毫米 (MM) / line 1: the lens unit \"IN\" is not "
         "millimetres (MM)"},
        {"SURF 0\nSURF 2\n", "第 2 行: 面號應為 1, 卻是 \"2\" / line 2: surface number 1 "
                             "expected, found \"2\""},
        {ZmxOfSurfaces(plain + "  GLAS 673322\n", 2),
         "第 11 行: 最後一面之後 (像方) 應為空氣 / line 11: the medium after the last surface "
         "(image space) must be air"},
        {ZmxOfSurfaces(plain + "  GLAS ___BLANK 1 0 0.9 0\nSURF 2\n", 3),
         "第 11 行: 玻璃 ___BLANK 的 nd 0.9 小於 1, 不是折射介質 / line 11: the glass ___BLANK "
         "has nd 0.9, below 1: not a refracting medium"},
        {"FNUM 2 1\nSURF 0\n", "第 1 行: 孔徑是工作 F 數, 無法表示 / line 1: the aperture is a "
                               "working f-number, which the lens cannot hold"},
        {"FTYP 2 0 1 1\nSURF 0\n",
         "第 1 行: 視場類型 \"2\" 不是物方角度 (0) 或物高 (1) / line 1: the field type \"2\" is "
         "neither an object angle (0) nor an object height (1)"},
        {"SURF 0\n  STOP\nSURF 1\n  DISZ 1\nSURF 2\n",
         "第 2 行: 光闌應在透鏡的面上 / line 2: the stop must be a lens surface"},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        expectThrowWithMessage<EPrescriptionFileError>([&] { import(text); }, message);
    }
}

} // namespace
