#include <QApplication>
#include <QByteArray>
#include <QtGlobal>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// Qt wants a private runtime directory; tests never share the user's.
void usePrivateRuntimeDirectory() {
    if (qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) {
        return;
    }
    std::string pattern = "/tmp/paraxial-test-runtime-XXXXXX";
    if (mkdtemp(pattern.data()) != nullptr) {
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(pattern));
    }
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    usePrivateRuntimeDirectory();
    ::testing::InitGoogleTest(&argc, argv);
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
