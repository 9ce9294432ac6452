#include "Unit2.h"

#include "LayoutData.h"
#include "Renderer.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* parent) : TForm(parent) {
    BuildFromDescription<Ui::Form2>(*this);

    Image1->OnClick = Guarded(&TForm2::Image1Click, "繪圖 / draw the lens");
    BindClick(Button1, &TForm2::Button1Click, "wipe the drawing");
}

void TForm2::Image1Click(QObject* /*Sender*/) {
    DrawLens(LayoutData, Image1->Canvas());
    Image1->repaint();
}

void TForm2::Button1Click(QObject* /*Sender*/) {
    WipeDrawingBand(Image1->Canvas(), Image1->Picture().width());
    Image1->repaint();
}
