/*
 * Checks how events, themes, photos and memos are turned into JSON rows and read back. Fixed
 * records and their expected rows are compared in both directions, and small changes to those rows
 * cover defaults, odd values and refusals. Times follow different rules: event times and the time
 * a photo was taken are wall-clock times without a zone, while creation and update stamps are
 * written in UTC and read into local time. Optional keys may be missing or null, but a missing
 * required key, a wrong type or an impossible date makes the row unreadable, and one such row
 * fails its whole list.
 */
#include "data/remote/calendar_rows.h"
#include "data/remote/row_fields.h"
#include "support/record_fields.h"
#include "support/test_records.h"
#include "support/test_values.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using test::at;

// The 9 extra microseconds follow the 678 milliseconds, so the stamp must end in .678009. A writer
// that forgot to pad them to three digits would give .6789 instead.
const MicroDateTime kBuiltAt(QDateTime(QDate(2026, 5, 1), QTime(3, 4, 5, 678), Qt::UTC), 9);
const QString kBuiltStamp = u"2026-05-01T03:04:05.678009Z"_s;

// The value that a missing or null creation or update stamp reads as. It is in local time because
// the readers return their stamps that way.
MicroDateTime epoch()
{
    return MicroDateTime(QDateTime::fromMSecsSinceEpoch(0, Qt::UTC)).toLocalTime();
}

// The row with some keys replaced (a null value removes nothing: it is written as null).
QJsonObject with(QJsonObject row, const QJsonObject &changes)
{
    // The row came in by value, so the shared constant rows stay as they are. A key that already
    // exists is overwritten and a new one is added.
    for (auto it = changes.begin(); it != changes.end(); ++it)
        row.insert(it.key(), it.value());
    return row;
}

// Takes the key out altogether, which is a different case from the null that the helper above can
// write. The row is a copy here too.
QJsonObject without(QJsonObject row, const QString &key)
{
    row.remove(key);
    return row;
}

// ---- events

const Event kFullEvent{.id = u"e1"_s,
                       .title = u"치과 예약"_s,
                       .startAt = at(2026, 5, 12, 9, 30),
                       .endAt = at(2026, 5, 12, 10, 30, 15),
                       .allDay = false,
                       .memo = u"보험증"_s,
                       .visibility = EventVisibility::private_,
                       .themeId = u"theme-daily"_s,
                       .done = true,
                       .seriesId = u"s1"_s,
                       .startedAt = at(2026, 5, 12, 9, 31),
                       .endedAt = at(2026, 5, 12, 10, 2)};

// The event's own times carry no zone or offset; only updated_at is in UTC and ends in Z. The end
// time has 15 seconds so that a writer that cuts times to the minute is noticed.
const QJsonObject kFullEventRow{
    {u"id"_s, u"e1"_s},
    {u"title"_s, u"치과 예약"_s},
    {u"start_at"_s, u"2026-05-12T09:30:00"_s},
    {u"end_at"_s, u"2026-05-12T10:30:15"_s},
    {u"all_day"_s, false},
    {u"memo"_s, u"보험증"_s},
    {u"visibility"_s, u"private"_s},
    {u"theme_id"_s, u"theme-daily"_s},
    {u"done"_s, true},
    {u"series_id"_s, u"s1"_s},
    {u"started_at"_s, u"2026-05-12T09:31:00"_s},
    {u"ended_at"_s, u"2026-05-12T10:02:00"_s},
    {u"updated_at"_s, kBuiltStamp},
};

// Holds just the keys an event cannot do without. The tests below add one key at a time to it, or
// take one away, so that a result can be traced to that key.
const QJsonObject kMinimalEventRow{
    {u"id"_s, u"e2"_s},
    {u"title"_s, u"점심"_s},
    {u"start_at"_s, u"2026-05-12T12:00:00"_s},
    {u"end_at"_s, u"2026-05-12T13:00:00"_s},
};

