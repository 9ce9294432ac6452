#pragma once

#include <string>

// The texts of one surface's cells: radius "r", distance "d", index "nd", as the table and
// a lens file hold them.
struct SurfaceTexts {
    std::string radius;
    std::string distance;
    std::string index;

    friend bool operator==(const SurfaceTexts&, const SurfaceTexts&) = default;
};
