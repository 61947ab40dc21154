/*
 * Turns pointer, key and enabled changes into the look and press of a button. Hover is tracked
 * here, while the held and enabled states come from Qt and the origin of the focus from what
 * makeFocusable installs. paintStates combines them over the shape and ink its caller passes.
 */
#include "pressable.h"

#include "focus_ring.h"
#include "rounded_surface.h"
#include "theme/theme_scope.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace velto {

namespace {
constexpr double kHoverLayer = 0.08;
constexpr double kPressLayer = 0.10;
} // namespace

Pressable::Pressable(QWidget *parent) : QAbstractButton(parent)
{
    makeFocusable(this, Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
}

bool Pressable::showsFocusRing() const
{
    // Qualified because this member hides the free function of the same name.
    return velto::showsFocusRing(*this);
}

double Pressable::enabledOpacity() const
{
    return isEnabled() ? 1.0 : disabledOpacity;
}

void Pressable::paintStates(QPainter &painter, const QPainterPath &shape, const QColor &ink) const
{
    if (!isEnabled())
        return;
    // One layer at most: a button held under the pointer gets 0.10, not 0.18.
    double layer = 0;
    if (isDown() || showsFocusRing())
        layer = kPressLayer;
    else if (m_hovered)
        layer = kHoverLayer;
    if (layer > 0) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(withinRoundedSurfaces(*this, shape), withOpacity(ink, layer));
        painter.restore();
    }
    // Painted last so that the layer does not tint the ring.
    paintFocusRing(painter, *this, shape);
}

void Pressable::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    m_hovered = true;
    update();
}

void Pressable::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    m_hovered = false;
    update();
}

void Pressable::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter makes a whole press at once through click(); Space is left to QAbstractButton.
    if (enter && event->modifiers() == Qt::NoModifier) {
        event->accept();
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void Pressable::changeEvent(QEvent *event)
{
    QAbstractButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

} // namespace velto
