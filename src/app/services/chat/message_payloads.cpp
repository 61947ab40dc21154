/*
 * Converts cards, plans and polls to the JSON that messages carry, and reads them back. The
 * readers check the JSON type of each field they depend on and give an empty optional when one
 * does not fit, while missing flags count as false. Cards and plans share one pair of helpers for
 * title, start and end. A poll has two forms: pollPayload writes options as plain texts, while
 * pollOf expects objects with an id, so it gives none for pollPayload's own output.
 */
#include "message_payloads.h"

#include "data/remote/wire_time.h"

#include <QJsonArray>

#include <cmath>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace velto::message_payloads {

namespace {

// The number 1 and the text "true" count as false.
bool exactlyTrue(const QJsonValue &value)
{
    return value.isBool() && value.toBool();
}

std::optional<QDateTime> wallClockAt(const QJsonValue &value)
{
    try {
        return parseWallClock(value.toString());
    } catch (const std::invalid_argument &) {
        return std::nullopt;
    }
}

// The title, start and end that cards and plans share.
struct Timed {
    QString title;
    QDateTime start;
    QDateTime end;
};

std::optional<Timed> timedOf(const QJsonObject &payload)
{
    const QJsonValue title = payload.value("title"_L1);
    const QJsonValue start = payload.value("start"_L1);
    const QJsonValue end = payload.value("end"_L1);
    // toString() gives an empty text for a value that is not a string, so without this check a
    // numeric title would pass as an empty one.
    if (!title.isString() || !start.isString() || !end.isString())
        return std::nullopt;
    const std::optional<QDateTime> startAt = wallClockAt(start);
    const std::optional<QDateTime> endAt = wallClockAt(end);
    if (!startAt || !endAt)
        return std::nullopt;
    return Timed{title.toString(), *startAt, *endAt};
}

QJsonObject timedPayload(const QString &title, const QDateTime &start, const QDateTime &end)
{
    return QJsonObject{{u"title"_s, title}, {u"start"_s, wallClock(start)}, {u"end"_s, wallClock(end)}};
}

} // namespace

std::optional<EventCard> cardOf(const QJsonValue &payload)
{
    const std::optional<Timed> timed = timedOf(payload.toObject());
    if (!timed)
        return std::nullopt;
    const QJsonObject object = payload.toObject();
    const QJsonValue color = object.value("color"_L1);
    // The fraction of a color is cut toward zero, 12.9 to 12, and anything but a number leaves it
    // unset.
    return EventCard{
        .title = timed->title,
        .start = timed->start,
        .end = timed->end,
        .allDay = exactlyTrue(object.value("allDay"_L1)),
        .color = color.isDouble() ? std::optional(static_cast<qint64>(std::trunc(color.toDouble()))) : std::nullopt,
    };
}

std::optional<PlanProposal> planOf(const QJsonValue &payload)
{
    // The list is what sets a plan apart from a card; an empty one still makes a plan.
    const QJsonValue accepted = payload.toObject().value("accepted"_L1);
    if (!accepted.isArray())
        return std::nullopt;
    const std::optional<Timed> timed = timedOf(payload.toObject());
    if (!timed)
        return std::nullopt;
    const QJsonArray acceptedIds = accepted.toArray();
    QStringList acceptedBy;
    for (const QJsonValue &id : acceptedIds) {
        if (id.isString())
            acceptedBy.append(id.toString());
    }
    return PlanProposal{.title = timed->title, .start = timed->start, .end = timed->end, .acceptedBy = acceptedBy};
}

std::optional<Poll> pollOf(const QJsonValue &payload)
{
    const QJsonObject object = payload.toObject();
    const QJsonValue question = object.value("question"_L1);
    const QJsonValue options = object.value("options"_L1);
    if (!question.isString() || !options.isArray())
        return std::nullopt;
    const QJsonArray optionList = options.toArray();
    QList<PollOption> read;
    // An option lacking a text id or text is skipped and the rest keep their order, so one bad
    // option does not lose the poll unless it leaves the list empty.
    for (const QJsonValue &option : optionList) {
        const QJsonValue id = option.toObject().value("id"_L1);
        const QJsonValue text = option.toObject().value("text"_L1);
        if (id.isString() && text.isString())
            read.append(PollOption{id.toString(), text.toString()});
    }
    if (read.isEmpty())
        return std::nullopt;
    const QJsonValue rev = object.value("rev"_L1);
    return Poll{
        .question = question.toString(),
        .options = read,
        .multi = exactlyTrue(object.value("multi"_L1)),
        .anonymous = exactlyTrue(object.value("anonymous"_L1)),
        .closed = exactlyTrue(object.value("closed"_L1)),
        .rev = rev.isDouble() ? static_cast<int>(std::trunc(rev.toDouble())) : 0,
    };
}

QJsonObject cardPayload(const EventCard &card)
{
    QJsonObject payload = timedPayload(card.title, card.start, card.end);
    payload.insert(u"allDay"_s, card.allDay);
    // Without a color the key is still written, as null, which cardOf reads back as unset.
    payload.insert(u"color"_s, card.color ? QJsonValue(*card.color) : QJsonValue(QJsonValue::Null));
    return payload;
}

QJsonObject planPayload(const PlanProposal &plan)
{
    // planOf needs an accepted list, so it cannot read this object until one is added.
    return timedPayload(plan.title, plan.start, plan.end);
}

QJsonObject pollPayload(const PollDraft &draft)
{
    return QJsonObject{{u"question"_s, draft.question},
                       {u"options"_s, QJsonArray::fromStringList(draft.options)},
                       {u"multi"_s, draft.multi},
                       {u"anonymous"_s, draft.anonymous}};
}

} // namespace velto::message_payloads
