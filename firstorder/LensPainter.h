#pragma once

#include <QRectF>

class QPainter;
struct LensScene;

// Paints a lens scene fitted into `area`, antialiased: glass lightly filled, the
// surfaces, the axis, the marginal ray, the marks with their names and a scale bar.
void PaintLensScene(QPainter& painter, const LensScene& scene, const QRectF& area);
