#pragma once

#include "theme/app_text_style.h"

#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>

class QPainter;

namespace velto {

// Paints the blurred shadows of a text that is then drawn in `rect` with the given flags, a shadow
// with a spread as a halo around the strokes (one line of text: the shape follows its outline). Each
// blurred picture is made once per text, font, box, flags, shadow and pixel ratio and kept, so a
// screen of labels over a photo costs one blur per label, not one per frame.
void paintTextShadows(QPainter &painter, const QRectF &rect, int flags, const QString &text, const QFont &font,
                      const QList<TextShadow> &shadows);

} // namespace velto
