#pragma once

#include "layout/LayoutData.h"

// One surface as a user types it into the main window.
struct TypedSurface {
    const char* label;
    const char* radius;
    const char* distance;
    const char* medium;
};

// The five-surface lens whose layout uses every way of placing a surface: radii of both
// signs, one beyond the drawing limit of 250, and glass (O_S-BSL7, O_S-BSM16) and air
// gaps; AIR has the index 1 that draws no edge lines. Distances are table units.
inline constexpr TypedSurface FiveSurfaceLens[] = {
    {"第一面", "150", "10", "O_S-BSL7"},
    {"第二面", "300", "20", "AIR"},
    {"第三面", "-120", "5", "O_S-BSM16"},
    {"第四面", "-80", "15", "AIR"},
    {"第五面", "90", "", ""},
};

// The layout record the layout command fills from it: distances in pixels (3 per unit),
// the second radius not yet limited (drawing stores 250).
inline TLayoutData FiveSurfaceLayout() {
    TLayoutData record;
    record.surfaceCount = 5;
    const int radii[] = {150, 300, -120, -80, 90};
    for (int k = 1; k <= 5; ++k) {
        record.radius[k] = radii[k - 1];
    }
    const int distances[] = {30, 60, 15, 45};
    const float indices[] = {1.516330F, 1.0F, 1.620411F, 1.0F};
    for (int k = 1; k <= 4; ++k) {
        record.distance[k] = distances[k - 1];
        record.refractiveIndex[k] = indices[k - 1];
    }
    return record;
}
