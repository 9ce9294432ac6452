#include "LensAberrations.h"

#include "Imaging.h"

namespace optics {

AberrationInput AberrationInputOf(const ImagingData& imaging, const Lens& lens) {
    AberrationInput input;
    input.objectDistance = imaging.objectDistance;
    input.imageDistance = imaging.imageDistance;
    input.stop = imaging.stop;
    if (lens.aperture.kind == ApertureKind::NumericalAperture) {
        input.numericalAperture = lens.aperture.value;
    }
    input.marginal.objectAngle = imaging.marginalObjectAngle;
    ParaxialRayPath chief{.objectAngle = imaging.chiefObjectAngle, .heights = {}, .angles = {}};
    const std::size_t count = imaging.surfaces.size();
    input.lens.reserve(count);
    input.abbe.reserve(count);
    input.marginal.heights.reserve(count);
    input.marginal.angles.reserve(count);
    chief.heights.reserve(count);
    chief.angles.reserve(count);
    for (std::size_t k = 0; k < count; ++k) {
        const ImagingSurface& s = imaging.surfaces[k];
        input.lens.push_back(
            {.curvature = s.curvature, .distance = s.distanceAfter, .index = s.indexAfter});
        input.abbe.push_back(lens.surfaces[k].abbeNumber);
        input.marginal.heights.push_back(s.marginal.height);
        input.marginal.angles.push_back(s.marginal.angleAfter);
        chief.heights.push_back(s.chief.height);
        chief.angles.push_back(s.chief.angleAfter);
    }
    // Without a field (a field of 0 included) the chief ray is 0 everywhere and so is the
    // Lagrange invariant: no real chief ray to trace.
    if (imaging.lagrangeInvariant != 0) {
        input.chief = std::move(chief);
    }
    return input;
}

LensAberrations AberrationsOf(const ImagingResult& imaging, const Lens& lens,
                              bool realRaysChecked) {
    LensAberrations result;
    for (const ImagingProblem& problem : imaging.problems) {
        result.problems.push_back(problem.message);
    }
    if (imaging.data) {
        AberrationInput input = AberrationInputOf(*imaging.data, lens);
        input.realRaysChecked = realRaysChecked;
        result.analysis = AnalyseAberrations(input);
    }
    return result;
}

} // namespace optics
