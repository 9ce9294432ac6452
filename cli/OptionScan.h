#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cli {

// A command line split into its options and its operands, in order. Options may come
// anywhere; a "--" ends them: every argument after it is an operand, whatever it looks
// like. Before it, an argument that starts with "-" is an option, "-" alone aside (it
// names standard input).
struct ScannedArguments {
    std::vector<std::string> options;
    std::vector<std::string> operands;
};
// An option named in `valueOptions` takes the next argument as its value, whatever it
// looks like: "--stop 3" is the option "--stop=3".
ScannedArguments ScanArguments(int argc, const char* const* argv,
                               const std::vector<std::string_view>& valueOptions = {});

} // namespace cli
