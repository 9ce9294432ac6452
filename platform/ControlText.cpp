#include "ControlText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QString>

std::string TextOf(const QLineEdit& box) {
    return box.text().toStdString();
}

std::string TextOf(const QComboBox& box) {
    return box.currentText().toStdString();
}
