// The second baseline of the start-up benchmark: a Qt Widgets program showing one window
// with one Chinese label in the program's fonts (the window's "MS Sans Serif" of 11
// pixels, the label's of 13, found through the same font substitution), ending once its
// first frame has been painted. Against it the program's start-up shows what its own
// controls cost beyond drawing Chinese text at all.
#include "QuitAfterFirstPaint.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

namespace {

QFont sansSerif(int pixels) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(pixels);
    return font;
}

} // namespace

int main(int argc, char** argv) {
    const QApplication qtApplication(argc, argv);
    QWidget window;
    window.setGeometry(172, 133, 776, 569);
    window.setFont(sansSerif(11));
    QLabel label(QStringLiteral("輸入面數"), &window);
    label.setGeometry(400, 40, 73, 25);
    label.setFont(sansSerif(13));
    QuitAfterFirstPaint quitter;
    window.installEventFilter(&quitter);
    window.show();
    return QApplication::exec();
}
