#pragma once

#include "Canvas.h"

#include <QImage>
#include <QPoint>
#include <QRectF>

class QPainter;

// A colour as the bitmap's pixels hold it (opaque).
QRgb QRgbOf(TColor color);

// A canvas that draws on a bitmap held elsewhere (the image control's). Lines and arcs
// go through QPainter without antialiasing, with round caps and joins; pixel blocks are
// written straight into the bitmap's memory.
class TQtCanvas : public TCanvas {
  public:
    explicit TQtCanvas(QImage& bitmap);

    void SetPenColor(TColor color) override;
    void SetPenWidth(int width) override;
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void SetPixelBlock(int left, int top, int right, int bottom, TColor color) override;

  private:
    void preparePainter(QPainter& painter) const;
    // The part of the plane whose strokes can reach the bitmap with the current pen.
    [[nodiscard]] QRectF reach() const;

    QImage& bitmap_;
    TColor penColor_ = 0; // black, as a new pen is
    int penWidth_ = 1;
    QPoint penPosition_{0, 0};
};
