/*
 * Draws a fixed sample month in three layers: the title and weekday names painted by MiniMonth,
 * the progress rings as child widgets, and the day numbers in a child above them. The box
 * functions work out positions from the widget's current size, and painting and ring placement
 * both use them, so numbers and rings stay aligned. The rings are placed again on each resize.
 */
#include "mini_month.h"

#include "theme/text_look.h"
#include "theme/theme_scope.h"
#include "widgets/marks/progress_ring.h"
#include "widgets/photo/photo_halo.h"
#include "widgets/photo/photo_label.h"

#include <QPainter>

#include <array>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kWeeks = 5;
constexpr int kDays = 31;
constexpr double kPadding = 12;
constexpr double kTitleHeight = 30;
constexpr double kHeaderHeight = 22;
constexpr double kRing = 26;
constexpr double kRingStroke = 2.4;

// A day of the month and its ring's progress, from 0 to 1. The other days show a number and no
// ring.
constexpr std::array<std::pair<int, double>, 7> kDone{
    {{2, 1.0}, {5, 0.4}, {9, 0.0}, {12, 0.5}, {15, 1.0}, {19, 0.7}, {22, 0.3}}};

constexpr TextLook kTitleLook{&AppTextTheme::titleMedium, &AppColorScheme::onSurface, 16, QFont::Bold};
// Semi-bold, as the calendar's weekday names are over a picture.
constexpr TextLook kWeekdayLook{&AppTextTheme::labelSmall, &AppColorScheme::onSurface, 11, QFont::DemiBold};
constexpr TextLook kDayLook{&AppTextTheme::labelMedium, &AppColorScheme::onSurface, 12, QFont::DemiBold};

// Sunday first, matching the columns that weekdayBox counts from 0.
const std::array<QString, 7> kWeekdays{u"일"_s, u"월"_s, u"화"_s, u"수"_s, u"목"_s, u"금"_s, u"토"_s};

void drawText(QPainter &painter, const QWidget &widget, const TextLook &look, const QRectF &box,
              Qt::Alignment alignment, const QString &text)
{
    const AppTheme &theme = *themeOf(&widget);
    paintLabel(painter, widget, box, static_cast<int>(alignment), text, theme.font(look.styleIn(theme)),
               look.color.resolve(theme));
}

// The day numbers, above the rings that stand behind them.
class DayNumbers final : public QWidget
{
public:
    // The month is kept by reference; it is also the parent, which owns this widget.
    explicit DayNumbers(const MiniMonth &month, QWidget *parent) : QWidget(parent), m_month(month)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        for (int day = 1; day <= kDays; ++day)
            drawText(painter, *this, kDayLook, m_month.dayBox(day), Qt::AlignCenter, QString::number(day));
    }

private:
    const MiniMonth &m_month;
};

} // namespace

MiniMonth::MiniMonth(QWidget *parent) : QWidget(parent)
{
    setObjectName(u"mini-month"_s);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    for (const auto &[day, progress] : kDone) {
        auto *ring = standingOnPhotoHalo(new ProgressRing(kRing, RingDoneMark::badge, progress, kRingStroke, 0, this));
        ring->setObjectName(u"mini-month-ring-"_s + QString::number(day));
        m_rings.push_back({day, ring});
    }
    // Made after the rings, because a later sibling is stacked above earlier ones and the numbers
    // must not be covered.
    m_numbers = new DayNumbers(*this, this);
}

QRectF MiniMonth::titleBox() const
{
    return {kPadding, kPadding, width() - 2 * kPadding, kTitleHeight};
}

QRectF MiniMonth::weekdayBox(int column) const
{
    const double columnWidth = (width() - 2 * kPadding) / 7;
    return {kPadding + column * columnWidth, kPadding + kTitleHeight, columnWidth, kHeaderHeight};
}

QRectF MiniMonth::dayBox(int day) const
{
    // The cells as dayAt reads them: the first row begins three days before the first.
    const int index = day + 3;
    const QRectF header = weekdayBox(index % 7);
    // The weeks share the height left under the weekday names. At 374 by 326 a column is 50 wide
    // and a row (326 - 64 - 12) / 5 = 50 high, so day 15, index 18, starts at 212, 164.
    const double rowHeight = (height() - header.bottom() - kPadding) / kWeeks;
    return {header.left(), header.bottom() + (index / 7) * rowHeight, header.width(), rowHeight};
}

void MiniMonth::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Covers the whole month, so that the boxes, given in the month's coordinates, hold unchanged
    // inside the child.
    m_numbers->setGeometry(rect());
    for (const Ring &ring : m_rings) {
        const QPointF centre = dayBox(ring.day).center();
        const QSize size = ring.ring->size();
        // The ring keeps its size and only its centre follows the cell.
        ring.ring->setGeometry(qRound(centre.x() - size.width() / 2.0), qRound(centre.y() - size.height() / 2.0),
                               size.width(), size.height());
    }
}

void MiniMonth::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    drawText(painter, *this, kTitleLook, titleBox(), Qt::AlignLeft | Qt::AlignVCenter, u"2026년 10월"_s);
    for (int column = 0; column < 7; ++column)
        drawText(painter, *this, kWeekdayLook, weekdayBox(column), Qt::AlignCenter,
                 kWeekdays.at(static_cast<std::size_t>(column)));
}

} // namespace velto
