/*
 * Lays out and paints one day of the wide month view. The constructor, new data, a resize and a
 * palette or font change all run relayout, which works from the top row down: the number or today
 * disc and the badges from the left, the done marks from the right, then the dots, the chips and
 * the more line. It leaves behind the number's box, the chip area and the chip fit. paintEvent
 * works nothing out again but draws the selected or hovered box and the plain number, while
 * everything else is a child widget that is kept from one layout to the next.
 */
#include "wide_day_cell.h"

#include "day_cell_name.h"
#include "day_disc.h"
#include "entry_chip.h"
#include "models/friend.h"
#include "optional_child.h"
#include "theme/theme_scope.h"
#include "theme/velto_text.h"
#include "widgets/icons/icon_view.h"
#include "widgets/marks/mark_badges.h"
#include "widgets/marks/progress_ring.h"
#include "widgets/paint/strip_painting.h"
#include "widgets/people/friend_dots.h"
#include "widgets/photo/photo_halo.h"
#include "widgets/photo/photo_label.h"
#include "widgets/text_view.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

// The height of the number's row. The full cell's today disc fills it, and lower marks are centred
// in it by half of what is left: a 15 pixel badge starts 4.5 below the row's top.
constexpr double kTopRow = 24;
constexpr double kRadius = 12;
constexpr double kBorder = 1.5;
constexpr double kNumberSize = 13.5;
constexpr double kDotsRow = 8;
constexpr double kPhotoDot = 4;
constexpr int kCheckSize = 14;
constexpr TextLook kCountLook{&AppTextTheme::labelSmall, &VeltoColors::inkMuted, 11};
constexpr TextLook kMoreLook{&AppTextTheme::labelSmall, &VeltoColors::inkMuted, 11};

// The measures that differ between the compact and the full cell.
struct Measures {
    double margin;
    // Left, top, right and bottom, counted from inside the margin.
    QMarginsF padding;
    double todayDisc;
    double badge;
    double badgeGap;
    double ring;
    double ringStroke;
};

constexpr Measures kCompact{1.5, {5, 5, 4, 3}, 22, 13, 2, 16, 3};
constexpr Measures kFull{2, {8, 6, 6, 4}, 24, 15, 4, 18, 3.5};

[[nodiscard]] const Measures &measuresFor(bool compact)
{
    return compact ? kCompact : kFull;
}

// Both the measuring in relayout and the drawing in paintEvent take their font from here, so that
// the painted number fits the box measured for it.
[[nodiscard]] QFont numberFont(const QWidget *cell, bool today)
{
    return veltoText(cell, {}, kNumberSize, {.fontWeight = today ? QFont::ExtraBold : QFont::DemiBold})
        .toFont(themeOf(cell)->textScale);
}

} // namespace

// The themes come last because sameThemes walks only a's chip entries, which is enough once both
// lists are known to be equal. An entry whose theme is found on one side only makes the cells
// differ; one found on neither side does not.
bool operator==(const WideDayCellData &a, const WideDayCellData &b)
{
    const auto sameThemes = [&] {
        return std::all_of(a.chipEvents.begin(), a.chipEvents.end(), [&](const Event &event) {
            const EventTheme *left = themeOfEvent(event, a.themes);
            const EventTheme *right = themeOfEvent(event, b.themes);
            return left == nullptr || right == nullptr ? left == right : *left == *right;
        });
    };
    return a.day == b.day && a.isToday == b.isToday && a.isSelected == b.isSelected && a.events == b.events &&
           a.chipEvents == b.chipEvents && a.hasPhoto == b.hasPhoto && a.hasMemo == b.hasMemo &&
           a.hasBirthday == b.hasBirthday && a.friendColors == b.friendColors && sameThemes();
}

WideDayCell::WideDayCell(WideDayCellData cell, QWidget *parent) : QWidget(parent), m_data(std::move(cell))
{
    relayout();
}

// On the early return the old themes stay in m_data too, which does no harm: they are read only
// for the chips' entries, and those compared equal. The update is needed besides the layout, as
// selection shows only in what paintEvent draws.
void WideDayCell::setData(WideDayCellData cell)
{
    // A new list reaches every cell of the month; most days hold what they held.
    if (cell == m_data)
        return;
    m_data = std::move(cell);
    relayout();
    update();
}

