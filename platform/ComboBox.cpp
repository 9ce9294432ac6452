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
    AddItems({item});
}

void TComboBox::AddItems(const QStringList& items) {
    const int index = currentIndex();
    const QString text = currentText();
    addItems(items);
    if (currentIndex() != index) {
        setCurrentIndex(index);
        setEditText(text);
    }
}

void TComboBox::ClearText() {
    setCurrentIndex(-1);
    setEditText(QString());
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
