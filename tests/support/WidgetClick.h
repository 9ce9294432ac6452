#pragma once

#include <QPoint>

class QWidget;

// A left-button click sent to `widget` as the mouse gives it: pressed at `pressAt` and
// released at `releaseAt`, both in the widget's coordinates (the release may lie outside).
void ClickWidget(QWidget& widget, QPoint pressAt, QPoint releaseAt);

inline void ClickWidget(QWidget& widget, QPoint at) {
    ClickWidget(widget, at, at);
}
