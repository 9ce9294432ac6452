#include "Form.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

TForm::TForm(QWidget* parent) : QWidget(parent) {}

void TForm::Show() {
    // A window that is being mapped comes up in front anyway; one already showing may
    // lie behind others and is brought forward.
    const bool alreadyShowing = isVisible();
    show();
    if (alreadyShowing) {
        raise();
    }
    activateWindow();
}

void TForm::Close() {
    close();
}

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

bool TForm::event(QEvent* event) {
    ApplyFontPixelHeightOnChange(*this, *event);
    return QWidget::event(event);
}

// A push button without a default role ignores Enter, which so reaches its window.
void TForm::keyPressEvent(QKeyEvent* event) {
    const bool enter = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
                       (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    if (enter && button != nullptr && isAncestorOf(button) && button->isEnabled()) {
        // Holding Enter presses once, not once for every repeat.
        if (!event->isAutoRepeat()) {
            button->click();
        }
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The frame is known only some time after the window is mapped, when the window
    // manager has put its frame around it: fit as soon as it is known (the move and
    // resize that framing causes look again).
    QTimer::singleShot(0, this, [this] { fitFrameToOuterBounds(); });
}

void TForm::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    fitFrameToOuterBounds();
}

void TForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitFrameToOuterBounds();
}

void TForm::fitFrameToOuterBounds() {
    if (frameFitted_ || !isVisible() || outerBounds_.isNull()) {
        return;
    }
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    if (frame.size() == client.size()) {
        return; // no frame yet, or none at all: the client area has the whole bounds
    }
    frameFitted_ = true;
    const int frameWidth = frame.width() - client.width();
    const int frameHeight = frame.height() - client.height();
    resize(outerBounds_.width() - frameWidth, outerBounds_.height() - frameHeight);
    move(outerBounds_.topLeft());
}
