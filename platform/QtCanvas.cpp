#include "QtCanvas.h"

#include <QColor>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <numbers>

QRgb QRgbOf(TColor color) {
    return qRgb(RedOf(color), GreenOf(color), BlueOf(color));
}

namespace {

// QPainter measures arc angles in sixteenths of a degree, counter-clockwise from the
// positive x axis, and reads them as the ellipse's parametric angle: the point at angle
// t is (a cos t, b sin t) with y upward. A ray from the centre in direction (dx, dy),
// y upward too, meets the ellipse at the parametric angle atan2(a dy, b dx).
double parametricDegreesOfRay(double a, double b, double dx, double dy) {
    return std::atan2(a * dy, b * dx) * 180.0 / std::numbers::pi;
}

// Cuts the segment from `from` to `to` to `area` (Liang-Barsky); false when nothing of
// it lies inside. The raster engine works in fixed point and cannot take coordinates
// far outside the bitmap, which the drawing model allows.
bool clipSegment(const QRectF& area, QPointF& from, QPointF& to) {
    const double dx = to.x() - from.x();
    const double dy = to.y() - from.y();
    double enter = 0.0;
    double leave = 1.0;
    const double directions[4] = {-dx, dx, -dy, dy};
    const double distances[4] = {from.x() - area.left(), area.right() - from.x(),
                                 from.y() - area.top(), area.bottom() - from.y()};
    for (int side = 0; side < 4; ++side) {
        if (directions[side] == 0.0) {
            if (distances[side] < 0.0) {
                return false;
            }
            continue;
        }
        const double t = distances[side] / directions[side];
        if (directions[side] < 0.0) {
            enter = std::max(enter, t);
        } else {
            leave = std::min(leave, t);
        }
    }
    if (enter > leave) {
        return false;
    }
    const QPointF start = from;
    from = QPointF(start.x() + enter * dx, start.y() + enter * dy);
    to = QPointF(start.x() + leave * dx, start.y() + leave * dy);
    return true;
}

} // namespace

QRectF TQtCanvas::reach() const {
    // Wide enough that a stroke cut at its edge shows nothing different inside.
    const double margin = std::max(penWidth_, 1) + 2.0;
    return QRectF(-margin, -margin, bitmap_.width() + 2.0 * margin,
                  bitmap_.height() + 2.0 * margin);
}

TQtCanvas::TQtCanvas(QImage& bitmap) : bitmap_(bitmap) {}

void TQtCanvas::SetPenColor(TColor color) {
    penColor_ = color;
}

void TQtCanvas::SetPenWidth(int width) {
    penWidth_ = width;
}

void TQtCanvas::preparePainter(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(QColor::fromRgb(QRgbOf(penColor_)));
    pen.setWidth(std::max(penWidth_, 1));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
}

void TQtCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    const double left = std::min(x1, x2);
    const double top = std::min(y1, y2);
    const double width = std::abs(static_cast<double>(x2) - x1);
    const double height = std::abs(static_cast<double>(y2) - y1);
    const double centreX = left + width / 2.0;
    const double centreY = top + height / 2.0;
    const double a = width / 2.0;
    const double b = height / 2.0;

    const double start = parametricDegreesOfRay(a, b, x3 - centreX, centreY - y3);
    const double end = parametricDegreesOfRay(a, b, x4 - centreX, centreY - y4);
    double span = std::fmod(end - start, 360.0);
    if (span <= 0.0) {
        span += 360.0; // counter-clockwise; equal rays give the whole ellipse
    }

    const QRectF box(left, top, width, height);
    if (!box.adjusted(-1.0, -1.0, 1.0, 1.0).intersects(reach())) {
        return;
    }
    QPainter painter(&bitmap_);
    preparePainter(painter);
    painter.drawArc(box, static_cast<int>(std::lround(start * 16.0)),
                    static_cast<int>(std::lround(span * 16.0)));
}

void TQtCanvas::MoveTo(int x, int y) {
    penPosition_ = QPoint(x, y);
}

void TQtCanvas::LineTo(int x, int y) {
    const QPoint from = penPosition_;
    const QPoint to(x, y);
    penPosition_ = to;
    QPointF visibleFrom(from);
    QPointF visibleTo(to);
    if (!clipSegment(reach(), visibleFrom, visibleTo)) {
        return;
    }
    QPainter painter(&bitmap_);
    preparePainter(painter);
    if (visibleFrom == QPointF(from) && visibleTo == QPointF(to)) {
        painter.drawLine(from, to);
    } else {
        painter.drawLine(QLineF(visibleFrom, visibleTo));
    }
}

void TQtCanvas::SetPixelBlock(int left, int top, int right, int bottom, TColor color) {
    const int firstColumn = std::max(left, 0);
    const int lastColumn = std::min(right, bitmap_.width() - 1);
    const int firstRow = std::max(top, 0);
    const int lastRow = std::min(bottom, bitmap_.height() - 1);
    if (firstColumn > lastColumn || firstRow > lastRow) {
        return;
    }
    const QRgb value = QRgbOf(color);
    for (int y = firstRow; y <= lastRow; ++y) {
        auto* row = reinterpret_cast<QRgb*>(bitmap_.scanLine(y));
        std::fill(row + firstColumn, row + lastColumn + 1, value);
    }
}
