#include "optics/LensAberrations.h"
#include "ExactInput.h"
#include "ExpectTransverse.h"
#include "LensTable.h"
#include "optics/FirstOrder.h"
#include "optics/Imaging.h"
#include "prescription/ImagingSettingTexts.h"
#include "tests/support/PrescriptionTable.h"
#include "tests/support/TableAnalysis.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>

using namespace optics;

namespace {

// The lens in a table.
TMemoryCellGrid tableOf(const std::vector<exact::SurfaceText>& rows) {
    TMemoryCellGrid table(TableColumns, TableRows);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const int row = static_cast<int>(k) + 1;
        table.SetCells(RadiusColumn, row, rows[k].radius);
        table.SetCells(DistanceColumn, row, rows[k].distance);
        table.SetCells(IndexColumn, row, rows[k].index);
    }
    return table;
}

// The lens in the table read with `settings` and analysed.
Analysis analysed(const std::vector<exact::SurfaceText>& rows,
                  const ImagingSettingTexts& settings) {
    return AnalyseTable(tableOf(rows), std::to_string(rows.size()), settings);
}

const std::vector<exact::SurfaceText> triplet{
    {"23.713", "4.831", "1.69100", "54.8"},  {"7331.288", "5.86", "1.000000", ""},
    {"-24.456", "0.975", "1.67271", "32.2"}, {"21.896", "4.822", "1.000000", ""},
    {"86.759", "3.127", "1.69100", "54.8"},  {"-20.4942", "", "", ""}};

std::string tangentOfDegrees(int degrees) {
    char text[64];
    std::snprintf(text, sizeof text, "%.25Le",
                  std::tan(static_cast<Extended>(degrees) * 3.14159265358979323846264338L / 180));
    return text;
}

} // namespace

// The imaging's own marginal and chief rays feed the sums: the same as the exact
// reference's rays for the same object, aperture, field and stop.
TEST(LensAberrations, TheImagingsRaysGiveTheExactSums) {
    struct Case {
        const char* name;
        std::vector<exact::SurfaceText> rows;
        ImagingSettingTexts settings;
        exact::Setup setup;
    };
    ImagingSettingTexts tripletSettings;
    tripletSettings.entrancePupilDiameter = "11.1";
    tripletSettings.fieldAngle = "20";
    tripletSettings.stopSurface = "4";
    ImagingSettingTexts nearSettings;
    nearSettings.objectDistance = "100";
    nearSettings.numericalAperture = "0.05";
    nearSettings.objectHeight = "-10";
    nearSettings.stopSurface = "2";
    const std::vector<Case> cases{
        {"triplet", triplet, tripletSettings, AtInfinity(3, "5.55", tangentOfDegrees(20))},
        {"plano-convex, near object",
         {{"25.8", "5.3", "1.515", "60"}, {"inf", "", "", ""}},
         nearSettings,
         AtDistance("100", 1, "0.05", "-10")},
    };
    for (const Case& c : cases) {
        ImagingSettingTexts settings = c.settings; // with the vd column of the rows
        for (const exact::SurfaceText& row : c.rows) {
            settings.abbeNumbers.push_back(row.abbe);
        }
        const LensAberrations result = analysed(c.rows, settings).aberrations;
        ASSERT_TRUE(result.problems.empty()) << c.name << ": " << result.problems[0];
        ASSERT_TRUE(result.analysis) << c.name;
        const auto lens = exact::Lens(c.rows);
        const exact::Ray marginal = exact::Marginal(lens, c.setup);
        const exact::Ray chief = exact::Chief(lens, c.setup);
        const exact::Sums reference = exact::Seidel(lens, marginal, chief);
        const SeidelResult& sums = result.analysis->sums;
        ASSERT_EQ(sums.surfaces.size(), lens.size());
        for (std::size_t k = 0; k < lens.size(); ++k) {
            const exact::Terms& want = reference.surfaces[k];
            const SeidelTerms& got = sums.surfaces[k];
            const Extended scale = std::fabs(exact::ToExtended(reference.total.s1)) +
                                   std::fabs(exact::ToExtended(reference.total.s4));
            EXPECT_NEAR(got.s1, exact::ToExtended(want.s1), 1e-14L * scale) << c.name << k;
            EXPECT_NEAR(got.s2, exact::ToExtended(want.s2), 1e-14L * scale) << c.name << k;
            EXPECT_NEAR(got.s3, exact::ToExtended(want.s3), 1e-14L * scale) << c.name << k;
            EXPECT_NEAR(got.s4, exact::ToExtended(want.s4), 1e-14L * scale) << c.name << k;
            EXPECT_NEAR(got.s5, exact::ToExtended(want.s5), 1e-14L * scale) << c.name << k;
        }
        ASSERT_TRUE(result.analysis->transverse) << c.name;
        ExpectTransverseMatch(*result.analysis->transverse, reference,
                              *exact::ImageOf(lens, marginal, chief), 1e-15L * lens.size(), c.name);
        EXPECT_TRUE(sums.colourSums) << c.name;
        EXPECT_TRUE(result.analysis->realRays->chief) << c.name;
        EXPECT_TRUE(result.analysis->realRays->distortionPercent) << c.name;
    }
}

