#pragma once

#include "cli/CommandLine.h"

#include <sstream>
#include <string>
#include <vector>

// The command line run in the test's own process, with standard input given as a text.
struct CommandLineOutcome {
    int exitCode;
    std::string out;
    std::string err;
};

inline CommandLineOutcome RunWithArguments(std::vector<const char*> arguments,
                                           const std::string& input = "") {
    arguments.insert(arguments.begin(), "paraxial");
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const auto exitCode =
        cli::RunCommandLine(static_cast<int>(arguments.size()), arguments.data(), in, out, err);
    return {exitCode.value_or(-1), out.str(), err.str()};
}
