#include "EventGuard.h"

#include "Application.h"
#include "Exceptions.h"

#include <cstdio>
#include <exception>

namespace {

void report(const Exception& exception) {
    if (Application != nullptr) {
        Application->ShowException(exception);
    } else {
        std::fprintf(stderr, "%s\n", exception.Message().c_str());
    }
}

} // namespace

void RunGuarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const Exception& exception) {
        report(exception);
    } catch (const std::exception& exception) {
        report(Exception(exception.what()));
    } catch (...) {
        report(Exception(""));
    }
}
