#include "Form.h"

#include "Application.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QShowEvent>
#include <QTimer>

TForm::TForm(QWidget* parent) : QWidget(parent) {}

void TForm::Show() {
    show();
    raise();
    activateWindow();
}

void TForm::Close() { close(); }

void TForm::SetOuterBounds(const QRect& bounds) {
    outerBounds_ = bounds;
    // Until the window system tells its frame, the client area takes the whole bounds.
    setGeometry(bounds);
    move(bounds.topLeft());
}

void TForm::FireCreate() {
    if (OnCreate) {
        OnCreate(this);
    }
}

void TForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The frame is known only once the window is mapped; fit it on the next turn.
    QTimer::singleShot(0, this, [this] { fitFrameToOuterBounds(); });
}

void TForm::fitFrameToOuterBounds() {
    if (outerBounds_.isNull()) {
        return;
    }
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    const int frameWidth = frame.width() - client.width();
    const int frameHeight = frame.height() - client.height();
    if (frame.size() == outerBounds_.size() && frame.topLeft() == outerBounds_.topLeft()) {
        return;
    }
    resize(outerBounds_.width() - frameWidth, outerBounds_.height() - frameHeight);
    move(outerBounds_.topLeft());
}

void TForm::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (event->isAccepted() && Application != nullptr && Application->MainForm() == this) {
        QCoreApplication::quit();
    }
}
