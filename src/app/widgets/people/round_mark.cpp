/*
 * Draws a round selection mark that glides between its states. lookFor turns a state into a look
 * under the current theme, the animated value moves towards that look, and paintEvent draws
 * whatever the value holds at that moment. A change of selection glides, while construction and a
 * palette change jump.
 */
#include "round_mark.h"

#include "models/friend.h"
#include "theme/theme_scope.h"
#include "widgets/icons/icon.h"

#include <QEvent>
#include <QPainter>
#include <QtMath>

namespace velto {

namespace {
constexpr double kThin = 1.6;
constexpr double kRing = 7;
constexpr double kCheckShare = 0.62;
} // namespace

RoundMarkLook lerp(const RoundMarkLook &from, const RoundMarkLook &to, double t)
{
    return {.fill = lerp(from.fill, to.fill, t),
            .borderWidth = lerp(from.borderWidth, to.borderWidth, t),
            .border = lerp(from.border, to.border, t),
            .check = lerp(from.check, to.check, t)};
}

RoundMark::RoundMark(bool selected, bool ringStyle, double size, QWidget *parent)
    : QWidget(parent), m_selected(selected), m_ringStyle(ringStyle), m_size(size),
      m_look(RoundMarkLook{}, glide, QEasingCurve::OutQuad, this)
{
    // The widget is rounded up to whole pixels but the circle keeps the exact size: 22.5 gives a
    // 23 pixel widget, so the edge is not cut.
    setFixedSize(qCeil(size), qCeil(size));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The animated value starts from an empty look, so without this jump a new mark would not show
    // its state.
    m_look.jumpTo(lookFor(selected));
}

RoundMarkLook RoundMark::lookFor(bool selected) const
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    const QColor accent = theme->velto.accent;
    // The accent at zero opacity, not a default colour, so both ends of a gliding fill share one
    // hue.
    const QColor none = withOpacity(accent, 0);
    if (!selected)
        return {.fill = none, .borderWidth = kThin, .border = withOpacity(theme->colorScheme.onSurface, 0.2)};
    if (m_ringStyle)
        return {.fill = none, .borderWidth = kRing, .border = accent};
    return {.fill = accent, .borderWidth = kThin, .border = accent, .check = 1};
}

void RoundMark::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    m_look.setTarget(lookFor(selected));
}

void RoundMark::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The colours come from the theme and have to be worked out again.
    if (event->type() == QEvent::PaletteChange)
        m_look.jumpTo(lookFor(m_selected));
}

void RoundMark::paintEvent(QPaintEvent *)
{
    const RoundMarkLook look = m_look.value();
    const QRectF circle(0, 0, m_size, m_size);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(look.fill);
    painter.drawEllipse(circle);
    // A pen straddles its path, so the circle shrinks by half the width to keep the border inside:
    // 3.5 for a ring of 7.
    const double inset = look.borderWidth / 2;
    painter.setPen(QPen(look.border, look.borderWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(circle.adjusted(inset, inset, -inset, -inset));
    if (look.check > 0) {
        const double side = kCheckShare * m_size;
        // Centres the check: a mark of 20 gets a check 12.4 wide, starting 3.8 in.
        const double offset = (m_size - side) / 2;
        painter.setOpacity(look.check);
        paintIcon(painter, Icon::check, QRectF(offset, offset, side, side), friendInk(velto(this).accent));
    }
}

} // namespace velto
