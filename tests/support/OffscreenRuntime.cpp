#include "OffscreenRuntime.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstdlib>
#include <string>

void UseOffscreenPlatformAndPrivateRuntime(const char* name) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) {
        return;
    }
    std::string pattern = "/tmp/paraxial-" + std::string(name) + "-runtime-XXXXXX";
    if (mkdtemp(pattern.data()) != nullptr) {
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(pattern));
    }
}
