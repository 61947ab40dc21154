/*
 * Reads one proposed event from the analysis reply and turns it into an event to save. Each field
 * goes through a small parser that answers none for a wrong type or form; a value that is no
 * object or lacks a title refuses the whole candidate, while any other unreadable field is just
 * left out. Saving then fills the gaps: a missing date falls back to another day, and a missing
 * start gives an all-day event.
 */
#include "capture_candidate.h"

#include "local_time.h"
#include "time_range.h"

#include <QJsonObject>
#include <QRegularExpression>

#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

const QString kNoDateReason = u"날짜를 찾지 못했어요"_s;

// The parts of `text` split at `separator`, each a whole decimal number; none unless there are
// exactly `count` of them and each fits an int.
[[nodiscard]] std::optional<QList<int>> decimalParts(const QJsonValue &value, QChar separator, qsizetype count)
{
    if (!value.isString())
        return std::nullopt;
    static const QRegularExpression decimal(u"^[+-]?[0-9]+$"_s);
    // The separator is also the minus sign in dates, so "-2024-1-1" splits into four parts and is
    // refused, while "-1:30" still passes as a time.
    const QStringList parts = value.toString().split(separator);
    if (parts.size() != count)
        return std::nullopt;
    QList<int> numbers;
    for (const QString &part : parts) {
        bool ok = false;
        // toInt adds the range check: 3000000000 matches the pattern but leaves ok false.
        const int number = part.toInt(&ok);
        if (!decimal.match(part).hasMatch() || !ok)
            return std::nullopt;
        numbers.append(number);
    }
    return numbers;
}

// "Y-M-D", with months and days past their range rolling over as calendar arithmetic does.
[[nodiscard]] std::optional<QDate> dateOf(const QJsonValue &value)
{
    const std::optional<QList<int>> parts = decimalParts(value, u'-', 3);
    if (!parts)
        return std::nullopt;
    // Starting from 1 January keeps month steps away from month ends, where addMonths would
    // shorten the day. "2024-13-1" gives 2025-01-01, and "2023-2-30" gives 1 February plus 29
    // days, 2 March. Year 0 does not exist in QDate, so it ends up invalid.
    const QDate date = QDate((*parts)[0], 1, 1).addMonths((*parts)[1] - 1).addDays(qint64((*parts)[2]) - 1);
    return date.isValid() ? std::optional(date) : std::nullopt;
}

// "H:M" as hours × 60 + minutes.
[[nodiscard]] std::optional<int> minutesOf(const QJsonValue &value)
{
    const std::optional<QList<int>> parts = decimalParts(value, u':', 2);
    if (!parts)
        return std::nullopt;
    // Worked out in 64 bits so that large hours cannot overflow before the range check. The sign
    // belongs to the hours alone: "-1:30" is -60 + 30 = -30.
    const qint64 minutes = qint64((*parts)[0]) * 60 + (*parts)[1];
    if (minutes < std::numeric_limits<int>::min() || minutes > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(minutes);
}

// Only a JSON true counts; the number 1 and the text "true" do not.
[[nodiscard]] bool isTrue(const QJsonValue &value)
{
    return value.isBool() && value.toBool();
}

[[nodiscard]] std::optional<QString> trimmedText(const QJsonValue &value)
{
    if (!value.isString())
        return std::nullopt;
    const QString text = value.toString().trimmed();
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

} // namespace

std::optional<CaptureCandidate> CaptureCandidate::fromJson(const QString &id, const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const std::optional<QString> title = trimmedText(object.value("title"_L1));
    if (!title)
        return std::nullopt;
    CaptureCandidate candidate{.id = id, .title = *title, .date = dateOf(object.value("date"_L1))};
    candidate.startMinutes = minutesOf(object.value("start_time"_L1));
    // Needs startMinutes read first: a missing or unreadable start makes the candidate all-day,
    // and an end time in the reply is then not read at all.
    candidate.allDay = isTrue(object.value("all_day"_L1)) || !candidate.startMinutes;
    if (candidate.allDay)
        candidate.startMinutes.reset();
    else
        candidate.endMinutes = minutesOf(object.value("end_time"_L1));
    candidate.place = trimmedText(object.value("place"_L1));
    const QJsonValue evidence = object.value("evidence"_L1);
    candidate.evidence = evidence.isString() ? evidence.toString() : QString();
    candidate.needsCheck = isTrue(object.value("needs_check"_L1)) || !candidate.date;
    // A reason in the reply wins, even an empty one; the built-in text only fills in for a missing
    // date.
    const QJsonValue reason = object.value("check_reason"_L1);
    if (reason.isString())
        candidate.checkReason = reason.toString();
    else if (!candidate.date)
        candidate.checkReason = kNoDateReason;
    candidate.box = CaptureBox::fromJson(object.value("box"_L1));
    return candidate;
}

CaptureCandidate CaptureCandidate::withImageIndex(int index) const
{
    CaptureCandidate copy = *this;
    copy.imageIndex = index;
    return copy;
}

Event CaptureCandidate::toEvent(const std::optional<QString> &themeId,
                                const std::optional<QDateTime> &fallbackDay) const
{
    const QDate day = date ? *date : fallbackDay ? fallbackDay->date() : veltoNow().date();
    // Testing startMinutes here as well as allDay is what allows it to be dereferenced below.
    Event event{.id = id,
                .title = title,
                .allDay = allDay || !startMinutes,
                .memo = place.value_or(QString()),
                .visibility = EventVisibility::everyone,
                .themeId = themeId};
    if (event.allDay) {
        event.startAt = dayStart(day);
        event.endAt = event.startAt;
        return event;
    }
    event.startAt = localDateTime(day, *startMinutes);
    event.endAt = endMinutes ? localDateTime(day, *endMinutes) : event.startAt.addSecs(3600);
    // Both times are put on the same day, so a start at 23:00 with an end at 01:00 lands here and
    // ends one hour after its start.
    if (event.endAt <= event.startAt)
        event.endAt = event.startAt.addSecs(3600);
    return event;
}

} // namespace velto
