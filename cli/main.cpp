#include "CommandLine.h"
#include "DescriptorStreams.h"
#include "WindowProgram.h"

#include <unistd.h>

#include <csignal>
#include <iostream>

// The program a user runs. It uses no Qt: the command-line forms run without a display
// and without loading the GUI's libraries, and for the window it starts the window
// program in its place.
int main(int argc, char** argv) {
    cli::ReserveStandardDescriptors();
    // A broken pipe is a write error they report, not a signal that ends them unheard.
    std::signal(SIGPIPE, SIG_IGN);
    cli::DescriptorInputBuffer standardInput(0);
    cli::DescriptorOutputBuffer standardOutput(1);
    std::istream in(&standardInput);
    std::ostream out(&standardOutput);
    if (const auto exitCode =
            cli::RunCommandLine(argc, argv, in, out, std::cerr, ::isatty(STDERR_FILENO) == 1)) {
        return *exitCode;
    }
    return cli::StartWindowProgram(argv);
}
