#pragma once

#include "JsonWriter.h"

#include <optional>

namespace optics {
struct AberrationAnalysis;
struct LensAberrations;
} // namespace optics

namespace cli {

// Writes the third-order aberrations and the real rays as members of a --json object:
//   seidel: {surfaces [{S1, S2, S3, S4, S5}], sums {S1..S5}, petzval_sum, petzval_radius,
//            colour {surfaces [{C1, C2} or null], sums {C1, C2} or null},
//            transverse {spherical, sagittal_coma, tangential_coma,
//            sagittal_field_curvature, tangential_field_curvature, petzval_field_curvature,
//            distortion, distortion_percent, longitudinal_spherical, sagittal_focus_shift,
//            tangential_focus_shift, petzval_focus_shift, image_height,
//            longitudinal_axial_colour (-C1 / (n'u'²), the shift of the focus),
//            transverse_axial_colour (C1 / (n'u'), in the image plane), lateral_colour
//            (C2 / (n'u'), in the image plane)} or null for an image at infinity,
//            transverse_problem (why there are none, or null)}
//   real_rays: {marginal, chief: {points [{surface, y, z, sine, cosine}], stopped
//               {surface, reason} or null} (chief null without a field; stopped at the
//               stop with reason stop_centre_unreachable when no ray reaches its centre),
//               longitudinal_spherical, longitudinal_spherical_third_order,
//               distortion_percent, distortion_percent_third_order, chief_image_height}
// Whatever a lens does not have is null.
void WriteAberrationMembers(JsonWriter& json, const optics::AberrationAnalysis& analysis);

// The same for the aberrations of a lens's analysis; when the lens or its imaging cannot be
// computed both are null and aberration_errors lists why.
void WriteAberrationMembers(JsonWriter& json, const optics::LensAberrations& aberrations);

} // namespace cli
