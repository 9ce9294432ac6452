#include "AberrationAnalysis.h"

#include <cmath>

namespace optics {

namespace {

std::vector<SeidelSurface> seidelInput(const AberrationInput& input) {
    std::vector<SeidelSurface> surfaces;
    Extended index = 1;
    std::optional<Extended> abbe;
    Extended u = input.marginal.objectAngle;
    Extended uBar = input.chief ? input.chief->objectAngle : 0;
    for (std::size_t k = 0; k < input.lens.size(); ++k) {
        SeidelSurface s;
        s.curvature = input.lens[k].curvature;
        s.indexBefore = index;
        s.indexAfter = input.lens[k].index;
        s.height = input.marginal.heights[k];
        s.angleBefore = u;
        s.angleAfter = input.marginal.angles[k];
        if (input.chief) {
            s.chiefHeight = input.chief->heights[k];
            s.chiefAngleBefore = uBar;
            s.chiefAngleAfter = input.chief->angles[k];
            uBar = s.chiefAngleAfter;
        }
        s.abbeBefore = abbe;
        s.abbeAfter = k < input.abbe.size() ? input.abbe[k] : std::nullopt;
        surfaces.push_back(s);
        index = s.indexAfter;
        abbe = s.abbeAfter;
        u = s.angleAfter;
    }
    return surfaces;
}

} // namespace

AberrationAnalysis AnalyseAberrations(const AberrationInput& input) {
    AberrationAnalysis analysis;
    analysis.sums = ComputeSeidelSums(seidelInput(input));
    const Extended lastAngle = input.marginal.angles.back();
    RealRaySetup setup{.lens = input.lens,
                       .objectDistance = input.objectDistance,
                       .stop = input.stop,
                       .marginal = {input.marginal.heights.front(), input.marginal.objectAngle},
                       .chief = std::nullopt,
                       .imageDistance = std::nullopt,
                       .imageHeight = 0};
    if (input.chief) {
        setup.chief = EnteringRay{input.chief->heights.front(), input.chief->objectAngle};
    }
    if (input.numericalAperture && input.objectDistance) {
        // In air in front of surface 1: sin U = NA, and the ray's sign is the paraxial one's.
        const Extended na = *input.numericalAperture;
        const Extended slope =
            std::copysign(na / std::sqrt(1 - na * na), input.marginal.objectAngle);
        setup.marginal = {slope * *input.objectDistance, slope};
    }
    if (lastAngle != 0 && input.imageDistance) {
        analysis.imageDistance = input.imageDistance;
        analysis.transverse =
            ComputeTransverseAberrations(analysis.sums, input.lens.back().index, lastAngle);
        setup.imageDistance = analysis.imageDistance;
        setup.imageHeight = analysis.transverse->imageHeight;
    } else {
        analysis.transverseProblem = "像在無窮遠: 沒有橫向像差、像高與像面 / the image lies at "
                                     "infinity: no transverse image aberrations, image height or "
                                     "image plane";
    }
    if (input.realRaysChecked) {
        analysis.realRays = CheckRealRays(setup);
    }
    return analysis;
}

} // namespace optics
