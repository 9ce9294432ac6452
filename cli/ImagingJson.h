#pragma once

#include "JsonWriter.h"

#include <string>

namespace optics {
struct ImagingResult;
} // namespace optics

namespace cli {

// The `imaging` object of --json, lengths in the lens's unit, numbers in double
// precision: object_distance (null: infinity), image_distance (from the last surface;
// null at infinity), magnification (null for an object at infinity), object_to_image,
// entrance_pupil {position from surface 1, diameter} and exit_pupil {position from the
// last surface, diameter} (null position and diameter: at infinity), pupil_magnification
// (signed: negative where the exit pupil is inverted), stop, f_number (null for a finite
// object or an afocal lens), working_f_number, na_object (paraxial, n |u|; null for an
// object at infinity), na_image (paraxial), lagrange_invariant, image_height (null without
// a field), field_of_view (full angle in degrees), angular_magnification
// (afocal lenses only), rays [{y, u, y_chief, u_chief}] behind each surface,
// overfilled [{surface, marginal, chief}] for each surface whose semi-diameter a ray
// overfills, warnings (the entrance pupil, exit pupil, image or object lying more than
// 1e9 times the lens's length scale away, each a text), elements [{first, last, efl}] and
// problems [{setting, message}]. With a problem every quantity but the elements is null.
// A ray height within 1e-15 of the length scale from 0 is 0.
void WriteImagingJson(JsonWriter& json, const optics::ImagingResult& result);

// The same as lines "imaging.KEY<TAB>VALUE" for --trace without --json: the problems,
// then each quantity that is one number (a pupil as KEY_position and KEY_diameter),
// "none" where the object has none, then a line imaging.warning for each warning.
std::string ImagingText(const optics::ImagingResult& result);

} // namespace cli
