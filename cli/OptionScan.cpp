#include "OptionScan.h"

#include <algorithm>
#include <string_view>

namespace cli {

ScannedArguments ScanArguments(int argc, const char* const* argv,
                               const std::vector<std::string_view>& valueOptions) {
    ScannedArguments scanned;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && argument.size() > 1 && argument.front() == '-') {
            const bool takesValue =
                std::find(valueOptions.begin(), valueOptions.end(), argument) != valueOptions.end();
            if (takesValue && i + 1 < argc) {
                scanned.options.push_back(std::string(argument) + '=' + argv[++i]);
            } else {
                scanned.options.emplace_back(argument);
            }
        } else {
            scanned.operands.emplace_back(argument);
        }
    }
    return scanned;
}

} // namespace cli
