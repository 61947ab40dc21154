/*
 * Builds the short Korean texts the chat shows: message summaries, room times, unread badges and
 * default group names. The summaries of cards and plans share one formatter, and anything without
 * a matching payload falls back to the message body.
 */
#include "chat_texts.h"

#include "korean_format.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

QString clockOf(const QDateTime &time)
{
    return clockHHMM(time.time().hour(), time.time().minute());
}

// "회의 · 3월 3일 09:05–10:30"
QString timedSummary(const QString &title, const QDateTime &start, const QDateTime &end)
{
    // One multi-argument call, so a "%2" typed in the title is not substituted again.
    return u"%1 · %2 %3\u2013%4"_s.arg(title, koreanMonthDay(start.date()), clockOf(start), clockOf(end));
}

} // namespace

QString unreadCountText(int count)
{
    constexpr int kMostWritten = 99;
    return count > kMostWritten ? u"99+"_s : QString::number(count);
}

QString messageCopyText(const ChatMessage &message)
{
    // Both the kind and the payload are checked, since the payload is dereferenced next.
    if (message.kind == MessageKind::eventCard && message.card) {
        const EventCard &card = *message.card;
        if (card.allDay)
            return u"%1 · %2 하루 종일"_s.arg(card.title, koreanMonthDay(card.start.date()));
        return timedSummary(card.title, card.start, card.end);
    }
    if (message.kind == MessageKind::plan && message.plan)
        return timedSummary(message.plan->title, message.plan->start, message.plan->end);
    if (message.kind == MessageKind::poll && message.poll)
        return u"투표 · "_s + message.poll->question;
    return message.body;
}

QString conversationTimeLabel(const QDateTime &time, const QDateTime &now)
{
    // Counts calendar dates, not elapsed hours: 23:59 seen at 00:01 is already one day. A time on
    // a later date gives a negative count and falls through to the clock.
    const qint64 days = time.date().daysTo(now.date());
    if (days == 1)
        return u"어제"_s;
    if (days > 1)
        return koreanMonthDay(time.date());
    return u"%1:%2"_s.arg(koreanTwelveHour(time.time().hour())).arg(time.time().minute(), 2, 10, QLatin1Char('0'));
}

QString autoGroupName(const QStringList &nicknames)
{
    QStringList named;
    for (const QString &nickname : nicknames) {
        if (!nickname.isEmpty())
            named.append(nickname);
    }
    if (named.isEmpty())
        return u"단체방"_s;
    // Five names give the first three joined, then " 외 2명".
    if (named.size() <= 3)
        return named.join(u'·');
    // Nicknames are joined outside arg() so that a "%1" in one stays as typed.
    return named.first(3).join(u'·') + u" 외 %1명"_s.arg(named.size() - 3);
}

} // namespace velto
