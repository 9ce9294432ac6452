#include "ProgramIcon.h"

#include <QApplication>
#include <QIcon>
#include <QString>

void InstallProgramIcon() {
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/paraxial.svg")));
}
