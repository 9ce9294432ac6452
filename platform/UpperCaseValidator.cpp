#include "UpperCaseValidator.h"

QValidator::State TUpperCaseValidator::validate(QString& input, int& /*pos*/) const {
    fixup(input);
    return Acceptable;
}

void TUpperCaseValidator::fixup(QString& input) const {
    // QChar by QChar: a letter whose capital is longer (such as "ß") stays as it is.
    for (QChar& character : input) {
        character = character.toUpper();
    }
}