// A numerical aperture is n sin U: the real marginal ray leaves the axial object point with
// sin U = NA, while the paraxial one (and the imaging's NA) has u = NA.
TEST(LensAberrations, TheRealMarginalRayOfANumericalApertureHasThatSine) {
    ImagingSettingTexts settings;
    settings.objectDistance = "200";
    settings.numericalAperture = "0.03";
    const Analysis a = analysed(triplet, settings);
    ASSERT_TRUE(a.aberrations.analysis);
    EXPECT_NEAR(*a.imaging->data->naObject, 0.03L, 1e-18L);
    EXPECT_NEAR(a.imaging->data->marginalObjectAngle, 0.03L, 1e-18L);
    const RealRay& marginal = a.aberrations.analysis->realRays->marginal;
    ASSERT_TRUE(marginal.Passed());
    const RealRayPoint& first = marginal.points.front();
    const Extended sine = first.height / std::hypot(first.height, first.sag + 200);
    EXPECT_NEAR(sine, 0.03L, 1e-18L);
}

// A Kepler telescope (the singlet and an eyepiece of f′ 20 at the afocal separation) with a
// field: its image lies at infinity, so it has no transverse aberrations, image height or
// image plane, and says so, and its real chief ray no distortion.
TEST(LensAberrations, AnImageAtInfinityHasNoImageAberrations) {
    const std::vector<exact::SurfaceText> kepler{{"60", "6", "1.516330", ""},
                                                 {"-120", "95.69101264337631", "1", ""},
                                                 {"10.3266", "2", "1.516330", ""},
                                                 {"inf", "", "", ""}};
    ImagingSettingTexts settings;
    settings.entrancePupilDiameter = "10";
    settings.fieldAngle = "1";
    settings.stopSurface = "1";
    const Analysis a = analysed(kepler, settings);
    ASSERT_TRUE(a.aberrations.analysis);
    const AberrationAnalysis& aberrations = *a.aberrations.analysis;
    EXPECT_FALSE(a.imaging->data->imageHeight);
    EXPECT_FALSE(aberrations.transverse);
    ASSERT_TRUE(aberrations.transverseProblem);
    EXPECT_NE(aberrations.transverseProblem->find("the image lies at infinity"), std::string::npos);
    ASSERT_TRUE(aberrations.realRays->chief);
    EXPECT_FALSE(aberrations.realRays->distortionPercent);
    EXPECT_FALSE(aberrations.realRays->chiefImageHeight);
    EXPECT_FALSE(aberrations.realRays->longitudinalSpherical);
    EXPECT_FALSE(a.rays.analysis);
    ASSERT_EQ(a.rays.problems.size(), 1U);
}

