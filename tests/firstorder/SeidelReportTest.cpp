#include "firstorder/SeidelReport.h"
#include "firstorder/SeidelChart.h"
#include "optics/AberrationAnalysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace optics;

namespace {

// Two surfaces, the second behind a glass without an Abbe number, and a marginal ray that
// misses surface 2 in the real trace.
AberrationAnalysis twoSurfaces() {
    AberrationAnalysis a;
    a.sums.surfaces = {{0.5L, -0.25L, 0.125L, 0.0625L, -2}, {0.25L, 0.5L, -1, 0.0625L, 1}};
    a.sums.sums = {0.75L, 0.25L, -0.875L, 0.125L, -1};
    a.sums.colourSurfaces = {ColourTerms{0.01L, -0.02L}, std::nullopt};
    a.sums.petzvalSum = 0.004L;
    a.sums.petzvalRadius = -250;
    a.imageDistance = 90;
    a.transverse = ComputeTransverseAberrations(a.sums, 1, -0.1L);
    a.realRays.emplace();
    a.realRays->marginal.failure = RayFailure{2, RayStop::Miss};
    return a;
}

std::vector<std::string> labels(const std::vector<ReportLine>& lines) {
    std::vector<std::string> result;
    for (const ReportLine& line : lines) {
        result.push_back(line.value);
    }
    return result;
}

} // namespace

TEST(SeidelChart, AGroupOfFiveBarsASurfaceAndTheSumsLast) {
    const SeidelChart chart = BuildSeidelChart(twoSurfaces().sums);
    ASSERT_EQ(chart.bars.size(), 15U);
    ASSERT_EQ(chart.groups.size(), 3U);
    EXPECT_EQ(chart.groups[0].text, "1");
    EXPECT_EQ(chart.groups[2].text, "Σ");
    EXPECT_EQ(chart.sumsFrom, 2);
    EXPECT_EQ(chart.width, 3);
    for (std::size_t k = 0; k < chart.bars.size(); ++k) {
        const ChartBar& bar = chart.bars[k];
        const double group = static_cast<double>(k / 5);
        EXPECT_EQ(bar.term, static_cast<int>(k % 5));
        EXPECT_GT(bar.left, group);
        EXPECT_LT(bar.right, group + 1);
        EXPECT_LT(chart.bottom, bar.value);
        EXPECT_GT(chart.top, bar.value);
    }
    EXPECT_EQ(chart.bars[4].value, -2);  // S5 of surface 1
    EXPECT_EQ(chart.bars[14].value, -1); // S5 summed
    EXPECT_NE(std::ranges::find(chart.ticks, 0.0), chart.ticks.end());
    EXPECT_TRUE(std::ranges::is_sorted(chart.ticks));
    EXPECT_GE(chart.ticks.front(), chart.bottom);
    EXPECT_LE(chart.ticks.back(), chart.top);
}

TEST(SeidelChart, DrawsNothingThatIsNotANumberAndKeepsARangeForZeros) {
    SeidelResult zero;
    zero.surfaces = {{}, {}};
    const SeidelChart flat = BuildSeidelChart(zero);
    EXPECT_EQ(flat.bars.size(), 15U);
    EXPECT_LT(flat.bottom, 0);
    EXPECT_GT(flat.top, 0);

    SeidelResult broken = zero;
    broken.surfaces[0].s3 = std::numeric_limits<Extended>::quiet_NaN();
    broken.sums.s1 = std::numeric_limits<Extended>::infinity();
    const SeidelChart chart = BuildSeidelChart(broken);
    EXPECT_EQ(chart.bars.size(), 13U);
    for (const ChartBar& bar : chart.bars) {
        EXPECT_TRUE(std::isfinite(bar.value));
    }
    EXPECT_TRUE(std::isfinite(chart.bottom) && std::isfinite(chart.top));
}

TEST(SeidelReport, RowsSumsColourAndTheRealRays) {
    const SeidelReport report = BuildSeidelReport(twoSurfaces());
    ASSERT_EQ(report.rows.size(), 3U);
    EXPECT_EQ(report.rows[0][0], "1");
    EXPECT_EQ(report.rows[0][1], "0.5");
    EXPECT_EQ(report.rows[0][6], "0.01");
    EXPECT_EQ(report.rows[1][6], NotAvailableText);
    EXPECT_EQ(report.rows[2][0], "Σ");
    EXPECT_EQ(report.rows[2][3], "-0.875");
    EXPECT_EQ(report.rows[2][7], NotAvailableText); // a sum with a surface unknown
    const auto values = labels(report.quantities);
    EXPECT_EQ(values[1], "-250");
    // -S1 / (2 n' u'²) = -0.75 / 0.02
    EXPECT_NE(std::ranges::find(values, "-37.5"), values.end());
    ASSERT_FALSE(report.realRays.empty());
    EXPECT_EQ(report.realRays[0].value, "在第 2 面未射中 / misses surface 2");

    const std::string text = report.TabSeparated();
    EXPECT_NE(text.find("面 / surface\tS1 球差 / spherical"), std::string::npos);
    EXPECT_NE(text.find("Σ\t0.75\t0.25\t-0.875\t0.125\t-1\t不適用 / n/a\t不適用 / n/a\n"),
              std::string::npos);
}

TEST(SeidelReport, AnImageAtInfinityAndAFlatPetzvalSurface) {
    AberrationAnalysis a = twoSurfaces();
    a.sums.petzvalRadius.reset();
    a.imageDistance.reset();
    a.transverse.reset();
    a.realRays->marginal.failure.reset();
    const SeidelReport report = BuildSeidelReport(a);
    const auto values = labels(report.quantities);
    EXPECT_EQ(values[1], "∞ (P = 0, 平坦 / flat)");
    EXPECT_EQ(values.back(), "— (像在無窮遠 / the image lies at infinity)");
    EXPECT_EQ(report.realRays.back().value, "— (無視場 / no field)");

    const SeidelReport problems = SeidelProblemsReport({"第 2 面, r 欄: 'x' 不是數字"});
    EXPECT_TRUE(problems.rows.empty());
    EXPECT_EQ(problems.TabSeparated(), "錯誤 / error\t第 2 面, r 欄: 'x' 不是數字\n");
}
