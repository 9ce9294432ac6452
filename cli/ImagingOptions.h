#pragma once

#include "prescription/ImagingSettingTexts.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// The --trace options that override a lens file's imaging settings:
//     --object-distance D (inf: infinity)   --stop N
//     --epd D | --f-number N | --na A       --field-angle DEG | --object-height H
// each as "--name VALUE" or "--name=VALUE". An aperture option replaces the file's
// aperture, a field option its field; two apertures or two fields are refused, as a lens
// file refuses them.

// The option names that take a value.
const std::vector<std::string_view>& ImagingOptionNames();

// Applies "--name=VALUE" to `settings`: false when `option` is no imaging option; an
// empty value gives the reason, for a usage error.
struct ImagingOptionResult {
    bool known = false;
    std::optional<std::string> error;
};
ImagingOptionResult ApplyImagingOption(const std::string& option, ImagingSettingTexts& settings);

// Why `options` ("--name=VALUE", in order) cannot be given together: two different
// apertures or two different fields. Nothing when they can.
std::optional<std::string> ConflictingImagingOptions(const std::vector<std::string>& options);

} // namespace cli
