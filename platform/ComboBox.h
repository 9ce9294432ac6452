#pragma once

#include <QComboBox>
#include <QString>

class QValidator;

// An editable drop-down list: the user types any text or picks an item. The item list
// changes only through AddItem (pressing Enter adds nothing), the text starts empty,
// and there is no inline completion, so the text is exactly what was typed or picked.
// With CharCase ecUpperCase every letter typed or set becomes a capital.
class TComboBox : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(CharCase charCase READ GetCharCase WRITE setCharCase)

  public:
    enum CharCase { ecNormal, ecUpperCase };
    Q_ENUM(CharCase)

    explicit TComboBox(QWidget* parent = nullptr);

    // Appends one item; the text and the selection stay as they were (Qt's addItem makes
    // the first item of an empty list current).
    void AddItem(const QString& item);

    [[nodiscard]] CharCase GetCharCase() const { return charCase_; }
    void setCharCase(CharCase charCase);

  private:
    CharCase charCase_ = ecNormal;
    QValidator* upperCase_;
};
