#pragma once

#include "theme/app_text_style.h"

#include <QColor>
#include <QList>

#include <optional>

class QFont;
class QPainter;
class QRectF;
class QString;
class QWidget;

namespace velto {

// How a label is drawn where it stands. Over a background picture (inside an OnPhoto), where no ground
// of its own hides the picture, it stands on the photo label halo in the solid colour its ink shows
// there, so that it reads whatever the picture and however far it is darkened; elsewhere it is drawn
// as given.
struct PhotoLabel {
    QColor ink;
    QList<TextShadow> shadows;
};

// `shadows` are the label's own, drawn under the halo; `ground` is what the label is drawn on inside
// the widget, none when nothing.
[[nodiscard]] PhotoLabel photoLabelAt(const QWidget &widget, const QColor &ink, const QList<TextShadow> &shadows = {},
                                      const std::optional<QColor> &ground = std::nullopt);

// One line of text in `box` placed by `flags`: its shadows, then the text, as photoLabelAt gives them.
void paintLabel(QPainter &painter, const QWidget &widget, const QRectF &box, int flags, const QString &text,
                const QFont &font, const QColor &ink, const QList<TextShadow> &shadows = {},
                const std::optional<QColor> &ground = std::nullopt);

// A rounded rectangle (a bar) filled in `ink` as photoLabelAt gives it: over a background picture it
// stands on the photo label halo. `ground` as for a label.
void paintShape(QPainter &painter, const QWidget &widget, const QRectF &shape, double radius, const QColor &ink,
                const std::optional<QColor> &ground = std::nullopt);

} // namespace velto
