#pragma once

namespace cli {

// The window is a program of its own, paraxial-window, so that the command line loads
// none of the GUI's libraries. It lives at PARAXIAL_WINDOW_PROGRAM, a path relative to the
// folder of the running program: the same in the build tree and once installed.

// Replaces this process with the window program, given the same arguments (argv[0]
// included, so that Qt names the application as before). Returns only when it cannot be
// started, after saying why on standard error, with the exit code to end with.
int StartWindowProgram(char** argv);

} // namespace cli
