#pragma once

#include "optics/rays/RayAnalysis.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// The --trace options of the real-ray analyses, each as "--name VALUE" or "--name=VALUE":
//     --fields H,H,...    the field fractions analysed, each 0 to 1 (default 0,0.7,1)
//     --fan-points N      rays in each ray fan, 3 to 10001 (default 21)
//     --rings N           hexapolar rings of each spot diagram, 1 to 30 (default 6)
//     --curve-points N    field fractions of the field curves, 2 to 10001 (default 11)

// The option names that take a value.
const std::vector<std::string_view>& RayOptionNames();

// Applies "--name=VALUE" to `options`: false when `option` is no real-ray option; a value
// out of range gives the reason, for a usage error.
struct RayOptionResult {
    bool known = false;
    std::optional<std::string> error;
};
RayOptionResult ApplyRayOption(const std::string& option, rays::RayAnalysisOptions& options);

} // namespace cli
