#pragma once

#include "lensfiles/csv/PrescriptionFile.h"

#include <optional>
#include <string>

namespace lensfiles {

// The .zmx text of a lens (UTF-8, LF line ends): the object surface, one STANDARD surface
// for each surface of the lens and the image surface; CURV with 17 significant digits,
// DISZ, STOP, DIAM (semi-diameters), the aperture (ENPD, FNUM or OBNA), the field (FTYP,
// YFLN) and on each glass surface GLAS with a name, the catalog medium's where the
// index text is a medium's of the catalog, else one made from nd and vd, and nd and vd.
// Reading it back gives the same radius texts and the same values. Raises Exception,
// naming the cell, for a text that is not a number, a radius of 0 or an index below 1,
// and the settings' first problem when they cannot be used. The last surface's distance
// is `imageDistance`, to the image, 0 when there is none.
std::string FormatZmx(const LensFile& lens, std::optional<double> imageDistance = std::nullopt);

} // namespace lensfiles
