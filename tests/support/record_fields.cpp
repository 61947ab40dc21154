#include "record_fields.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

namespace velto::test {

namespace {

QString shown(const QString &text)
{
    return u'"' + text + u'"';
}

QString shown(const QDate &date)
{
    return date.isValid() ? date.toString(Qt::ISODate) : QStringLiteral("invalid");
}

QString shown(const QDateTime &time)
{
    return time.isValid() ? time.toString(Qt::ISODateWithMs) : QStringLiteral("invalid");
}

// The microseconds beyond the milliseconds follow them, when there are any.
QString shown(const MicroDateTime &time)
{
    QString text = shown(time.dateTime());
    if (time.extraMicroseconds() != 0) {
        const QString micros = QStringLiteral("%1").arg(time.extraMicroseconds(), 3, 10, QLatin1Char('0'));
        text.insert(text.indexOf(u'.') + 4, micros);
    }
    return text;
}

QString shown(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

template <typename V>
QString shown(const std::optional<V> &value)
{
    return value ? shown(*value) : QStringLiteral("none");
}

template <typename T>
void print(const T &record, std::ostream *out)
{
    *out << describe(record).toStdString();
}

} // namespace

FieldTexts fieldTexts(const QJsonObject &row)
{
    FieldTexts texts;
    for (auto it = row.begin(); it != row.end(); ++it) {
        // Wrapped in an array: QJsonDocument writes only arrays and objects.
        const QByteArray json = QJsonDocument(QJsonArray{it.value()}).toJson(QJsonDocument::Compact);
        texts.append({it.key(), QString::fromUtf8(json.sliced(1, json.size() - 2))});
    }
    return texts;
}

FieldTexts fieldTexts(const Event &event)
{
    return {
        {QStringLiteral("id"), shown(event.id)},
        {QStringLiteral("title"), shown(event.title)},
        {QStringLiteral("startAt"), shown(event.startAt)},
        {QStringLiteral("endAt"), shown(event.endAt)},
        {QStringLiteral("allDay"), shown(event.allDay)},
        {QStringLiteral("memo"), shown(event.memo)},
        {QStringLiteral("visibility"), event.visibility.name()},
        {QStringLiteral("themeId"), shown(event.themeId)},
        {QStringLiteral("done"), shown(event.done)},
        {QStringLiteral("seriesId"), shown(event.seriesId)},
        {QStringLiteral("startedAt"), shown(event.startedAt)},
        {QStringLiteral("endedAt"), shown(event.endedAt)},
    };
}

FieldTexts fieldTexts(const EventTheme &theme)
{
    return {
        {QStringLiteral("id"), shown(theme.id)},
        {QStringLiteral("name"), shown(theme.name)},
        {QStringLiteral("colorValue"), QStringLiteral("0x%1").arg(theme.colorValue, 8, 16, QLatin1Char('0'))},
        {QStringLiteral("sortOrder"), QString::number(theme.sortOrder)},
    };
}

FieldTexts fieldTexts(const DayPhoto &photo)
{
    return {
        {QStringLiteral("id"), shown(photo.id)},
        {QStringLiteral("day"), shown(photo.day)},
        {QStringLiteral("fileName"), shown(photo.fileName)},
        {QStringLiteral("createdAt"), shown(photo.createdAt)},
        {QStringLiteral("takenAt"), shown(photo.takenAt)},
        {QStringLiteral("eventId"), shown(photo.eventId)},
        {QStringLiteral("visibility"), shown(photo.visibility)},
    };
}

FieldTexts fieldTexts(const DayNote &note)
{
    return {
        {QStringLiteral("day"), shown(note.day)},
        {QStringLiteral("text"), shown(note.text)},
        {QStringLiteral("updatedAt"), shown(note.updatedAt)},
        {QStringLiteral("visibility"), shown(note.visibility)},
    };
}

} // namespace velto::test

namespace velto {

void PrintTo(const Event &event, std::ostream *out)
{
    test::print(event, out);
}

void PrintTo(const EventTheme &theme, std::ostream *out)
{
    test::print(theme, out);
}

void PrintTo(const DayPhoto &photo, std::ostream *out)
{
    test::print(photo, out);
}

void PrintTo(const DayNote &note, std::ostream *out)
{
    test::print(note, out);
}

} // namespace velto
