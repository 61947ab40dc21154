#include "chat_texts.h"

#include "korean_format.h"

namespace velto {

namespace {

QString clockOf(const QDateTime &time)
{
    return clockHHMM(time.time().hour(), time.time().minute());
}

// "회의 · 3월 3일 09:05–10:30"
QString timedSummary(const QString &title, const QDateTime &start, const QDateTime &end)
{
    return QStringLiteral("%1 · %2 %3\u2013%4").arg(title, koreanMonthDay(start.date()), clockOf(start), clockOf(end));
}

} // namespace

QString messageCopyText(const ChatMessage &message)
{
    if (message.kind == MessageKind::eventCard && message.card) {
        const EventCard &card = *message.card;
        if (card.allDay)
            return QStringLiteral("%1 · %2 하루 종일").arg(card.title, koreanMonthDay(card.start.date()));
        return timedSummary(card.title, card.start, card.end);
    }
    if (message.kind == MessageKind::plan && message.plan)
        return timedSummary(message.plan->title, message.plan->start, message.plan->end);
    if (message.kind == MessageKind::poll && message.poll)
        return QStringLiteral("투표 · ") + message.poll->question;
    return message.body;
}

QString conversationTimeLabel(const QDateTime &time, const QDateTime &now)
{
    const qint64 days = time.date().daysTo(now.date());
    if (days == 1)
        return QStringLiteral("어제");
    if (days > 1)
        return koreanMonthDay(time.date());
    return QStringLiteral("%1:%2")
        .arg(koreanTwelveHour(time.time().hour()))
        .arg(time.time().minute(), 2, 10, QLatin1Char('0'));
}

QString autoGroupName(const QStringList &nicknames)
{
    QStringList named;
    for (const QString &nickname : nicknames) {
        if (!nickname.isEmpty())
            named.append(nickname);
    }
    if (named.isEmpty())
        return QStringLiteral("단체방");
    if (named.size() <= 3)
        return named.join(u'·');
    // Nicknames are joined outside arg() so that a "%1" in one stays as typed.
    return named.first(3).join(u'·') + QStringLiteral(" 외 %1명").arg(named.size() - 3);
}

} // namespace velto
