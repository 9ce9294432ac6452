#include "optics/AberrationAnalysis.h"
#include "ExactInput.h"
#include "ExpectTransverse.h"
#include "LensTable.h"

#include <gtest/gtest.h>

using namespace optics;

TEST(AberrationAnalysis, GathersTheSumsTheirTransverseFormsAndTheRealRays) {
    for (const LensCase& c : LensCases()) {
        const AberrationAnalysis a = AnalyseAberrations(AnalysisInput(c.lens, c.setup));
        const SeidelResult direct = SeidelOf(c.lens, c.setup);
        EXPECT_EQ(a.sums.sums.s1, direct.sums.s1) << c.name;
        EXPECT_EQ(a.sums.sums.s5, direct.sums.s5) << c.name;
        EXPECT_EQ(a.sums.colourSums.has_value(), direct.colourSums.has_value()) << c.name;
        ASSERT_TRUE(a.imageDistance && a.transverse) << c.name;
        const exact::Ray m = exact::Marginal(c.lens, c.setup);
        const exact::Ray b = exact::Chief(c.lens, c.setup);
        const auto image = exact::ImageOf(c.lens, m, b);
        ASSERT_TRUE(image) << c.name;
        ExpectTransverseMatch(*a.transverse, exact::Seidel(c.lens, m, b), *image,
                              1e-15L * c.lens.size(), c.name);
        EXPECT_TRUE(a.realRays->longitudinalSpherical) << c.name;
        EXPECT_TRUE(a.realRays->distortionPercent) << c.name;
    }
}

// A telescope images infinity at infinity: sums and real rays, but no image to measure
// transverse aberrations or a focus in.
TEST(AberrationAnalysis, AnAfocalLensHasNoTransverseForms) {
    const auto telescope = exact::Lens({{"50", "0", "1.5", ""},
                                        {"-50", "62.5", "1", ""},
                                        {"12.5", "0", "1.5", ""},
                                        {"-12.5", "", "", ""}});
    ASSERT_EQ(exact::Marginal(telescope, AtInfinity(0, "5", "0.02")).uAfter.back(), 0);
    const AberrationAnalysis a =
        AnalyseAberrations(AnalysisInput(telescope, AtInfinity(0, "5", "0.02")));
    EXPECT_FALSE(a.imageDistance);
    EXPECT_FALSE(a.transverse);
    EXPECT_TRUE(a.realRays->marginal.Passed());
    EXPECT_FALSE(a.realRays->longitudinalSpherical);
    EXPECT_TRUE(a.realRays->chief && a.realRays->chief->Passed());
    EXPECT_FALSE(a.realRays->distortionPercent);
    EXPECT_NE(a.sums.sums.s1, 0);
}
