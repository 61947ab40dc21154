/*
 * Wraps a TimeCardBox in a plain widget, passing changes down to it and its clicks up as tapped().
 * The box has its own object name, so the card's stays free for the owner.
 */
#include "time_card.h"

#include "time_card_box.h"

#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

QString timeCardAnnouncement(const QString &label, int minuteOfDay)
{
    // Minute 0 reads as 오전 12시 0분 and minute 725, hour 12, as 오후 12시 5분: a remainder of 0 is
    // spoken as 12.
    const int hour = minuteOfDay / 60;
    return u"%1 시간 %2 %3시 %4분"_s.arg(label, hour < 12 ? u"오전"_s : u"오후"_s)
        .arg(hour % 12 == 0 ? 12 : hour % 12)
        .arg(minuteOfDay % 60);
}

TimeCard::TimeCard(const QString &label, int minuteOfDay, bool selected, std::optional<QString> note, QWidget *parent)
    : QWidget(parent), m_box(new TimeCardBox(label, minuteOfDay, selected, std::move(note)))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_box);
    connect(m_box, &QAbstractButton::clicked, this, &TimeCard::tapped);
}

void TimeCard::setMinute(int minuteOfDay)
{
    m_box->setMinute(minuteOfDay);
}

void TimeCard::setSelected(bool selected)
{
    m_box->setSelected(selected);
}

void TimeCard::setNote(const std::optional<QString> &note)
{
    m_box->setNote(note);
}

} // namespace velto
