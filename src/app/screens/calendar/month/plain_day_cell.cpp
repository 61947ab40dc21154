/*
 * Paints a day cell directly, without child widgets: a disc for the selected day or today, the day
 * number, and a dot when the day is marked. setData() stores the state, renames the widget and
 * asks for a repaint; paintEvent() works everything else out from the state, the size and the
 * theme.
 */
#include "plain_day_cell.h"

#include "day_cell_rules.h"
#include "models/korean_format.h"
#include "theme/theme_scope.h"
#include "theme/velto_text.h"

#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr double kDisc = 32;
constexpr double kDot = 4;

} // namespace

PlainDayCell::PlainDayCell(const DayState &state, bool marked, QWidget *parent) : QWidget(parent)
{
    setData(state, marked);
}

void PlainDayCell::setData(const DayState &state, bool marked)
{
    m_state = state;
    m_marked = marked;
    setObjectName(u"plain-cell-"_s + unpaddedDayKey(state.day));
    setAccessibleName(koreanDate(state.day, u"M월 d일 EEEE"));
    update();
}

void PlainDayCell::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A cell smaller than 32 px in either direction shrinks the disc to fit, so it stays a circle.
    const double side = std::min({kDisc, static_cast<double>(width()), static_cast<double>(height())});
    const QRectF disc((width() - side) / 2, (height() - side) / 2, side, side);
    QColor ink = m_state.day.dayOfWeek() == Qt::Sunday ? theme->velto.secondaryAccent : theme->colorScheme.onSurface;
    painter.setPen(Qt::NoPen);
    if (m_state.isSelected) {
        painter.setBrush(theme->colorScheme.primary);
        painter.drawEllipse(disc);
        // The number stands on the primary fill here, so this replaces the Sunday or weekday ink;
        // the dot below uses it too.
        ink = theme->colorScheme.onPrimary;
    } else if (m_state.isToday) {
        painter.setBrush(withOpacity(theme->velto.secondaryAccent, 0.18));
        painter.drawEllipse(disc);
    }
    const bool strong = m_state.isSelected || m_state.isToday;
    painter.setFont(
        veltoText(this, ink, 14, {.fontWeight = strong ? QFont::Bold : QFont::Medium}).toFont(theme->textScale));
    painter.setPen(ink);
    painter.drawText(disc, Qt::AlignCenter, QString::number(m_state.day.day()));
    if (m_marked) {
        // The number left its pen set, which would outline the dot and make it larger.
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_state.isSelected ? ink : theme->velto.accent);
        // In a cell of 48 by 48 the disc ends at 40, so the dot spans 33 to 37, 3 px above the
        // disc's edge.
        painter.drawEllipse(QRectF(width() / 2.0 - kDot / 2, disc.bottom() - kDot - 3, kDot, kDot));
    }
}

} // namespace velto