TEST(EventRow, CarriesEveryFieldWithWallClockTimesAndTheBuildStamp)
{
    // Comparing whole objects also catches a key too many, not just a wrong or missing one.
    EXPECT_EQ(eventToRow(kFullEvent, kBuiltAt), kFullEventRow);
    // The row does not say whose it is; the table sets user_id itself when it upserts. This call
    // also covers writing without a given build stamp.
    EXPECT_FALSE(eventToRow(kFullEvent).contains(u"user_id"_s));

    const Event bare{.id = u"e2"_s, .title = u"점심"_s, .startAt = at(2026, 5, 12, 12), .endAt = at(2026, 5, 12, 13)};
    const QJsonObject row = eventToRow(bare, kBuiltAt);
    // A key that is absent would give an undefined value, for which isNull() is false. The check
    // therefore proves that the empty fields are written out as null and not left out.
    for (const char *key : {"theme_id", "series_id", "started_at", "ended_at"})
        EXPECT_TRUE(row.value(QLatin1StringView(key)).isNull()) << key;
    EXPECT_EQ(row.value(u"visibility"_s), u"everyone"_s);
}

TEST(EventRow, ReadsBackEveryField)
{
    // The row also holds updated_at, which the reader has to accept without complaint.
    EXPECT_TRUE(test::hasSameFields(kFullEvent, eventFromRow(kFullEventRow)));
}

TEST(EventRow, MissingOrNullKeysTakeTheirDefaults)
{
    // Visibility is the one default that differs between the two directions: an event built
    // without it is written as everyone, but a row without it is read as busyOnly, so that a gap
    // in the data does not show the details to everyone.
    const Event expected{.id = u"e2"_s,
                         .title = u"점심"_s,
                         .startAt = at(2026, 5, 12, 12),
                         .endAt = at(2026, 5, 12, 13),
                         .visibility = EventVisibility::busyOnly};
    // Each optional key is present but null here. The result has to equal that of the row in which
    // the same keys are missing.
    const QJsonObject nulls = with(kMinimalEventRow, {{u"all_day"_s, QJsonValue::Null},
                                                      {u"memo"_s, QJsonValue::Null},
                                                      {u"visibility"_s, QJsonValue::Null},
                                                      {u"theme_id"_s, QJsonValue::Null},
                                                      {u"done"_s, QJsonValue::Null},
                                                      {u"series_id"_s, QJsonValue::Null},
                                                      {u"started_at"_s, QJsonValue::Null},
                                                      {u"ended_at"_s, QJsonValue::Null}});
    EXPECT_TRUE(test::hasSameFields(expected, eventFromRow(kMinimalEventRow)));
    EXPECT_TRUE(test::hasSameFields(expected, eventFromRow(nulls)));
}

TEST(EventRow, ReadsVisibilityByNameAndTheUnknownAsBusyOnly)
{
    // Names are matched exactly, including case: "Private" is not taken for private and falls back
    // to busyOnly, just like "friends" and the empty text.
    const std::pair<const char *, EventVisibility> cases[] = {
        {"everyone", EventVisibility::everyone}, {"busyOnly", EventVisibility::busyOnly},
        {"private", EventVisibility::private_},  {"friends", EventVisibility::busyOnly},
        {"Private", EventVisibility::busyOnly},  {"", EventVisibility::busyOnly},
    };
    for (const auto &[name, expected] : cases) {
        const QJsonObject row = with(kMinimalEventRow, {{u"visibility"_s, QString::fromLatin1(name)}});
        EXPECT_EQ(eventFromRow(row).visibility, expected) << name;
    }
}

TEST(EventRow, TimesWithAZoneKeepTheirWallClock)
{
    // The offset is dropped, not applied. On a machine nine hours ahead of UTC, converting
    // 12:00+00:00 would move the event to 21:00, while it has to stay at 12:00.
    const QJsonObject row = with(kMinimalEventRow, {{u"start_at"_s, u"2026-05-12T12:00:00+00:00"_s},
                                                    {u"started_at"_s, u"2026-05-12T12:05:00Z"_s}});
    const Event event = eventFromRow(row);
    EXPECT_EQ(event.startAt, at(2026, 5, 12, 12));
    EXPECT_EQ(event.startedAt, at(2026, 5, 12, 12, 5));
}

