#pragma once

#include "RealRayCheck.h"
#include "SeidelSums.h"
#include "TransverseAberrations.h"

#include <optional>
#include <string>
#include <vector>

namespace optics {

// Everything the aberration view shows of a lens, from its paraxial marginal and chief
// rays: the Seidel sums, their transverse forms and the real rays beside them.

// A paraxial ray through the lens: its slope in front of surface 1, and its height at
// and slope behind each surface.
struct ParaxialRayPath {
    Extended objectAngle = 0;
    std::vector<Extended> heights;
    std::vector<Extended> angles;
};

struct AberrationInput {
    std::vector<RealLensSurface> lens;         // air in front of surface 1
    std::vector<std::optional<Extended>> abbe; // of the medium behind each surface, if given
    std::optional<Extended> objectDistance;    // from the object to surface 1; none: infinity
    int stop = 1;                              // from 1
    ParaxialRayPath marginal;                  // at the set aperture
    std::optional<ParaxialRayPath> chief;      // from the field's edge; none without a field
    std::optional<Extended> imageDistance;     // paraxial, from the last surface; none: infinity
    // The aperture as a numerical aperture n sin U, when it is given so: the real marginal
    // ray then leaves the axial object point with sin U = NA (the paraxial one, u = NA).
    std::optional<Extended> numericalAperture;
    bool realRaysChecked = true; // false: no real rays are traced
};

struct AberrationAnalysis {
    SeidelResult sums;
    std::optional<Extended> imageDistance; // paraxial, from the last surface; none: infinity
    std::optional<TransverseAberrations> transverse; // none for an image at infinity
    std::optional<std::string> transverseProblem;    // why there are none
    std::optional<RealRayCheck> realRays;            // none when not asked for
};

// The rays must have one height and one angle for every surface of `lens`. The image
// aberrations are given only where the image lies at a finite distance.
AberrationAnalysis AnalyseAberrations(const AberrationInput& input);

} // namespace optics
