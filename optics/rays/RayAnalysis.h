#pragma once

#include "FieldCurves.h"
#include "RayFans.h"
#include "SpotDiagrams.h"

#include <vector>

namespace rays {

// The real-ray analyses of a lens together: ray fans, spot diagrams and field curves.
struct RayAnalysisOptions {
    std::vector<Extended> fields{0, 0.7L, 1}; // fractions of the field's edge, 0 to 1
    int fanPoints = 21;                       // at least 3
    int rings = 6;                            // 1 to 30
    int curvePoints = 11;                     // at least 2
    // False: none are traced. A lens given no imaging setting has no aperture of its own
    // (the first-order ray of height 1 stands in for one), and a many-file run over such
    // lenses would spend nine tenths of its time on rays nobody asked for.
    bool traced = true;
    // False: the real marginal and chief rays the aberrations are checked with are not traced
    // either (for a window whose tab showing them is hidden: aiming the chief ray at the
    // stop's centre can take milliseconds).
    bool realRaysChecked = true;
};

struct RayAnalysis {
    std::vector<FieldFans> fans;
    std::vector<SpotDiagram> spots;
    std::vector<FieldCurvePoint> fieldCurves;
    std::vector<FieldCurvePoint> atFields; // along the chief ray of each analysed field
};

// Without a field (a field's edge of 0) only the axis is analysed.
RayAnalysis AnalyseRays(const RaySetup& setup, const RayAnalysisOptions& options);

} // namespace rays
