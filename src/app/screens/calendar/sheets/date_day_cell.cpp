/*
 * Paints one day number in a centred circle and keeps its state in two flags: the button's checked
 * state for chosen and m_today for the ring. A click changes neither, since nextCheckState() is
 * empty; the owner calls setMarks(), which stores both and asks for a repaint.
 */
#include "date_day_cell.h"

#include "models/korean_format.h"
#include "theme/theme_scope.h"

#include <QPainter>
#include <QPainterPath>

namespace velto {

namespace {
constexpr double kTodayRing = 1.5;
constexpr double kBlockedOpacity = 0.5;
} // namespace

DateDayCell::DateDayCell(const QDate &date, bool allowed, QWidget *parent) : Pressable(parent), m_date(date)
{
    setText(QString::number(date.day()));
    setAccessibleName(koreanDate(date, u"M월 d일 EEEE"));
    setCheckable(true);
    setEnabled(allowed);
    setFixedHeight(cellHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void DateDayCell::setMarks(bool chosen, bool today)
{
    setChecked(chosen);
    m_today = today;
    update();
}

void DateDayCell::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    const bool chosen = isChecked();
    QRectF circle(0, 0, circleSize, circleSize);
    circle.moveCenter(QRectF(rect()).center());
    QPainterPath shape;
    shape.addEllipse(circle);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor ink = isEnabled() ? theme->colorScheme.onSurface : withOpacity(theme->velto.inkMuted, kBlockedOpacity);
    if (chosen) {
        painter.fillPath(shape, theme->colorScheme.primary);
        // Chosen wins over the dimming and the today ring, so a chosen day that is not allowed
        // still shows at full strength.
        ink = theme->colorScheme.onPrimary;
    } else if (m_today) {
        painter.setPen(QPen(theme->velto.secondaryAccent, kTodayRing));
        // The pen straddles its path, so the path goes in by half of 1.5, 0.75 on each side, and
        // the ring's outer edge stays on the 38 px circle.
        painter.drawEllipse(circle.adjusted(kTodayRing / 2, kTodayRing / 2, -kTodayRing / 2, -kTodayRing / 2));
    }
    paintStates(painter, shape, ink);

    AppTextStyle style = theme->textTheme.bodyLarge;
    if (chosen || m_today)
        style.weight = QFont::Bold;
    painter.setFont(theme->font(style));
    painter.setPen(ink);
    painter.drawText(circle, Qt::AlignCenter, text());
}

} // namespace velto
