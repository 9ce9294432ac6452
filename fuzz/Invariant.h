#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

// Stops the run with a message libFuzzer keeps beside the failing input.
[[noreturn]] inline void FailInvariant(const char* what, std::string_view detail = {}) {
    std::fprintf(stderr, "invariant broken: %s [%.*s]\n", what, static_cast<int>(detail.size()),
                 detail.data());
    std::abort();
}

inline void RequireInvariant(bool condition, const char* what, std::string_view detail = {}) {
    if (!condition) {
        FailInvariant(what, detail);
    }
}
