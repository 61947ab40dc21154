/*
 * Builds the three wheels side by side and keeps them in step with one minute of the day. A value
 * from the owner is snapped, split into rows and rolled to; a row change travels the other way,
 * joined from all three wheels into a minute and emitted if it differs. A counter of running turns
 * separates the two directions: while it is above zero, row changes stay silent.
 */
#include "time_wheels.h"

#include "theme/theme_scope.h"
#include "time_wheel.h"
#include "wheel_logic.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
// 600 full turns of 12 rows, so that the looping wheels turn far either way.
constexpr int kLoopOrigin = 7200;
constexpr int kBandInset = 4;
constexpr double kBandRadius = 14;
constexpr int kColonWidth = 16;
constexpr TextLook kColonLook{&AppTextTheme::titleLarge, &VeltoColors::inkSoft, 22};
} // namespace

VeltoTimeWheels::VeltoTimeWheels(int value, QWidget *parent) : QWidget(parent), m_value(value)
{
    const WheelRows rows = wheelRowsOf(snapToWheelMinute(value));
    m_halfDay = new TimeWheel(u"오전 오후"_s, 2, halfDayRowText, rows.halfDay);
    // The origin is a multiple of 12, so adding it leaves the row's text alone: 7200 + 2 still
    // reads 3.
    m_hour = new TimeWheel(u"시"_s, std::nullopt, hourRowText, kLoopOrigin + rows.hour);
    m_minute = new TimeWheel(u"분"_s, std::nullopt, minuteRowText, kLoopOrigin + rows.minute);
    auto *colon = new TextView(u":"_s, kColonLook);
    colon->setAlignment(Qt::AlignCenter);
    colon->setFixedWidth(kColonWidth);
    colon->setAccessibleName({});

    setFixedHeight(TimeWheel::wheelHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_halfDay, 5);
    row->addWidget(m_hour, 4);
    row->addWidget(colon, 0, Qt::AlignVCenter);
    row->addWidget(m_minute, 4);
    row->addStretch(1);
    for (TimeWheel *wheel : {m_halfDay, m_hour, m_minute}) {
        connect(wheel, &TimeWheel::selectedRowChanged, this, &VeltoTimeWheels::report);
        connect(wheel, &TimeWheel::rollEnded, this, [this] { m_rolling = std::max(m_rolling - 1, 0); });
    }
}

void VeltoTimeWheels::setValue(int value)
{
    if (value == m_value)
        return;
    // Stored as given, not snapped, and before the wheels turn, so that report() compares against
    // the new value.
    m_value = value;
    const WheelRows target = wheelRowsOf(snapToWheelMinute(value));
    if (m_halfDay->selectedRow() != target.halfDay)
        roll(m_halfDay, target.halfDay);
    for (const auto &[wheel, row] : {std::pair{m_hour, target.hour}, std::pair{m_minute, target.minute}}) {
        const int current = wheel->selectedRow();
        const int next = shortestRoll(current, row);
        // A wheel already in place is not rolled, so it is not counted either.
        if (next != current)
            roll(wheel, next);
    }
}

void VeltoTimeWheels::roll(TimeWheel *wheel, int row)
{
    // Counted before the turn starts, so that a row change during rollTo() is already ignored.
    ++m_rolling;
    wheel->rollTo(row);
}

void VeltoTimeWheels::report()
{
    // Rows passed by a turn started here are not the user's.
    if (m_rolling > 0)
        return;
    const int shown = minuteOfWheels(m_halfDay->selectedRow(), m_hour->selectedRow(), m_minute->selectedRow());
    // With a value of 722 the wheels show 720, which is no change. The value itself stays as it is
    // until the owner calls setValue().
    if (shown != snapToWheelMinute(m_value))
        Q_EMIT changed(shown);
}

void VeltoTimeWheels::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(velto(this).accentSoft);
    painter.drawRoundedRect(
        QRectF(kBandInset, (height() - TimeWheel::rowHeight) / 2.0, width() - 2 * kBandInset, TimeWheel::rowHeight),
        kBandRadius, kBandRadius);
}

} // namespace velto
