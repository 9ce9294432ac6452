#pragma once

#include <string>

class TCellGrid;

// The texts of the main window's boxes that the surface entry command reads.
struct SurfaceEntryInput {
    std::string countText;    // Edit5
    std::string surfaceLabel; // ComboBox1
    std::string radiusText;   // Edit6
    std::string distanceText; // Edit7
    std::string mediumName;   // ComboBox2
};

// Writes one surface into the prescription table and renumbers the surfaces.
// Raises EConvertError when the count text does not convert; the table is then untouched.
void EnterSurface(const SurfaceEntryInput& input, TCellGrid& table);
