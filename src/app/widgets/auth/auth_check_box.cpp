/*
 * Paints a rounded square whose fill, border and check mark all follow one animated number,
 * m_fill. setChecked stores the new state at once and only sends m_fill towards 0 or 1, so
 * isChecked is already right while paintEvent still draws the steps between.
 */
#include "auth_check_box.h"

#include "theme/theme_scope.h"
#include "widgets/icons/icon.h"

#include <QPainter>
#include <QPainterPath>

namespace velto {

namespace {
constexpr double kRadius = 6;
constexpr double kBorder = 1.6;
} // namespace

AuthCheckBox::AuthCheckBox(int size, QWidget *parent)
    : QWidget(parent), m_fill(0.0, std::chrono::milliseconds(120), QEasingCurve::OutCubic, this)
{
    setFixedSize(size, size);
    // Presses pass through to the widget beneath, which decides whether to call setChecked.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void AuthCheckBox::setChecked(bool checked)
{
    if (checked == m_checked)
        return;
    m_checked = checked;
    m_fill.setTarget(checked ? 1.0 : 0.0);
}

void AuthCheckBox::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    const double fill = m_fill.value();
    const QColor secondary = theme->velto.secondaryAccent;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Inset by half the pen, 0.8, so the 1.6 border isn't cut off at the widget's edge.
    const QRectF box = QRectF(rect()).adjusted(kBorder / 2, kBorder / 2, -kBorder / 2, -kBorder / 2);
    QPainterPath shape;
    shape.addRoundedRect(box, kRadius, kRadius);
    painter.fillPath(shape, withOpacity(secondary, fill));
    painter.setPen(QPen(lerp(theme->velto.outline, secondary, fill), kBorder));
    painter.drawPath(shape);
    if (fill > 0) {
        // Leaves 4 pixels on each side: a box of 24 gets a mark of 16.
        const double check = width() - 8;
        painter.setOpacity(fill);
        paintIcon(painter, Icon::check, QRectF(4, 4, check, check), theme->colorScheme.onSecondary);
    }
}

} // namespace velto
