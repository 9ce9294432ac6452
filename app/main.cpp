#include "CommandLine.h"
#include "Startup.h"

#include <iostream>

int main(int argc, char** argv) {
    // The command-line forms run before anything of Qt exists, so they need no display.
    if (const auto exitCode = RunCommandLine(argc, argv, std::cin, std::cout, std::cerr)) {
        return *exitCode;
    }
    return RunProgram(argc, argv);
}
