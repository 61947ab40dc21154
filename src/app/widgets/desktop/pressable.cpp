#include "pressable.h"

#include "focus_ring.h"
#include "theme/theme_scope.h"

#include <QFocusEvent>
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
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void Pressable::paintStates(QPainter &painter, const QPainterPath &shape, const QColor &ink) const
{
    if (!isEnabled())
        return;
    double layer = 0;
    if (isDown() || showsFocusRing())
        layer = kPressLayer;
    else if (m_hovered)
        layer = kHoverLayer;
    if (layer > 0) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(shape, withOpacity(ink, layer));
        painter.restore();
    }
    if (showsFocusRing())
        paintFocusRing(painter, shape, velto(this).secondaryAccent);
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

void Pressable::focusInEvent(QFocusEvent *event)
{
    QAbstractButton::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    m_keyboardFocus =
        reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
    update();
}

void Pressable::focusOutEvent(QFocusEvent *event)
{
    QAbstractButton::focusOutEvent(event);
    m_keyboardFocus = false;
    update();
}

void Pressable::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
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