// The room inside margin and padding. A full cell of 120 by 100 gives x from 10 to 112 and y from
// 8 to 94.
QRectF WideDayCell::innerRect() const
{
    const Measures &measures = measuresFor(isCompact());
    const QRectF box = QRectF(rect()).adjusted(measures.margin, measures.margin, -measures.margin, -measures.margin);
    return box.marginsRemoved(measures.padding);
}

// Runs again for every change, so each step must also undo what an earlier day left behind. The
// order matters: x and right move along as marks are placed, and the chips need the y left by the
// rows above them.
void WideDayCell::relayout()
{
    // The names made from the key are set again on every pass, since a kept child may now stand
    // for another day.
    const QString &key = m_name.apply(this, u"wide-cell-", m_data.day);
    const bool compact = isCompact();
    const Measures &measures = measuresFor(compact);
    // Marks whose size depends on the form are made again when the form changes.
    if (compact != std::exchange(m_builtCompact, compact)) {
        dropChild(m_todayMark);
        dropChild(m_memo);
        dropChild(m_birthday);
        dropChild(m_ring);
    }
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    const VeltoColors &colors = theme->velto;
    const QRectF inner = innerRect();
    const QString number = QString::number(m_data.day.day());
    double x = inner.left();

    // Today's number belongs to the disc, any other day's to paintEvent. A kept disc gets its
    // number and look anew, as the day or the theme may have changed since it was made.
    if (DayDisc *mark = keepChild(m_todayMark, m_data.isToday,
                                  [this, &number] { return standingOnPhotoHalo(new DayDisc(number, this)); })) {
        mark->setObjectName(u"wide-today-mark"_s);
        mark->setNumber(number);
        mark->setLook({.fill = colors.secondaryAccent,
                       .ink = friendInk(colors.secondaryAccent),
                       .fontSize = kNumberSize,
                       .weight = QFont::ExtraBold});
        const double side = measures.todayDisc;
        mark->setGeometry(QRectF(x, inner.top() + (kTopRow - side) / 2, side, side).toRect());
        showPlaced(mark);
        x += side;
        // An empty box tells paintEvent to leave the number out, or it would be drawn under the
        // disc a second time.
        m_numberBox = {};
    } else {
        // The font is part of the comparison, so a new text scale or typeface measures the same
        // number afresh.
        const QFont font = numberFont(this, false);
        if (m_numberWidth.number != number || m_numberWidth.font != font)
            m_numberWidth = {.number = number, .font = font, .width = QFontMetricsF(font).horizontalAdvance(number)};
        // The badges follow the box's right edge: a number 15 pixels wide moves x on by 18.
        m_numberBox = QRectF(x + 2, inner.top(), m_numberWidth.width + 1, kTopRow);
        x = m_numberBox.right();
    }

    // Moves x past the gap and the badge, 19 pixels in a full cell, so that a birthday without a
    // memo takes the memo's place. The aligned rect grows outward to whole pixels: a compact today
    // cell has its first badge from 30.5 to 43.5, which becomes 30 to 44 and cuts nothing off.
    const auto placeBadge = [&](QWidget *badge) {
        x += measures.badgeGap;
        badge->setGeometry(
            QRectF(x, inner.top() + (kTopRow - measures.badge) / 2, measures.badge, measures.badge).toAlignedRect());
        showPlaced(badge);
        x += measures.badge;
    };
    if (auto *memo = keepChild(m_memo, m_data.hasMemo,
                               [&] { return standingOnPhotoHalo(new MemoBadge(measures.badge, {}, this)); })) {
        memo->setObjectName(u"memo-mark-"_s + key);
        placeBadge(memo);
    }
    if (auto *birthday = keepChild(m_birthday, m_data.hasBirthday,
                                   [&] { return standingOnPhotoHalo(new BirthdayBadge(measures.badge, this)); })) {
        birthday->setObjectName(u"birthday-mark-"_s + key);
        placeBadge(birthday);
    }

    // The ring and its count stand at the right end of the row.
    const DoneCount count = doneCountOf(m_data.events);
    // A day without entries has neither ring nor count. A cell too narrow for the count keeps the
    // ring alone.
    const bool hasEntries = count.total > 0;
    const bool withCount = hasEntries && showsDoneCount(inner.width());
    double right = inner.right();
    // The check takes the count's place once all is done, so at most one of the two is there.
    // Either stands outermost, with the ring to its left: in a full cell the check starts 14
    // pixels from the right edge and the ring 36, with 4 between them.
    if (auto *check = keepChild(m_allDone, withCount && count.allDone(), [this] {
            auto *made = new IconView(Icon::check, kCheckSize, &VeltoColors::markGold, this);
            standOnPhotoHalo(made, [made] { return made->inkColor(); });
            return made;
        })) {
        check->setObjectName(u"wide-all-done"_s);
        right -= kCheckSize;
        check->setGeometry(QRectF(right, inner.top() + (kTopRow - kCheckSize) / 2, kCheckSize, kCheckSize).toRect());
        showPlaced(check);
        right -= 4;
    }
    if (auto *text =
            keepChild(m_count, withCount && !count.allDone(), [this] { return new TextView({}, kCountLook, this); })) {
        text->setObjectName(u"wide-count"_s);
        // Set before the size hint is asked for, as the width has to fit the new text, such as
        // "2/5".
        text->setText(u"%1/%2"_s.arg(count.done).arg(count.total));
        const int textWidth = text->sizeHint().width();
        right -= textWidth;
        text->setGeometry(QRectF(right, inner.top(), textWidth, kTopRow).toRect());
        showPlaced(text);
        right -= 4;
    }
    if (auto *ring = keepChild(m_ring, hasEntries, [&] {
            return standingOnPhotoHalo(
                new ProgressRing(measures.ring, RingDoneMark::none, count.progress(), measures.ringStroke, 0, this));
        })) {
        ring->setObjectName(u"wide-ring-"_s + key);
        // A kept ring still has the progress it was made with, so it is set here as well.
        ring->setProgress(count.progress());
        right -= measures.ring;
        ring->setGeometry(
            QRectF(right, inner.top() + (kTopRow - measures.ring) / 2, measures.ring, measures.ring).toAlignedRect());
        showPlaced(ring);
    }

    double y = inner.top() + kTopRow;
    const bool hasFriends = !m_data.friendColors.isEmpty();
    if (m_data.hasPhoto || hasFriends) {
        // The dots' row takes 10 pixels from the chips, 2 of gap and 8 of row, and only on days
        // that have dots.
        y += 2;
        double dotX = inner.left() + 3;
        if (auto *dot =
                keepChild(m_photoDot, m_data.hasPhoto, [this] { return standingOnPhotoHalo(new DayDisc({}, this)); })) {
            dot->setObjectName(u"photo-dot-"_s + key);
            dot->setLook({.fill = colors.highlight});
            dot->setGeometry(QRectF(dotX, y + (kDotsRow - kPhotoDot) / 2, kPhotoDot, kPhotoDot).toRect());
            showPlaced(dot);
            // Friend dots start 3 pixels in, or 10 when the photo dot stands before them.
            dotX += kPhotoDot + 3;
        }
        if (auto *dots =
                keepChild(m_friendDots, hasFriends, [this] { return new FriendDots(m_data.friendColors, this); })) {
            dots->setObjectName(u"friend-dots-"_s + key);
            dots->setColors(m_data.friendColors);
            const QSize hint = dots->sizeHint();
            dots->setGeometry(QRectF(dotX, y + (kDotsRow - hint.height()) / 2, hint.width(), hint.height()).toRect());
            showPlaced(dots);
        }
        y += kDotsRow;
    } else {
        // The calls that would let go of these two are skipped on this path, so dots of an earlier
        // day are dropped here.
        dropChild(m_photoDot);
        dropChild(m_friendDots);
    }

    // Never negative, even when the cell is too low for the rows above.
    m_chipArea = QRectF(inner.left(), y, inner.width(), std::max(0.0, inner.bottom() - y));
    // Has to come before placeChips, which reads both the area and the fit.
    m_fit = fitChips(m_chipArea.height(), static_cast<int>(m_data.chipEvents.size()));
    placeChips(*theme);
    if (auto *more = keepChild(m_more, m_fit.hidden > 0, [this] { return new TextView({}, kMoreLook, this); })) {
        more->setObjectName(u"wide-more"_s);
        more->setText(moreLineText(m_fit.hidden));
        more->setElided(true);
        const double top = y + m_fit.shown * chipStep + 3;
        // The line gets its own height or what the chips leave of the area, whichever is less, and
        // no less than zero.
        const double height = std::min<double>(more->sizeHint().height(), m_chipArea.bottom() - top);
        more->setGeometry(QRectF(inner.left() + 2, top, inner.width() - 2, std::max(0.0, height)).toRect());
        showPlaced(more);
    }
}

