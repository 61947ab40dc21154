/*
 * Draws a dashed rounded outline around one centred widget and acts as a button only when made
 * tappable. The flag is fixed at construction and read in three places: focus, hit testing and the
 * painting of button states. These must agree, or a plain box would react like a button.
 */
#include "capture_dashed_box.h"

#include "theme/theme_scope.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace velto {

namespace {
constexpr double kStroke = 1.6;
constexpr double kDash = 7;
constexpr double kGap = 5;
} // namespace

CaptureDashedBox::CaptureDashedBox(QWidget *content, double radius, bool tappable, QWidget *parent)
    : Pressable(parent), m_radius(radius), m_tappable(tappable)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->addWidget(content, 0, Qt::AlignCenter);
    // As high as it is made or, without a height of its own, as its parent allows.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    if (!tappable) {
        setFocusPolicy(Qt::NoFocus);
        setAccessibleName(QString());
    }
}

bool CaptureDashedBox::hitButton(const QPoint &pos) const
{
    return m_tappable && Pressable::hitButton(pos);
}

void CaptureDashedBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A pen is centred on its path, so the outline is moved in by half the stroke, 0.8 on each
    // side; otherwise the widget's edge would cut off its outer half.
    const QRectF outline = QRectF(rect()).adjusted(kStroke / 2, kStroke / 2, -kStroke / 2, -kStroke / 2);
    QPainterPath shape;
    shape.addRoundedRect(outline, m_radius, m_radius);
    const QColor line = velto(this).outline;
    // Painted before the outline so that the dashes lie on top.
    if (m_tappable)
        paintStates(painter, shape, line);
    QPen pen(line, kStroke);
    // Qt counts dash lengths in pen widths, so 7 and 5 are divided by 1.6, giving 4.375 and 3.125.
    pen.setDashPattern({kDash / kStroke, kGap / kStroke});
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);
}

} // namespace velto
