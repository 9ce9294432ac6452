// The baseline of the start-up benchmark: a Qt Widgets program showing one empty window
// the way the program shows its main window, ending once its first frame has been painted.
#include "QuitAfterFirstPaint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    const QApplication qtApplication(argc, argv);
    QWidget window;
    window.setGeometry(172, 133, 776, 569);
    QuitAfterFirstPaint quitter;
    window.installEventFilter(&quitter);
    window.show();
    return QApplication::exec();
}
