#include "Startup.h"
#include "cli/DescriptorStreams.h"

#include <csignal>

// The window program, which paraxial starts when no command-line form is asked for.
int main(int argc, char** argv) {
    cli::ReserveStandardDescriptors();
    // A file that grows past the size limit is a write error that saving reports.
    std::signal(SIGXFSZ, SIG_IGN);
    return RunProgram(argc, argv);
}