// ---- themes

TEST(ThemeRow, WritesTheColourAsAnUnsignedNumber)
{
    // With its top bit set, this colour does not fit a signed 32-bit number. 0xFFC8623A must be
    // written as 4291322426; going through an int would give -3644870.
    const EventTheme theme{.id = u"t1"_s, .name = u"일"_s, .colorValue = 0xFFC8623A, .sortOrder = 3};
    EXPECT_EQ(themeToRow(theme, kBuiltAt), (QJsonObject{{u"id"_s, u"t1"_s},
                                                        {u"name"_s, u"일"_s},
                                                        {u"color_value"_s, 4291322426.0},
                                                        {u"sort_order"_s, 3},
                                                        {u"updated_at"_s, kBuiltStamp}}));
}

TEST(ThemeRow, ReadsColoursAboveTwoToTheThirtyFirstAndTruncatesNumbers)
{
    // Fractions are cut towards zero: 2.9 becomes 2, and -1.5 becomes -1 rather than -2. The
    // colour 2147483648 is the first one beyond the range of int and must still come out as
    // 0x80000000. A sort order that is null or missing reads as 0.
    const struct {
        QJsonValue color;
        QJsonValue sortOrder;
        quint32 expectedColor;
        int expectedSort;
    } cases[] = {
        {4294967295.0, 1, 0xFFFFFFFF, 1},
        {4291322426.0, 2.9, 0xFFC8623A, 2},
        {2147483648.0, -1.5, 0x80000000, -1},
        {0x7F3F7680, QJsonValue::Null, 0x7F3F7680, 0},
        {4291322426.75, QJsonValue::Undefined, 0xFFC8623A, 0},
    };
    for (const auto &c : cases) {
        QJsonObject row{{u"id"_s, u"t1"_s}, {u"name"_s, u"일"_s}, {u"color_value"_s, c.color}};
        // Undefined stands for a missing key in the table above, so the key is left out. A null is
        // inserted and tests the other case.
        if (!c.sortOrder.isUndefined())
            row.insert(u"sort_order"_s, c.sortOrder);
        const EventTheme theme = themeFromRow(row);
        EXPECT_EQ(theme.colorValue, c.expectedColor) << c.color.toDouble();
        EXPECT_EQ(theme.sortOrder, c.expectedSort) << c.color.toDouble();
    }
    // The largest colour together with a negative sort order, taken through both directions.
    const EventTheme theme{.id = u"t2"_s, .name = u"쉼"_s, .colorValue = 0xFFFFFFFF, .sortOrder = -4};
    EXPECT_TRUE(test::hasSameFields(theme, themeFromRow(themeToRow(theme))));
}

// ---- photos

const DayPhoto kFullPhoto{
    .id = u"p1"_s,
    .day = QDate(2026, 4, 9),
    .fileName = u"p1.jpg"_s,
    .createdAt = MicroDateTime(QDateTime(QDate(2026, 4, 9), QTime(6, 20, 0, 123), Qt::UTC), 456).toLocalTime(),
    .takenAt = at(2026, 4, 9, 15, 2),
    .eventId = u"e1"_s,
    .visibility = ContentVisibility::everyone};

// The two times follow different rules: taken_at is the wall clock without a zone, created_at is
// UTC. Its fraction joins 123 milliseconds and 456 extra microseconds into .123456.
const QJsonObject kFullPhotoRow{
    {u"id"_s, u"p1"_s},
    {u"day"_s, u"2026-04-09"_s},
    {u"file_name"_s, u"p1.jpg"_s},
    {u"taken_at"_s, u"2026-04-09T15:02:00"_s},
    {u"event_id"_s, u"e1"_s},
    {u"visibility"_s, u"everyone"_s},
    {u"created_at"_s, u"2026-04-09T06:20:00.123456Z"_s},
};

