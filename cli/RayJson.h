#pragma once

#include "JsonWriter.h"

#include "optics/RayResults.h"

#include <optional>
#include <string>

namespace cli {

// The real-ray analyses in the outputs: the JSON members ray_fans, spots and field_curves
// (each null where there are none, with "ray_errors" saying why), and the text lines
// rays.spot_rms_radius.H and rays.distortion_percent.H for each field fraction H, or a
// line rays.problem for each reason there are none (`ownProblems`: beside the imaging's).
void WriteRayMembers(JsonWriter& json, const optics::RayResults& results);

std::string RayText(const optics::RayResults& results, bool ownProblems);

} // namespace cli
