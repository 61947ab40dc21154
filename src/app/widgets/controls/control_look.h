#pragma once

#include <QColor>

class QAbstractButton;
class QPainter;
class QPainterPath;
class QWidget;

namespace velto {

// The desktop manners every painted control shares: a pointing hand, focus by Tab only (a click
// does not move the focus ring), and hover, press, focus and disabled looks drawn one way.

// Makes the widget a control that Tab reaches and the pointer marks.
void prepareControl(QWidget *control);

// Lays the hover or press tint over the shape: the on-surface colour at 8 % while the pointer is
// over the button, 12 % while it is held down, nothing otherwise.
void paintStateLayer(QPainter &painter, const QAbstractButton &button, const QPainterPath &shape);

// A 2-pixel ring in the focus colour just inside the shape's edge while the control has a focus
// that the keyboard gave it.
void paintFocusRing(QPainter &painter, const QWidget &control, const QPainterPath &shape);

// How opaque a control is drawn: faded while it is disabled.
[[nodiscard]] double enabledOpacity(const QWidget &control);

} // namespace velto
