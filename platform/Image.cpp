#include "Image.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent) {
    // The bitmap covers the control; nothing behind it needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TCanvas& TImage::Canvas() {
    ensureBitmap();
    return *canvas_;
}

const QImage& TImage::Picture() {
    ensureBitmap();
    return bitmap_;
}

void TImage::ensureBitmap() {
    if (canvas_ != nullptr) {
        return;
    }
    bitmap_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    bitmap_.fill(Qt::white);
    canvas_ = std::make_unique<TQtCanvas>(bitmap_);
}

void TImage::paintEvent(QPaintEvent* event) {
    ensureBitmap();
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().window());
    painter.drawImage(QPoint(0, 0), bitmap_);
}

// A click is the left button pressed and released again over the control.
void TImage::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
    }
    event->accept();
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    const bool clicked = pressed_ && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (clicked && OnClick) {
        OnClick(this);
    }
}
