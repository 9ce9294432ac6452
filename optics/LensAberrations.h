#pragma once

#include "AberrationAnalysis.h"
#include "Lens.h"

#include <optional>
#include <string>
#include <vector>

namespace optics {

struct ImagingData;
struct ImagingResult;

// The aberrations of a lens at the aperture and field of its imaging, from the imaging's
// paraxial marginal and chief rays and image, with the Abbe numbers of the lens.

// The analysis input from the imaging of `lens`: its surfaces, object, stop, rays and
// image, with the Abbe numbers of the media behind the surfaces.
AberrationInput AberrationInputOf(const ImagingData& imaging, const Lens& lens);

struct LensAberrations {
    std::vector<std::string> problems; // why the imaging cannot be computed
    std::optional<AberrationAnalysis> analysis;
};

// The aberrations of an imaging of `lens` already computed: its problems, or the analysis.
// Without `realRaysChecked` the real rays are not traced.
LensAberrations AberrationsOf(const ImagingResult& imaging, const Lens& lens,
                              bool realRaysChecked = true);

} // namespace optics
