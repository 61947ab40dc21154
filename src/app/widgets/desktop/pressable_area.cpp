/*
 * Draws nothing but the pressed, hovered and focused looks over a plain rectangle, and lets its
 * height follow wrapped content. Layout requests and polish reach event(), which loosens a fixed
 * vertical policy before the base class handles them.
 */
#include "pressable_area.h"

#include "theme/theme_scope.h"

#include <QEvent>
#include <QLayout>
#include <QPainter>
#include <QPainterPath>

namespace velto {

PressableArea::PressableArea(QWidget *parent) : Pressable(parent)
{
    setSizePolicy(QSizePolicy::Preferred, sizePolicy().verticalPolicy());
}

bool PressableArea::event(QEvent *event)
{
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Polish)
        followWrappedContent();
    return Pressable::event(event);
}

void PressableArea::followWrappedContent()
{
    QSizePolicy policy = sizePolicy();
    // Once the policy is Preferred this test returns early, so the change happens once and later
    // layout requests leave the policy alone.
    if (policy.verticalPolicy() != QSizePolicy::Fixed || layout() == nullptr || !layout()->hasHeightForWidth())
        return;
    policy.setVerticalPolicy(QSizePolicy::Preferred);
    setSizePolicy(policy);
}

void PressableArea::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRect(QRectF(rect()));
    paintStates(painter, shape, themeOf(this)->colorScheme.onSurface);
}

} // namespace velto