void WideDayCell::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    const Measures &measures = measuresFor(isCompact());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(measures.margin, measures.margin, -measures.margin, -measures.margin);
    const QColor primary = theme->colorScheme.primary;
    // In strips: a box this big would start Qt's paint threads, for the selected day before the first frame.
    if (m_data.isSelected) {
        // A pen is centred on its outline, so the box is drawn in by half the stroke, 0.75, to
        // keep the whole border inside it. Selection wins over hovering: a selected cell looks the
        // same under the pointer.
        painter.setPen(QPen(withOpacity(primary, 0.55), kBorder));
        painter.setBrush(withOpacity(primary, 0.14));
        const double half = kBorder / 2;
        paintInStrips(painter, box, kRadius + kBorder,
                      [&] { painter.drawRoundedRect(box.adjusted(half, half, -half, -half), kRadius, kRadius); });
    } else if (m_hovered) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(withOpacity(theme->colorScheme.onSurface, 0.045));
        paintInStrips(painter, box, kRadius, [&] { painter.drawRoundedRect(box, kRadius, kRadius); });
    }
    if (!m_numberBox.isEmpty()) {
        const bool sunday = m_data.day.dayOfWeek() == Qt::Sunday;
        const QFont font = numberFont(this, false);
        const QColor ink = sunday ? theme->velto.secondaryAccent : theme->colorScheme.onSurface;
        paintLabel(painter, *this, m_numberBox, Qt::AlignLeft | Qt::AlignVCenter, QString::number(m_data.day.day()),
                   font, ink);
    }
}

