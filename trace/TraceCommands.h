#pragma once

#include <string>

class TCellGrid;

// The two result texts a trace command shows.
struct ResultTexts {
    std::string focalDistance;  // Edit1 (back) or Edit2 (front)
    std::string principalPlane; // Edit3 (back) or Edit4 (front)
};

// Forward trace: back focal distance and back principal plane. Reads only.
ResultTexts RunForwardTrace(const TCellGrid& table, const std::string& countText);

// Reverse trace: reverses `table` in place, traces it, and gives the front focal
// distance and front principal plane. The table stays reversed.
ResultTexts RunReverseTrace(TCellGrid& table, const std::string& countText);
