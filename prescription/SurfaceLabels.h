#pragma once

#include "PrescriptionTable.h"

#include <array>
#include <optional>
#include <string>

// "第一面" ... "第二十面": label k names surface k and table row k.
const std::array<std::string, MaxSurfaces>& SurfaceLabels();

// The surface number (1 to 20) of a label compared whole and exactly, or none.
std::optional<int> SurfaceNumberOfLabel(const std::string& text);