TEST(LensAberrations, TheImagingsProblemsAreTheProblems) {
    ImagingSettingTexts settings;
    settings.stopSurface = "9";
    const LensAberrations result = analysed(triplet, settings).aberrations;
    EXPECT_FALSE(result.analysis);
    ASSERT_EQ(result.problems.size(), 1U);
    EXPECT_NE(result.problems[0].find("9"), std::string::npos);

    // An Abbe number is a number above 0: a 0 would make the colour sums divide by it.
    for (const char* abbe : {"0", "-30", "x"}) {
        ImagingSettingTexts bad;
        bad.abbeNumbers = {"", "", abbe};
        const LensAberrations refused = analysed(triplet, bad).aberrations;
        EXPECT_FALSE(refused.analysis) << abbe;
        ASSERT_EQ(refused.problems.size(), 1U) << abbe;
        EXPECT_NE(refused.problems[0].find("Abbe number behind surface 3"), std::string::npos)
            << refused.problems[0];
    }

    // The default settings: the marginal ray of height 1 from infinity, no field.
    const LensAberrations plain = analysed(triplet, {}).aberrations;
    ASSERT_TRUE(plain.analysis);
    EXPECT_NE(plain.analysis->sums.sums.s1, 0);
    EXPECT_EQ(plain.analysis->sums.sums.s3, 0);
    EXPECT_FALSE(plain.analysis->realRays->chief);
    EXPECT_FALSE(plain.analysis->sums.colourSums); // no Abbe numbers given
}

