/*
 * Turns each kind of record into a list of field names and texts, the one form that both
 * comparisons and failure messages work from. Comparisons pair the entries by position, so an
 * overload has to give the same fields in the same order for every record of its type. A field not
 * listed here is neither compared nor printed, so a new field of a record has to be added here
 * too.
 */
#include "record_fields.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

using namespace Qt::Literals::StringLiterals;

namespace velto::test {

namespace {

// The quotes keep an empty text, shown as "", apart from an absent one, shown as a bare none.
QString shown(const QString &text)
{
    return u'"' + text + u'"';
}

QString shown(const QDate &date)
{
    return date.isValid() ? date.toString(Qt::ISODate) : u"invalid"_s;
}

QString shown(const QDateTime &time)
{
    return time.isValid() ? time.toString(Qt::ISODateWithMs) : u"invalid"_s;
}

// The microseconds beyond the milliseconds follow them, when there are any.
QString shown(const MicroDateTime &time)
{
    QString text = shown(time.dateTime());
    if (time.extraMicroseconds() != 0) {
        // Padded to three digits and put right after the milliseconds: 12.345 seconds with 67
        // extra microseconds reads 12.345067, where an unpadded 67 would read as 12.34567.
        const QString micros = u"%1"_s.arg(time.extraMicroseconds(), 3, 10, QLatin1Char('0'));
        text.insert(text.indexOf(u'.') + 4, micros);
    }
    return text;
}

QString shown(bool value)
{
    return value ? u"true"_s : u"false"_s;
}

template <typename V>
QString shown(const std::optional<V> &value)
{
    return value ? shown(*value) : u"none"_s;
}

template <typename T>
void print(const T &record, std::ostream *out)
{
    *out << describe(record).toStdString();
}

} // namespace

// QJsonObject goes through its keys in sorted order, so two rows with the same columns line up
// however they were filled.
FieldTexts fieldTexts(const QJsonObject &row)
{
    FieldTexts texts;
    for (auto it = row.begin(); it != row.end(); ++it) {
        // Wrapped in an array: QJsonDocument writes only arrays and objects.
        const QByteArray json = QJsonDocument(QJsonArray{it.value()}).toJson(QJsonDocument::Compact);
        // Cuts off the array's brackets: ["a"] gives "a" with its quotes and [1] gives 1, so the
        // text "1" and the number 1 stay different.
        texts.append({it.key(), QString::fromUtf8(json.sliced(1, json.size() - 2))});
    }
    return texts;
}

FieldTexts fieldTexts(const Event &event)
{
    return {
        {u"id"_s, shown(event.id)},
        {u"title"_s, shown(event.title)},
        {u"startAt"_s, shown(event.startAt)},
        {u"endAt"_s, shown(event.endAt)},
        {u"allDay"_s, shown(event.allDay)},
        {u"memo"_s, shown(event.memo)},
        {u"visibility"_s, event.visibility.name()},
        {u"themeId"_s, shown(event.themeId)},
        {u"done"_s, shown(event.done)},
        {u"seriesId"_s, shown(event.seriesId)},
        {u"startedAt"_s, shown(event.startedAt)},
        {u"endedAt"_s, shown(event.endedAt)},
    };
}

// The colour is padded to eight hexadecimal digits, so 0x6fa8dc is shown as 0x006fa8dc and a zero
// alpha stays visible.
FieldTexts fieldTexts(const EventTheme &theme)
{
    return {
        {u"id"_s, shown(theme.id)},
        {u"name"_s, shown(theme.name)},
        {u"colorValue"_s, u"0x%1"_s.arg(theme.colorValue, 8, 16, QLatin1Char('0'))},
        {u"sortOrder"_s, QString::number(theme.sortOrder)},
    };
}

FieldTexts fieldTexts(const DayPhoto &photo)
{
    return {
        {u"id"_s, shown(photo.id)},
        {u"day"_s, shown(photo.day)},
        {u"fileName"_s, shown(photo.fileName)},
        {u"createdAt"_s, shown(photo.createdAt)},
        {u"takenAt"_s, shown(photo.takenAt)},
        {u"eventId"_s, shown(photo.eventId)},
        {u"visibility"_s, shown(photo.visibility)},
    };
}

FieldTexts fieldTexts(const DayNote &note)
{
    return {
        {u"day"_s, shown(note.day)},
        {u"text"_s, shown(note.text)},
        {u"updatedAt"_s, shown(note.updatedAt)},
        {u"visibility"_s, shown(note.visibility)},
    };
}

} // namespace velto::test

namespace velto {

// Prints through describe(), hence from the same field texts the comparisons use.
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