TEST(PhotoRow, CarriesEveryFieldAndNoUpdateStamp)
{
    // The comparison covers the whole object, so an updated_at key in a photo's row would fail it.
    EXPECT_EQ(photoToRow(kFullPhoto), kFullPhotoRow);
    const DayPhoto bare{.id = u"p2"_s,
                        .day = QDate(2026, 4, 9),
                        .fileName = u"p2.jpg"_s,
                        .createdAt = QDateTime(QDate(2026, 4, 9), QTime(6, 20), Qt::UTC)};
    const QJsonObject row = photoToRow(bare);
    EXPECT_EQ(row.value(u"day"_s), u"2026-04-09"_s);
    // Without extra microseconds the fraction has three digits, not six.
    EXPECT_EQ(row.value(u"created_at"_s), u"2026-04-09T06:20:00.000Z"_s);
    EXPECT_TRUE(row.value(u"taken_at"_s).isNull());
    EXPECT_TRUE(row.value(u"event_id"_s).isNull());
    // A photo for which nothing was chosen is written as private, unlike an event, which starts
    // out visible to everyone.
    EXPECT_EQ(row.value(u"visibility"_s), u"private"_s);
}

TEST(PhotoRow, ReadsBackEveryFieldToTheMicrosecond)
{
    const DayPhoto read = photoFromRow(kFullPhotoRow);
    EXPECT_TRUE(test::hasSameFields(kFullPhoto, read));
    // QDateTime stops at milliseconds, so the last three digits are kept beside it and are checked
    // on their own here.
    EXPECT_EQ(read.createdAt.extraMicroseconds(), 456);
}

TEST(PhotoRow, ReadsTheCreationStampAsUtcWhateverItsOffsetSays)
{
    // The clock reading is taken as UTC and the offset is ignored. Honouring +09:00 would put the
    // second stamp at 15:00 UTC on the day before; both must give midnight. The stamp of a memo is
    // read differently, see the NoteRow test below.
    const MicroDateTime midnightUtc = MicroDateTime(QDateTime(QDate(2025, 3, 5), QTime(0, 0), Qt::UTC)).toLocalTime();
    for (const char *stamp : {"2025-03-05T00:00:00+00:00", "2025-03-05T00:00:00+09:00"}) {
        const DayPhoto photo = photoFromRow(with(kFullPhotoRow, {{u"created_at"_s, QString::fromLatin1(stamp)}}));
        EXPECT_EQ(photo.createdAt, midnightUtc) << stamp;
        EXPECT_EQ(photo.createdAt.dateTime().timeSpec(), Qt::LocalTime) << stamp;
    }
}

TEST(PhotoRow, MissingOrNullKeysTakeTheirDefaults)
{
    // The day is written without leading zeros on purpose: 2026-1-5 must be read as 5 January.
    const QJsonObject minimal{{u"id"_s, u"p3"_s}, {u"day"_s, u"2026-1-5"_s}, {u"file_name"_s, u"p3.jpg"_s}};
    // A photo without a creation stamp gets the epoch, not the current time, so reading the same
    // row twice gives the same record.
    const DayPhoto expected{.id = u"p3"_s, .day = QDate(2026, 1, 5), .fileName = u"p3.jpg"_s, .createdAt = epoch()};
    EXPECT_TRUE(test::hasSameFields(expected, photoFromRow(minimal)));
    const QJsonObject nulls = with(minimal, {{u"taken_at"_s, QJsonValue::Null},
                                             {u"event_id"_s, QJsonValue::Null},
                                             {u"visibility"_s, QJsonValue::Null},
                                             {u"created_at"_s, QJsonValue::Null}});
    EXPECT_TRUE(test::hasSameFields(expected, photoFromRow(nulls)));
}

// ---- memos

const DayNote kNote{.day = QDate(2026, 7, 1),
                    .text = u"산책"_s,
                    .updatedAt = QDateTime(QDate(2026, 7, 1), QTime(13, 10, 0, 5), Qt::UTC).toLocalTime(),
                    .visibility = ContentVisibility::everyone};