// W. J. Smith, Modern Optical Engineering, 4th ed. (McGraw-Hill, 2008), ch. 6: the triplet
// whose prescription is on p. 119, with its Table 6.2 (paraxial chromatic surface
// contributions) and Table 6.3 (third-order surface contributions) on p. 120. The object
// is at 1.0e8 ("infinity (1.0 e 8)"); Table 6.1 starts the marginal ray at height 14.6 on
// surface 1 with u = 1.46e-7 (so NA 1.46e-7) and the chief ray at the object height
// -2.1e7, through the centre of the stop (surface 5). The copy read lost the minus signs
// of the prescription; the radii's signs are those its Table 6.1 angles of incidence (on
// surfaces 1 to 4) and its EFL 101.181 fix.
// The book names the glasses; their nd and vd are the SCHOTT catalog's: SF2 (648338)
// 1.64769, 33.85, and SK4 (613586) 1.61272, 58.63, as given for N-SK4 of the same code.
//
// The book's columns are transverse: SA3, CMA3 (sagittal coma), AST3, PTZ3 and DIS3 are
// S1 to S5 over 2 n'u' (n'u' of the marginal ray in image space), PAC and PLC the colour
// sums C1 and C2 over n'u'. The book computed with indices of more digits than the
// catalog's five (its Table 6.1 trace implies SK4 at 1.6127203), which moves the sixth
// decimal: the Seidel columns agree to 1e-5. Abbe numbers of two decimals fix the colour
// columns to about 6e-5 (vd 33.85 +- 0.005 moves an SF2 term of 0.42 by that much).
TEST(LensAberrations, MatchAPublishedTableOfSurfaceContributions) {
    const std::vector<exact::SurfaceText> rows{{"37.40", "5.90", "1.61272", "58.63"},
                                               {"-341.48", "12.93", "1.000000", ""},
                                               {"-42.65", "2.50", "1.64769", "33.85"},
                                               {"36.40", "2.00", "1.000000", ""},
                                               {"inf", "9.85", "1.000000", ""},
                                               {"204.52", "5.90", "1.61272", "58.63"},
                                               {"-37.05", "", "", ""}};
    ImagingSettingTexts settings;
    settings.objectDistance = "100000000";
    settings.numericalAperture = "0.000000146";
    settings.objectHeight = "-21000000";
    settings.stopSurface = "5";
    for (const exact::SurfaceText& row : rows) {
        settings.abbeNumbers.push_back(row.abbe);
    }
    // SRF: SA3, CMA3, AST3, PTZ3, DIS3, PAC, PLC; the stop (5) contributes nothing.
    using Row = std::array<Extended, 7>;
    const std::vector<Row> table{
        {-0.709019L, -0.070068L, -0.006924L, -0.330897L, -0.033385L, -0.255960L, -0.025295L},
        {-0.755360L, 0.844458L, -0.944066L, -0.036241L, 1.095939L, -0.187385L, 0.209488L},
        {2.049816L, -1.416428L, 0.978756L, 0.300215L, -0.883772L, 0.419729L, -0.290034L},
        {0.493011L, 0.393733L, 0.314447L, 0.351763L, 0.532055L, 0.287842L, 0.229879L},
        {0, 0, 0, 0, 0, 0, 0},
        {-0.035845L, -0.087854L, -0.215325L, -0.060510L, -0.676055L, -0.063021L, -0.154461L},
        {-1.229178L, 0.317877L, -0.082206L, -0.334022L, 0.107641L, -0.223595L, 0.057824L},
    };
    const Row sum{-0.186575L, -0.018282L, 0.044681L, -0.109691L, 0.142422L, -0.022389L, 0.027401L};
    const std::array<Extended, 7> tolerance{1e-5L, 1e-5L, 1e-5L, 1e-5L, 1e-5L, 1e-4L, 1e-4L};

    const Analysis analysis = analysed(rows, settings);
    const ImagingResult& imaging = *analysis.imaging;
    ASSERT_TRUE(imaging.data);
    // The prescription's own first-order data: EFL 101.181, BFL 77.405.
    EXPECT_NEAR(*imaging.data->efl, 101.181L, 5e-4L);
    EXPECT_NEAR(*imaging.data->backFocalDistance, 77.405L, 5e-4L);
    const LensAberrations& result = analysis.aberrations;
    ASSERT_TRUE(result.analysis);
    const SeidelResult& sums = result.analysis->sums;
    // PTZ/F 2.935: the Petzval radius over the focal length (no sign in the copy read).
    ASSERT_TRUE(sums.petzvalRadius);
    EXPECT_NEAR(std::fabs(*sums.petzvalRadius / *imaging.data->efl), 2.935L, 5e-4L);
    ASSERT_EQ(sums.surfaces.size(), table.size());
    ASSERT_EQ(sums.colourSurfaces.size(), table.size());
    ASSERT_TRUE(sums.colourSums);
    const Extended nu = imaging.data->surfaces.back().marginal.angleAfter; // n' = 1
    const auto transverse = [&](const SeidelTerms& s, const ColourTerms& c) {
        return Row{s.s1 / (2 * nu), s.s2 / (2 * nu), s.s3 / (2 * nu), s.s4 / (2 * nu),
                   s.s5 / (2 * nu), c.axial / nu,    c.lateral / nu};
    };
    const char* const names[] = {"SA3", "CMA3", "AST3", "PTZ3", "DIS3", "PAC", "PLC"};
    for (std::size_t k = 0; k < table.size(); ++k) {
        ASSERT_TRUE(sums.colourSurfaces[k]) << k + 1;
        const Row ours = transverse(sums.surfaces[k], *sums.colourSurfaces[k]);
        for (std::size_t i = 0; i < ours.size(); ++i) {
            EXPECT_NEAR(ours[i], table[k][i], tolerance[i])
                << "surface " << k + 1 << " " << names[i];
        }
    }
    const Row ours = transverse(sums.sums, *sums.colourSums);
    for (std::size_t i = 0; i < ours.size(); ++i) {
        EXPECT_NEAR(ours[i], sum[i], tolerance[i]) << "SUM " << names[i];
    }

    // The image aberrations the window shows are the same sums.
    ASSERT_TRUE(result.analysis->transverse);
    const TransverseAberrations& image = *result.analysis->transverse;
    EXPECT_NEAR(image.imageHeight, 21.248L, 5e-4L);
    EXPECT_NEAR(image.spherical, sum[0], tolerance[0]);
    EXPECT_NEAR(image.sagittalComa, sum[1], tolerance[1]);
    EXPECT_NEAR(image.sagittalFieldCurvature - image.petzvalFieldCurvature, sum[2], tolerance[2]);
    EXPECT_NEAR(image.petzvalFieldCurvature, sum[3], tolerance[3]);
    EXPECT_NEAR(image.distortion, sum[4], tolerance[4]);
    ASSERT_TRUE(image.lateralColour);
    EXPECT_NEAR(*image.lateralColour, sum[6], tolerance[6]);
}
