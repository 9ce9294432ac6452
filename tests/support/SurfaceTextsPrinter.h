#pragma once

#include "prescription/SurfaceTexts.h"

#include <ostream>

// Shows a surface's texts in a failed comparison; beside SurfaceTexts, in the global
// namespace, where the test framework looks for a printer.
inline std::ostream& operator<<(std::ostream& out, const SurfaceTexts& row) {
    return out << '"' << row.radius << "\" \"" << row.distance << "\" \"" << row.index << '"';
}