const QJsonObject kNoteRow{
    {u"day"_s, u"2026-07-01"_s},
    {u"text"_s, u"산책"_s},
    {u"visibility"_s, u"everyone"_s},
    {u"updated_at"_s, u"2026-07-01T13:10:00.005Z"_s},
};

TEST(NoteRow, CarriesDayTextVisibilityAndStamp)
{
    EXPECT_EQ(noteToRow(kNote), kNoteRow);
    // Where the clock changes at midnight, the first has no 00:00 and the second two.
    for (const QDate &day : {QDate(2025, 3, 9), QDate(2025, 11, 2)}) {
        // The day must travel as a plain date. Taking it through local midnight could move it to a
        // neighbouring day on these dates, which shows only when the tests run in a time zone that
        // changes its clock at midnight.
        DayNote note = kNote;
        note.day = day;
        EXPECT_EQ(noteToRow(note).value(u"day"_s), day.toString(Qt::ISODate));
        EXPECT_EQ(noteFromRow(noteToRow(note)).day, day);
    }
}

TEST(NoteRow, ReadsTheStampHonouringItsZone)
{
    EXPECT_TRUE(test::hasSameFields(kNote, noteFromRow(kNoteRow)));
    const QDateTime midnightUtc = QDateTime(QDate(2026, 7, 1), QTime(0, 0), Qt::UTC).toLocalTime();
    // The offset counts here: 09:00+09:00 is midnight UTC, the same moment as 00:00+00:00. A stamp
    // without a zone is taken as local time, so the last case stays at 09:00.
    const std::pair<const char *, QDateTime> cases[] = {
        {"2026-07-01T09:00:00+09:00", midnightUtc},
        {"2026-07-01T00:00:00.000000+00:00", midnightUtc},
        {"2026-07-01T09:00:00", at(2026, 7, 1, 9)},
    };
    for (const auto &[stamp, expected] : cases) {
        const DayNote note = noteFromRow(with(kNoteRow, {{u"updated_at"_s, QString::fromLatin1(stamp)}}));
        EXPECT_EQ(note.updatedAt, expected) << stamp;
        // Equal QDateTime values may still differ in their time spec, so the conversion to local
        // time needs a check of its own.
        EXPECT_EQ(note.updatedAt.timeSpec(), Qt::LocalTime) << stamp;
    }
}

TEST(NoteRow, MissingOrNullKeysTakeTheirDefaults)
{
    // The day is the only key a memo row needs. Text becomes empty, the stamp becomes the epoch,
    // and visibility takes the value a new memo has.
    const DayNote expected{.day = QDate(2026, 7, 1), .text = QString(), .updatedAt = epoch().dateTime()};
    EXPECT_TRUE(test::hasSameFields(expected, noteFromRow({{u"day"_s, u"2026-07-01"_s}})));
    EXPECT_TRUE(test::hasSameFields(expected, noteFromRow({{u"day"_s, u"2026-07-01"_s},
                                                           {u"text"_s, QJsonValue::Null},
                                                           {u"visibility"_s, QJsonValue::Null},
                                                           {u"updated_at"_s, QJsonValue::Null}})));
}

// ---- rows that cannot be read

