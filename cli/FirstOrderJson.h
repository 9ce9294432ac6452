#pragma once

#include "JsonWriter.h"

#include <array>
#include <string>

namespace optics {
struct FirstOrderResult;
} // namespace optics

namespace cli {

// The four result texts of a run in the order bfd, bpp, ffd, fpp: null where the command
// that writes it failed.
using ResultTextsShown = std::array<const std::string*, 4>;

// Writes the lens's first-order data in extended precision as members of a --json object, as
// numbers in double precision: efl, power, bfd_extended, ffd_extended, bpp_extended, fpp_extended,
// front_principal_point_from_first, back_principal_point_from_first, principal_point_separation,
// overall_length (first to last vertex), total_track (first vertex to the back focal point),
// telephoto_ratio, afocal, angular_magnification and beam_magnification (afocal lenses only),
// system_matrix {A, B, C, D}, then digits and reliable {bfd, bpp, ffd, fpp} for `shown` against the
// extended values, and surfaces [{r, d, nd, power, y, u, nu}] with u the angle dy/dz
// behind the surface and nu the reduced angle n'u'. A quantity a lens does not have is
// null, d is null for the last surface and r for a plane surface; when the table cannot be traced
// every value is null and first_order_errors lists why.
void WriteFirstOrderMembers(JsonWriter& json, const optics::FirstOrderResult& result,
                            const ResultTextsShown& shown);

} // namespace cli
