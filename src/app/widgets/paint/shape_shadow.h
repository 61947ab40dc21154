#pragma once

#include "theme/app_text_style.h"

#include <QImage>
#include <QList>
#include <QPointF>

class QColor;
class QPainter;

namespace velto {

// How far past a shape one shadow's spread and blur reach, before its offset, in logical pixels.
[[nodiscard]] double spreadBlurReach(const TextShadow &shadow);

// How far past a shape its shadows reach, in logical pixels: their blur, spread and offset.
[[nodiscard]] double shadowReach(const QList<TextShadow> &shadows);

// Colours a premultiplied picture's coverage: each pixel the colour, as covered as it was, the
// colour's own alpha once over the whole.
void paintCoverage(QImage &picture, const QColor &color);

// Paints the shadows of a picture that is then drawn at `at`: each its pixels' coverage grown by the
// shadow's spread, in the shadow's colour, blurred and moved by its offset, a shadow with a spread
// a halo around the shape (what paintTextShadows does for a line of text). The picture carries its
// pixel ratio and room around its shape for the shadows to reach (shadowReach).
void paintShapeShadows(QPainter &painter, QPointF at, const QImage &picture, const QList<TextShadow> &shadows);

} // namespace velto
