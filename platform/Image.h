#pragma once

#include "QtCanvas.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>

class QMouseEvent;
class QObject;
class QPaintEvent;

// An image control: a bitmap of the control's size, white until drawn on, shown at the
// control's top-left corner. The bitmap keeps what is drawn on it until it is drawn
// over, whatever happens to the window. A click on the control runs OnClick.
class TImage : public QWidget {
    Q_OBJECT

  public:
    explicit TImage(QWidget* parent = nullptr);

    // The canvas that draws on the bitmap, made together with the bitmap on first use
    // at the control's size then; the bitmap keeps that size afterwards.
    TCanvas& Canvas();
    // The bitmap as drawn so far (made on first use, as for Canvas).
    const QImage& Picture();

    // Runs when the left mouse button is pressed and released again over the control.
    std::function<void(QObject* sender)> OnClick;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void ensureBitmap();

    QImage bitmap_;
    std::unique_ptr<TQtCanvas> canvas_;
    bool pressed_ = false;
};
