#include "EventGuard.h"

#include "Application.h"
#include "Exceptions.h"

#include <cstdio>
#include <exception>

namespace {

void report(Exception& exception, const std::string& command) {
    exception.SetCommandOnce(command);
    if (Application != nullptr) {
        Application->ShowException(exception);
    } else {
        std::fprintf(stderr, "%s\n", MessageBoxText(exception).c_str());
    }
}

} // namespace

void RunGuarded(const std::function<void()>& handler, const std::string& command) {
    try {
        handler();
    } catch (Exception& exception) {
        report(exception, command);
    } catch (const std::exception& exception) {
        Exception reported(exception.what());
        report(reported, command);
    } catch (...) {
        Exception reported("");
        report(reported, command);
    }
}
