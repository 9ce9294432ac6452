#include "WindowProgram.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

namespace cli {

#ifndef PARAXIAL_WINDOW_PROGRAM
#error "PARAXIAL_WINDOW_PROGRAM names the window program relative to the program's folder"
#endif

namespace {

// The folder of this program's executable file, with a slash at its end.
std::string programFolder() {
    std::string path(4096, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) {
        return {};
    }
    path.resize(static_cast<std::size_t>(length));
    return path.substr(0, path.rfind('/') + 1);
}

} // namespace

int StartWindowProgram(char** argv) {
    const std::string window = programFolder() + PARAXIAL_WINDOW_PROGRAM;
    // An ignored signal stays ignored across exec; the window wants the default.
    std::signal(SIGPIPE, SIG_DFL);
    ::execv(window.c_str(), argv);
    std::fprintf(stderr, "paraxial: cannot start the window program %s: %s\n", window.c_str(),
                 std::strerror(errno));
    return 1;
}

} // namespace cli
