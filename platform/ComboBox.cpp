#include "ComboBox.h"

#include "UpperCaseValidator.h"

#include <QLineEdit>

TComboBox::TComboBox(QWidget* parent)
    : QComboBox(parent), upperCase_(new TUpperCaseValidator(this)) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setCurrentIndex(-1);
}

void TComboBox::AddItem(const QString& item) {
    const int index = currentIndex();
    const QString text = currentText();
    addItem(item);
    if (currentIndex() != index) {
        setCurrentIndex(index);
        setEditText(text);
    }
}

void TComboBox::setCharCase(CharCase charCase) {
    charCase_ = charCase;
    setValidator(charCase == ecUpperCase ? upperCase_ : nullptr);
    if (charCase == ecUpperCase && lineEdit() != nullptr) {
        QString text = lineEdit()->text();
        upperCase_->fixup(text);
        if (text != lineEdit()->text()) {
            setEditText(text);
        }
    }
}
