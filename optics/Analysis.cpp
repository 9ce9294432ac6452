#include "Analysis.h"

namespace optics {

FirstOrderResult FirstOrderOf(const LensReading& reading) {
    FirstOrderResult result{.readingErrors = reading.errors, .data = std::nullopt};
    if (reading.errors.empty()) {
        result.data = ComputeFirstOrder(reading.lens.surfaces);
    }
    return result;
}

Analysis Analyse(const LensReading& reading, const rays::RayAnalysisOptions& rayOptions) {
    Analysis analysis;
    analysis.lens = reading.lens;
    analysis.firstOrder = FirstOrderOf(reading);
    if (!reading.errors.empty()) {
        analysis.aberrations.problems = reading.errors;
        analysis.rays.problems = reading.errors;
        return analysis;
    }
    const Lens& lens = analysis.lens;
    if (reading.problems.empty()) {
        analysis.imaging = ComputeImaging(lens, *analysis.firstOrder.data);
    } else {
        analysis.imaging = ImagingResult{.problems = reading.problems,
                                         .data = std::nullopt,
                                         .elements = ElementsOf(lens.surfaces)};
    }
    if (const std::vector<std::string> errors = analysis.firstOrder.Errors(); !errors.empty()) {
        analysis.aberrations.problems = errors;
        analysis.rays.problems = errors;
    } else {
        analysis.aberrations = AberrationsOf(*analysis.imaging, lens, rayOptions.realRaysChecked);
        analysis.rays =
            RaysOf(*analysis.imaging, analysis.firstOrder.data->overallLength, rayOptions);
    }
    return analysis;
}

Analysis Analyse(const Lens& lens, const rays::RayAnalysisOptions& rayOptions) {
    return Analyse(LensReading{.lens = lens, .errors = {}, .problems = {}, .numbers = {}},
                   rayOptions);
}

} // namespace optics
