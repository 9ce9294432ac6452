#include "DisplayCheck.h"

#include <cstdlib>
#include <string_view>

namespace {

bool setAndNotEmpty(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

} // namespace

bool GraphicalDisplayNamed(int argc, char** argv) {
    if (setAndNotEmpty("DISPLAY") || setAndNotEmpty("WAYLAND_DISPLAY") ||
        setAndNotEmpty("QT_QPA_PLATFORM")) {
        return true;
    }
    // Qt takes its options with one dash or two.
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument == "-platform" || argument == "--platform") {
            return true;
        }
    }
    return false;
}
