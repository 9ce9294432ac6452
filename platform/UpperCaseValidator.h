#pragma once

#include <QValidator>

// Accepts every text and turns its letters into capitals one character for another,
// so the length and the cursor position stay as they were.
class TUpperCaseValidator : public QValidator {
    Q_OBJECT

  public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
};
