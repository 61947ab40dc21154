/*
 * Builds a compact day cell out of child widgets and keeps them in step with its data, size and
 * palette. New data, a resize and a palette change all end in relayout(), which can run any number
 * of times: it makes the children the day needs, deletes the marks it no longer has and sets up
 * the rest again. Each child is placed before it is shown, and the order of the raise() calls
 * decides what lies on top.
 */
#include "narrow_day_cell.h"

#include "day_cell_name.h"
#include "day_disc.h"
#include "models/friend.h"
#include "optional_child.h"
#include "theme/theme_scope.h"
#include "widgets/marks/mark_badges.h"
#include "widgets/marks/progress_ring.h"
#include "widgets/photo/photo_halo.h"

#include <QEvent>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr double kRingStroke = 3;
constexpr double kBadge = 16;
// The badges sit this far beyond the square's corners.
constexpr double kBadgeOut = 5;
// The disc's share of the square.
constexpr double kDiscShare = 30.0 / 38.0;

[[nodiscard]] QFont::Weight numberWeight(bool bold, bool marked)
{
    if (marked)
        return bold ? QFont::ExtraBold : QFont::Bold;
    return bold ? QFont::DemiBold : QFont::Medium;
}

} // namespace

NarrowDayCell::NarrowDayCell(NarrowDayCellData cell, QWidget *parent) : QWidget(parent), m_data(std::move(cell))
{
    relayout();
}

void NarrowDayCell::setData(NarrowDayCellData cell)
{
    // A new list reaches every cell of the month; most days hold what they held.
    if (cell == m_data)
        return;
    m_data = std::move(cell);
    relayout();
}

QRectF NarrowDayCell::square() const
{
    // The side follows the width alone; the height only centres the square. A side of 38 in a cell
    // of 60 by 62 puts the corner at (11, 12).
    const double side = narrowCellSide(width());
    return {(width() - side) / 2, (height() - side) / 2, side, side};
}

void NarrowDayCell::relayout()
{
    const QString &key = m_name.apply(this, u"narrow-cell-", m_data.day);
    const QRectF box = square();
    const double side = box.width();
    // The ring's size is fixed when it is made.
    if (side != std::exchange(m_builtSide, side))
        dropChild(m_ring);
    const std::shared_ptr<const AppTheme> theme = themeOf(this);

    const DoneCount count = doneCountOf(m_data.events);
    // A day whose count has a total of 0 gets no ring, and loses the one it had.
    if (auto *ring = keepChild(m_ring, count.total > 0, [&] {
            return standingOnPhotoHalo(
                new ProgressRing(side, RingDoneMark::badge, count.progress(), kRingStroke, 0, this));
        })) {
        ring->setObjectName(u"narrow-ring-"_s + key);
        ring->setProgress(count.progress());
        // The ring's box may start inside its widget, so the widget is moved back by that offset
        // to bring the box onto the square.
        ring->move((box.topLeft() - ring->ringBox().topLeft()).toPoint());
        showPlaced(ring);
    }

    // Always wanted, so the disc is made once and then only updated.
    DayDisc *circle = keepChild(m_circle, true, [this] { return standingOnPhotoHalo(new DayDisc({}, this)); });
    circle->setObjectName(u"narrow-circle-"_s + key);
    circle->setNumber(QString::number(m_data.day.day()));
    const bool sunday = m_data.day.dayOfWeek() == Qt::Sunday;
    DayDiscLook look{.ink = sunday ? theme->velto.secondaryAccent : theme->colorScheme.onSurface,
                     .fontSize = side >= narrowCellFullSide ? 14.0 : 12.0,
                     .weight = numberWeight(m_data.bold, m_data.isSelected || m_data.isToday),
                     .shadows = m_data.isSelected ? QList<TextShadow>{} : m_data.textShadows};
    // Selection wins over today: a selected today gets the full fill and its matching ink, while
    // an unselected today keeps the weekday's ink on a faint tint.
    if (m_data.isSelected) {
        look.fill = m_data.cellColor.value_or(theme->colorScheme.primary);
        look.ink = m_data.cellColor ? friendInk(*m_data.cellColor) : theme->colorScheme.onPrimary;
    } else if (m_data.isToday) {
        look.fill = withOpacity(m_data.cellColor.value_or(theme->velto.secondaryAccent), 0.18);
    }
    circle->setLook(look);
    // A square of 38 px gives a disc of 30. The size is rounded first and the position worked out
    // from it, which keeps the disc centred.
    const int disc = qRound(side * kDiscShare);
    circle->setGeometry(qRound(box.center().x() - disc / 2.0), qRound(box.center().y() - disc / 2.0), disc, disc);
    // A ring made anew after a change of side would otherwise lie above the older disc. The badges
    // are raised after it for the same reason.
    circle->raise();
    showPlaced(circle);

    if (auto *memo = keepChild(m_memo, m_data.hasMemo,
                               [this] { return standingOnPhotoHalo(new MemoBadge(kBadge, {}, this)); })) {
        memo->setObjectName(u"memo-mark-"_s + key);
        memo->setRingColor(m_data.memoRingColor);
        // The bottom left corner: with the square's left at 10 and bottom at 50, the badge spans 5
        // to 21 across and 39 to 55 down.
        memo->setGeometry(
            QRectF(box.left() - kBadgeOut, box.bottom() + kBadgeOut - kBadge, kBadge, kBadge).toAlignedRect());
        memo->raise();
        showPlaced(memo);
    }
    if (auto *birthday = keepChild(m_birthday, m_data.hasBirthday,
                                   [this] { return standingOnPhotoHalo(new BirthdayBadge(kBadge, this)); })) {
        birthday->setObjectName(u"birthday-mark-"_s + key);
        birthday->setGeometry(
            QRectF(box.right() + kBadgeOut - kBadge, box.top() - kBadgeOut, kBadge, kBadge).toAlignedRect());
        birthday->raise();
        showPlaced(birthday);
    }
}

void NarrowDayCell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void NarrowDayCell::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The colours are read from the theme only in relayout(), so the children would keep the old
    // ones without this.
    if (event->type() == QEvent::PaletteChange)
        relayout();
}

} // namespace velto