TEST(CalendarRows, ARowMissingARequiredKeyOrHoldingAWrongTypeCannotBeRead)
{
    // Each read is wrapped in a function so that it runs inside the check below and not while the
    // table is being built. Null is fine for an optional key, but a wrong type is not: theme_id 3
    // and all_day "yes" are refused instead of being converted or replaced by a default.
    const struct {
        const char *name;
        std::function<void()> read;
    } cases[] = {
        {"event without id", [] { (void)eventFromRow(without(kMinimalEventRow, u"id"_s)); }},
        {"event with a null title",
         [] {
             (void)eventFromRow(with(kMinimalEventRow, {{u"title"_s, QJsonValue::Null}}));
         }},
        {"event without start", [] { (void)eventFromRow(without(kMinimalEventRow, u"start_at"_s)); }},
        {"event with a numeric end",
         [] {
             (void)eventFromRow(with(kMinimalEventRow, {{u"end_at"_s, 5}}));
         }},
        {"event with a text for all_day",
         [] {
             (void)eventFromRow(with(kMinimalEventRow, {{u"all_day"_s, u"yes"_s}}));
         }},
        {"event with a numeric theme",
         [] {
             (void)eventFromRow(with(kMinimalEventRow, {{u"theme_id"_s, 3}}));
         }},
        {"theme without colour",
         [] {
             (void)themeFromRow({{u"id"_s, u"t"_s}, {u"name"_s, u"n"_s}});
         }},
        {"theme with a text colour",
         [] {
             (void)themeFromRow({{u"id"_s, u"t"_s}, {u"name"_s, u"n"_s}, {u"color_value"_s, u"red"_s}});
         }},
        {"photo without file name", [] { (void)photoFromRow(without(kFullPhotoRow, u"file_name"_s)); }},
        {"note without day", [] { (void)noteFromRow(without(kNoteRow, u"day"_s)); }},
        {"note with a numeric text",
         [] {
             (void)noteFromRow(with(kNoteRow, {{u"text"_s, 1}}));
         }},
    };
    for (const auto &c : cases)
        EXPECT_THROW(c.read(), RowFormatError) << c.name;
}

TEST(CalendarRows, ARowWithABadDayOrTimeCannotBeRead)
{
    // These values have the right type, a string, but name no real day or time. 30 February has
    // the right form and still must fail, and "2026-04" lacks its last part. An optional time is
    // no exception: null is accepted for ended_at, an unreadable text is not.
    const struct {
        const char *name;
        std::function<void()> read;
    } cases[] = {
        {"event starting at infinity",
         [] {
             (void)eventFromRow(with(kMinimalEventRow, {{u"start_at"_s, u"infinity"_s}}));
         }},
        {"event ended on no day",
         [] {
             (void)eventFromRow(with(kMinimalEventRow, {{u"ended_at"_s, u"2026-02-30T10:00:00"_s}}));
         }},
        {"photo taken at no time",
         [] {
             (void)photoFromRow(with(kFullPhotoRow, {{u"taken_at"_s, u"soon"_s}}));
         }},
        {"photo on a day of words",
         [] {
             (void)photoFromRow(with(kFullPhotoRow, {{u"day"_s, u"2026-April-09"_s}}));
         }},
        {"photo on a day without month",
         [] {
             (void)photoFromRow(with(kFullPhotoRow, {{u"day"_s, u"2026-04"_s}}));
         }},
        {"photo created at no time",
         [] {
             (void)photoFromRow(with(kFullPhotoRow, {{u"created_at"_s, u"yesterday"_s}}));
         }},
        {"note on no day",
         [] {
             (void)noteFromRow(with(kNoteRow, {{u"day"_s, u"today"_s}}));
         }},
        {"note updated at no time",
         [] {
             (void)noteFromRow(with(kNoteRow, {{u"updated_at"_s, u"now"_s}}));
         }},
    };
    // Unlike the test above, this one leaves open which type of exception is thrown.
    for (const auto &c : cases)
        EXPECT_ANY_THROW(c.read()) << c.name;
}

TEST(CalendarRows, OneUnreadableRowFailsTheWholeList)
{
    // The good rows are read on their own first, so the failure below can only come from the row
    // added to them.
    const QList<QJsonObject> good{kNoteRow, with(kNoteRow, {{u"day"_s, u"2026-07-02"_s}})};
    EXPECT_EQ(recordsFromRows(good, noteFromRow).size(), 2);
    // The bad row comes last, after two that can be read, and these must not be returned as a
    // partial result.
    EXPECT_ANY_THROW((void)recordsFromRows(good + QList<QJsonObject>{without(kNoteRow, u"day"_s)}, noteFromRow));
}

} // namespace
} // namespace velto
