#include "SeidelReport.h"

#include "TabSeparated.h"

#include "optics/AberrationAnalysis.h"
#include "platform/TextConvert.h"

#include <string_view>

using namespace optics;

namespace {

std::string number(Extended value) {
    return FloatToStr(value);
}

std::string numberOr(const std::optional<Extended>& value, const char* otherwise) {
    return value ? number(*value) : otherwise;
}

template <class Terms>
std::array<std::string, SeidelColumnTitles.size()> row(std::string label, const SeidelTerms& t,
                                                       const std::optional<Terms>& colour) {
    return {std::move(label),
            number(t.s1),
            number(t.s2),
            number(t.s3),
            number(t.s4),
            number(t.s5),
            colour ? number(colour->axial) : NotAvailableText,
            colour ? number(colour->lateral) : NotAvailableText};
}

std::vector<ReportLine> quantityLines(const AberrationAnalysis& a) {
    std::vector<ReportLine> lines{
        {"Petzval 和 P = Σ φ / (n n′) / Petzval sum", number(a.sums.petzvalSum)},
        {"Petzval 半徑 −1 / (n′ P) / Petzval radius",
         numberOr(a.sums.petzvalRadius, "∞ (P = 0, 平坦 / flat)")},
        {"拉格朗日不變量 H / Lagrange invariant", number(a.sums.lagrangeInvariant)},
    };
    if (!a.transverse) {
        lines.push_back(
            {"橫向像差 / transverse aberrations", "— (像在無窮遠 / the image lies at infinity)"});
        return lines;
    }
    const TransverseAberrations& t = *a.transverse;
    const std::vector<ReportLine> transverse{
        {"橫向球差 / transverse spherical S1 / (2n′u′)", number(t.spherical)},
        {"縱向球差 / longitudinal spherical −S1 / (2n′u′²)", number(t.longitudinalSpherical)},
        {"弧矢彗差 / sagittal coma S2 / (2n′u′)", number(t.sagittalComa)},
        {"子午彗差 / tangential coma 3 S2 / (2n′u′)", number(t.tangentialComa)},
        {"弧矢場曲 / sagittal field curvature (S3 + S4) / (2n′u′)",
         number(t.sagittalFieldCurvature)},
        {"子午場曲 / tangential field curvature (3 S3 + S4) / (2n′u′)",
         number(t.tangentialFieldCurvature)},
        {"弧矢焦移 / sagittal focus shift −(S3 + S4) / (2n′u′²)", number(t.sagittalFocusShift)},
        {"子午焦移 / tangential focus shift −(3 S3 + S4) / (2n′u′²)",
         number(t.tangentialFocusShift)},
        {"Petzval 焦移 / Petzval focus shift −S4 / (2n′u′²)", number(t.petzvalFocusShift)},
        {"畸變 / distortion S5 / (2n′u′)", number(t.distortion)},
        {"畸變 % / distortion in % of the image height",
         numberOr(t.distortionPercent, "— (無視場 / no field)")},
        {"縱向軸向色差 / longitudinal axial colour −C1 / (n′u′²)",
         numberOr(t.longitudinalAxialColour, NotAvailableText)},
        {"橫向軸向色差 / transverse axial colour C1 / (n′u′)",
         numberOr(t.transverseAxialColour, NotAvailableText)},
        {"橫向色差 / lateral colour C2 / (n′u′)", numberOr(t.lateralColour, NotAvailableText)},
    };
    lines.insert(lines.end(), transverse.begin(), transverse.end());
    return lines;
}

std::string stopText(const RayFailure& failure) {
    const std::string surface = std::to_string(failure.surface);
    switch (failure.stop) {
    case RayStop::Miss:
        return "在第 " + surface + " 面未射中 / misses surface " + surface;
    case RayStop::TotalReflection:
        return "在第 " + surface + " 面全反射 / is totally reflected at surface " + surface;
    case RayStop::TurnsBack:
        return "在第 " + surface + " 面後折返 / turns back at surface " + surface;
    case RayStop::OutOfRange:
        return "在第 " + surface + " 面超出數值範圍 / leaves the number range at surface " +
               surface;
    case RayStop::StopCentreUnreachable:
        return "沒有光線通過第 " + surface +
               " 面（光闌）的中心 / no ray reaches the centre of the "
               "stop, surface " +
               surface;
    }
    return {};
}

std::vector<ReportLine> realRayLines(const AberrationAnalysis& a) {
    std::vector<ReportLine> lines;
    if (!a.realRays) {
        return lines;
    }
    const RealRayCheck& real = *a.realRays;
    if (real.marginal.failure) {
        lines.push_back({"實際邊緣光線 / real marginal ray", stopText(*real.marginal.failure)});
    } else if (a.transverse) {
        lines.push_back({"縱向球差（實際）/ longitudinal spherical aberration, real",
                         numberOr(real.longitudinalSpherical, "— (平行於光軸 / parallel)")});
        lines.push_back({"縱向球差（三階）/ longitudinal spherical aberration, third order",
                         number(a.transverse->longitudinalSpherical)});
    }
    if (!real.chief) {
        lines.push_back({"實際主光線 / real chief ray", "— (無視場 / no field)"});
    } else if (real.chief->failure) {
        lines.push_back({"實際主光線 / real chief ray", stopText(*real.chief->failure)});
    } else if (a.transverse) {
        lines.push_back({"畸變 %（實際）/ distortion %, real",
                         numberOr(real.distortionPercent, NotAvailableText)});
        lines.push_back({"畸變 %（三階）/ distortion %, third order",
                         numberOr(a.transverse->distortionPercent, NotAvailableText)});
        lines.push_back({"實際主光線像高 / real chief ray height in the image plane",
                         numberOr(real.chiefImageHeight, NotAvailableText)});
    }
    return lines;
}

} // namespace

SeidelReport BuildSeidelReport(const AberrationAnalysis& analysis) {
    SeidelReport report;
    const SeidelResult& sums = analysis.sums;
    for (std::size_t k = 0; k < sums.surfaces.size(); ++k) {
        report.rows.push_back(row(std::to_string(k + 1), sums.surfaces[k], sums.colourSurfaces[k]));
    }
    report.rows.push_back(row(SumRowLabel, sums.sums, sums.colourSums));
    report.quantities = quantityLines(analysis);
    report.realRays = realRayLines(analysis);
    report.notes = {"S1 = −A² y Δ(u/n), S2 = −A Ā y Δ(u/n), S3 = −Ā² y Δ(u/n), S4 = −H² c Δ(1/n), "
                    "S5 = (Ā/A)(S3 + S4); A = n (u + y c), Ā = n (ū + ȳ c), u = dy/dz",
                    "色差需要阿貝數 (vd 欄) / the colour sums need Abbe numbers (the vd column)"};
    return report;
}

SeidelReport SeidelProblemsReport(std::vector<std::string> problems) {
    SeidelReport report;
    report.problems = std::move(problems);
    return report;
}

std::string SeidelReport::TabSeparated() const {
    std::string text;
    for (const std::string& problem : problems) {
        text += TabSeparatedLine(std::array<std::string_view, 2>{"錯誤 / error", problem});
    }
    if (!rows.empty()) {
        text += TabSeparatedLine(SeidelColumnTitles);
        for (const auto& r : rows) {
            text += TabSeparatedLine(r);
        }
    }
    for (const auto* lines : {&quantities, &realRays}) {
        for (const ReportLine& line : *lines) {
            text += TabSeparatedLine(std::array{line.label, line.value});
        }
    }
    return text;
}
