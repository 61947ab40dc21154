/*
 * Keeps a corner radius as a dynamic property on a widget, and cuts a control's path to each
 * marked ancestor below the window by walking up its parents.
 */
#include "rounded_surface.h"

#include <QPainterPath>
#include <QVariant>
#include <QWidget>

namespace velto {

namespace {

constexpr char kRadius[] = "veltoSurfaceRadius";

} // namespace

void setRoundedSurface(QWidget *surface, double radius)
{
    surface->setProperty(kRadius, radius);
}

QPainterPath withinRoundedSurfaces(const QWidget &control, const QPainterPath &shape)
{
    QPainterPath kept = shape;
    for (const QWidget *around = control.parentWidget(); around != nullptr && !around->isWindow();
         around = around->parentWidget()) {
        const QVariant radius = around->property(kRadius);
        if (!radius.isValid())
            continue;
        QPainterPath surface;
        surface.addRoundedRect(QRectF(around->rect()), radius.toDouble(), radius.toDouble());
        // Moves the box into the control's pixels: for a control at (10, 20) in it, by (-10, -20).
        kept = kept.intersected(surface.translated(-QPointF(control.mapTo(around, QPoint(0, 0)))));
    }
    return kept;
}

} // namespace velto