// Chips are reused by position, not by entry, so name, place and content are all set on each pass.
// Surplus ones go from the end. The shown count must not exceed the chip entries, as both lists
// are read by index.
void WideDayCell::placeChips(const AppTheme &theme)
{
    while (m_chips.size() > m_fit.shown)
        delete m_chips.takeLast();
    while (m_chips.size() < m_fit.shown)
        m_chips.append(new EntryChip(this));
    for (int index = 0; index < m_fit.shown; ++index) {
        const Event &event = m_data.chipEvents.at(index);
        EntryChip *chip = m_chips.at(index);
        chip->setObjectName(u"wide-chip-"_s + event.id);
        // Placed before its title is set, so that a new chip lays its title out once, at its own width.
        const QRectF box(m_chipArea.left(), m_chipArea.top() + index * chipStep + (chipStep - chipHeight),
                         m_chipArea.width(), chipHeight);
        chip->setGeometry(box.toRect());
        chip->setEntry(event.title, event.done, eventColor(themeOfEvent(event, m_data.themes), theme));
        // Shown once placed, or Qt would first size it to its hint.
        showPlaced(chip);
    }
}

// The width decides between the compact and the full form, and the height how many chips fit.
void WideDayCell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

// Hovering changes only the painted box, so a repaint does without a new layout.
void WideDayCell::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    m_hovered = true;
    update();
}

void WideDayCell::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    m_hovered = false;
    update();
}

// The layout also gives the chips their colours and measures the number again in the new font.
void WideDayCell::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The today disc and the photo dot hold colours of the look.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange)
        relayout();
}

} // namespace velto
