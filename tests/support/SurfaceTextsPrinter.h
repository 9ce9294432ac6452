#pragma once

#include "lensfiles/csv/PrescriptionFile.h"

#include <ostream>

// In the namespace of SurfaceTexts, where the test framework looks for a printer.
namespace lensfiles {

// Shows a surface's texts in a failed comparison.
inline std::ostream& operator<<(std::ostream& out, const SurfaceTexts& row) {
    return out << '"' << row.radius << "\" \"" << row.distance << "\" \"" << row.index << '"';
}

} // namespace lensfiles
