#pragma once

#include "platform/Form.h"
#include "ui_Unit2.h"

class QObject;
class QWidget;

// The layout window: draws the lens of LayoutData when its image is clicked and wipes
// the drawing band with its button. Created hidden at start-up; closing only hides it.
class TForm2 : public TForm, public Ui::Form2 {
    Q_OBJECT

  public:
    explicit TForm2(QWidget* parent = nullptr);

    void Image1Click(QObject* Sender);
    void Button1Click(QObject* Sender);
};

extern TForm2* Form2;
