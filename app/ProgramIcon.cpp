#include "ProgramIcon.h"

#include <QApplication>
#include <QIcon>
#include <QString>

void InstallProgramIcon() {
    // The resource lives in a static library: naming it here links it in.
    Q_INIT_RESOURCE(paraxial);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/paraxial.svg")));
}
