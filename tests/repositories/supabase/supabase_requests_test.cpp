/*
 * Runs the event, theme, photo and note repositories against a fake server and compares what they
 * send with expected requests. A test builds a fresh Repositories, starts one operation, lets
 * waitForTask run it to its end, and then reads server.requests(). The first test walks a table of
 * operations, the second has the server refuse one request of an operation that needs two, and the
 * third goes the other way: the server supplies rows and the test reads the list that watchAll
 * delivers.
 */
#include "data/backend/supabase_client.h"
#include "data/remote/supabase_table.h"
#include "data/remote/wire_time.h"
#include "data/sync_exception.h"
#include "repositories/supabase_event_repository.h"
#include "repositories/supabase_photo_repository.h"
#include "repositories/supabase_theme_repository.h"
#include "support/fake_backend_server.h"
#include "support/record_lists.h"
#include "support/test_records.h"
#include "support/wait_for_task.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

// What the four backend repositories send, request by request, seen by a fake server.
namespace velto {
namespace {

// The tables are built for this user. The id comes back in two places: as user_id in the rows
// sent, and in the filter below.
const QString kUser = u"0b5e2f6a-0000-4000-8000-00000000000a"_s;
// Opens the query of every PATCH and DELETE expected here. It spells out the id of kUser by hand,
// so the two must be changed together.
const QByteArray kMine = "user_id=eq.0b5e2f6a-0000-4000-8000-00000000000a";

// The order of the members matters. The client needs the server's address and the folder's path,
// and the repositories need the client, so each is declared after what it uses. Destruction runs
// the other way round, which keeps the client alive until the repositories are gone.
struct Repositories {
    test::FakeBackendServer server;
    QTemporaryDir folder;
    // The session is kept in files in the temporary folder, which is removed along with this
    // object, so no session carries over from one case to the next.
    backend::SupabaseClient client{
        server.url(), u"key"_s,
        backend::SupabaseOptions{.sessionFolder = folder.path(),
                                 .sessionBacking = backend::SessionStore::Backing::fileOnly}};
    SupabaseEventRepository events{std::make_unique<SupabaseTable>(client, CalendarTables::events, kUser)};
    // Takes two tables because deleting a theme also changes the events that refer to it.
    SupabaseThemeRepository themes{std::make_unique<SupabaseTable>(client, CalendarTables::eventThemes, kUser),
                                   std::make_unique<SupabaseTable>(client, CalendarTables::events, kUser)};
    SupabasePhotoRepository photos{std::make_unique<SupabaseTable>(client, CalendarTables::dayPhotos, kUser)};
    SupabaseNoteRepository notes{std::make_unique<SupabaseTable>(client, CalendarTables::dayNotes, kUser)};
};

// One request as the test expects it. No body: none is looked at.
struct Sent {
    QByteArray method;
    QByteArray target;
    // Undefined rather than Null, so that a missing expectation can be told from a JSON value. The
    // test checks isUndefined() before it compares.
    QJsonValue body = QJsonValue::Undefined;
};

// The body without the updated_at of its rows; each removed stamp is added to `stamps`.
QJsonValue withoutStamps(const QJsonValue &body, QStringList &stamps)
{
    // A POST body is an array of rows and goes through here row by row; a PATCH body is a single
    // object and goes straight to the part below.
    if (body.isArray()) {
        QJsonArray rows;
        for (const QJsonValue &row : body.toArray())
            rows.append(withoutStamps(row, stamps));
        return rows;
    }
    // take() removes the key and returns its value. A stamp that is not a string becomes an empty
    // text, which later fails the check for the final Z. A row without the key adds nothing to the
    // list.
    QJsonObject row = body.toObject();
    if (row.contains(u"updated_at"_s))
        stamps.append(row.take(u"updated_at"_s).toString());
    return row;
}

// An empty body parses to a null document and so gives an empty object. This does not disturb the
// DELETE cases, since they expect no body and none is compared.
QJsonValue bodyOf(const test::RecordedRequest &request)
{
    const QJsonDocument document = QJsonDocument::fromJson(request.body);
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

// Sets just some of the fields. The row below therefore also fixes what the defaults turn into:
// not all day, an empty memo, visible to everyone, and null for the series and for both running
// times.
const Event kEvent{.id = u"e1"_s,
                   .title = u"회의"_s,
                   .startAt = test::at(2026, 6, 1, 9),
                   .endAt = test::at(2026, 6, 1, 10),
                   .themeId = u"t1"_s};
// Start and end are written as wall-clock times, without a zone or fraction, unlike the created_at
// of a photo, which ends in Z. The order of the keys has no effect on the comparison.
const QJsonObject kEventRow{
    {u"id"_s, u"e1"_s},
    {u"title"_s, u"회의"_s},
    {u"start_at"_s, u"2026-06-01T09:00:00"_s},
    {u"end_at"_s, u"2026-06-01T10:00:00"_s},
    {u"all_day"_s, false},
    {u"memo"_s, u""_s},
    {u"visibility"_s, u"everyone"_s},
    {u"theme_id"_s, u"t1"_s},
    {u"done"_s, false},
    {u"series_id"_s, QJsonValue::Null},
    {u"started_at"_s, QJsonValue::Null},
    {u"ended_at"_s, QJsonValue::Null},
    {u"user_id"_s, kUser},
};
// Leaves visibility unset, and the row below expects "private" for it, where an event's default is
// "everyone".
const DayPhoto kPhoto{.id = u"p1"_s,
                      .day = QDate(2026, 4, 9),
                      .fileName = u"p1.jpg"_s,
                      .createdAt = QDateTime(QDate(2026, 4, 9), QTime(6, 0), Qt::UTC)};
const QJsonObject kPhotoRow{
    {u"id"_s, u"p1"_s},
    {u"day"_s, u"2026-04-09"_s},
    {u"file_name"_s, u"p1.jpg"_s},
    {u"taken_at"_s, QJsonValue::Null},
    {u"event_id"_s, QJsonValue::Null},
    {u"visibility"_s, u"private"_s},
    {u"created_at"_s, u"2026-04-09T06:00:00.000Z"_s},
    {u"user_id"_s, kUser},
};

// Carries a fixed updatedAt, which must reach the server as it stands. That is why the memo cases
// are not marked as stamped when sent and why noteRows contains the stamp.
DayNote note(const QString &text)
{
    return DayNote{.day = QDate(2026, 7, 1),
                   .text = text,
                   .updatedAt = QDateTime(QDate(2026, 7, 1), QTime(12, 31), Qt::UTC),
                   .visibility = ContentVisibility::everyone};
}

QJsonArray noteRows(const QString &text)
{
    return {QJsonObject{{u"day"_s, u"2026-07-01"_s},
                        {u"text"_s, text},
                        {u"visibility"_s, u"everyone"_s},
                        {u"updated_at"_s, u"2026-07-01T12:31:00.000Z"_s},
                        {u"user_id"_s, kUser}}};
}

// Order is part of what is checked. startNow first ends whatever has a start but no end, then
// starts its own event; the other way round, the first filter would match the event just started
// and end it at once. Saving an empty list must send nothing, and a memo of white space must turn
// into a DELETE instead of an empty row.
TEST(SupabaseRepositoryRequests, EachOperationSendsItsRequestsInOrder)
{
    // After 499 letters its two units would be numbers 500 and 501, so a cut at 500 would leave
    // half a character. The expected memo stops at 499 letters, and the text after the character
    // is lost as well.
    const QString face = u"😀"_s; // two UTF-16 units
    const struct {
        const char *name;
        // The lambdas are plain functions that return the repository's task, not coroutines. Their
        // own locals and temporaries are gone before waitForTask begins to wait.
        std::function<QCoro::Task<>(Repositories &)> act;
        QList<Sent> sent;
        // Event and theme writes stamp updated_at when they are sent; bodies are compared without it.
        bool stampedWhenSent;
    } cases[] = {
        {"event save",
         [](Repositories &r) { return r.events.save(kEvent); },
         {{"POST", "/rest/v1/events", QJsonArray{kEventRow}}},
         true},
        {"event saveAll, one request",
         [](Repositories &r) {
             // The second id makes a list of two events, which must still go out as a single POST.
             Event second = kEvent;
             second.id = u"e2"_s;
             return r.events.saveAll({kEvent, second});
         },
         {{"POST", "/rest/v1/events"}},
         true},
        {"event saveAll of nothing", [](Repositories &r) { return r.events.saveAll({}); }, {}, false},
        {"event delete",
         [](Repositories &r) { return r.events.delete_(u"e1"_s); },
         {{"DELETE", "/rest/v1/events?" + kMine + "&id=eq.e1"}},
         false},
        {"event deleteSeries",
         [](Repositories &r) { return r.events.deleteSeries(u"s1"_s); },
         {{"DELETE", "/rest/v1/events?" + kMine + "&series_id=eq.s1"}},
         false},
        {"event setDone",
         [](Repositories &r) { return r.events.setDone(u"e1"_s, true); },
         {{"PATCH", "/rest/v1/events?" + kMine + "&id=eq.e1", QJsonObject{{u"done"_s, true}}}},
         true},
        {"event startNow: the running end, then this one starts",
         [](Repositories &r) { return r.events.startNow(u"e1"_s, test::at(2026, 6, 1, 14)); },
         {{"PATCH", "/rest/v1/events?" + kMine + "&ended_at=is.null&started_at=not.is.null",
           QJsonObject{{u"ended_at"_s, u"2026-06-01T14:00:00"_s}}},
          {"PATCH", "/rest/v1/events?" + kMine + "&id=eq.e1",
           QJsonObject{{u"started_at"_s, u"2026-06-01T14:00:00"_s}, {u"ended_at"_s, QJsonValue::Null}}}},
         false},
        {"event endNow, only while running",
         [](Repositories &r) { return r.events.endNow(u"e1"_s, test::at(2026, 6, 1, 16, 5, 9)); },
         {{"PATCH", "/rest/v1/events?" + kMine + "&id=eq.e1&ended_at=is.null&started_at=not.is.null",
           QJsonObject{{u"ended_at"_s, u"2026-06-01T16:05:09"_s}}}},
         false},
        {"theme save",
         [](Repositories &r) {
             // This colour is above the largest signed 32-bit number. It must go out as the
             // positive 4291322426; read as a signed int it would be -3644870.
             return r.themes.save(EventTheme{.id = u"t1"_s, .name = u"일"_s, .colorValue = 0xFFC8623A, .sortOrder = 2});
         },
         {{"POST", "/rest/v1/event_themes",
           QJsonArray{QJsonObject{{u"id"_s, u"t1"_s},
                                  {u"name"_s, u"일"_s},
                                  {u"color_value"_s, 4291322426.0},
                                  {u"sort_order"_s, 2},
                                  {u"user_id"_s, kUser}}}}},
         true},
        {"theme delete: events first, then the theme",
         [](Repositories &r) { return r.themes.delete_(u"t1"_s); },
         {{"PATCH", "/rest/v1/events?" + kMine + "&theme_id=eq.t1", QJsonObject{{u"theme_id"_s, QJsonValue::Null}}},
          {"DELETE", "/rest/v1/event_themes?" + kMine + "&id=eq.t1"}},
         false},
        {"photo addAll",
         [](Repositories &r) { return r.photos.addAll({kPhoto}); },
         {{"POST", "/rest/v1/day_photos", QJsonArray{kPhotoRow}}},
         false},
        {"photo addAll of nothing", [](Repositories &r) { return r.photos.addAll({}); }, {}, false},
        {"photo delete",
         [](Repositories &r) { return r.photos.delete_(u"p1"_s); },
         {{"DELETE", "/rest/v1/day_photos?" + kMine + "&id=eq.p1"}},
         false},
        {"photo link",
         [](Repositories &r) { return r.photos.setEvent(u"p1"_s, u"e1"_s); },
         {{"PATCH", "/rest/v1/day_photos?" + kMine + "&id=eq.p1", QJsonObject{{u"event_id"_s, u"e1"_s}}}},
         false},
        {"photo unlink",
         [](Repositories &r) { return r.photos.setEvent(u"p1"_s, std::nullopt); },
         {{"PATCH", "/rest/v1/day_photos?" + kMine + "&id=eq.p1", QJsonObject{{u"event_id"_s, QJsonValue::Null}}}},
         false},
        {"memo save, trimmed, with its own stamp",
         [](Repositories &r) { return r.notes.save(note(u" \t산책\n "_s)); },
         {{"POST", "/rest/v1/day_notes", noteRows(u"산책"_s)}},
         false},
        {"memo save of 600 characters keeps 500",
         [](Repositories &r) { return r.notes.save(note(QString(600, u'가'))); },
         {{"POST", "/rest/v1/day_notes", noteRows(QString(500, u'가'))}},
         false},
        {"memo save never cuts a character in two",
         [face](Repositories &r) { return r.notes.save(note(QString(499, u'a') + face + u"끝"_s)); },
         {{"POST", "/rest/v1/day_notes", noteRows(QString(499, u'a'))}},
         false},
        {"memo save of white space deletes the day's memo",
         [](Repositories &r) { return r.notes.save(note(u"  \n "_s)); },
         {{"DELETE", "/rest/v1/day_notes?" + kMine + "&day=eq.2026-07-01"}},
         false},
        {"memo delete by the date",
         [](Repositories &r) { return r.notes.delete_(QDate(2026, 7, 1)); },
         {{"DELETE", "/rest/v1/day_notes?" + kMine + "&day=eq.2026-07-01"}},
         false},
        {"memo delete of a day that has no 00:00 where the clock skips midnight",
         [](Repositories &r) { return r.notes.delete_(QDate(2025, 3, 9)); },
         {{"DELETE", "/rest/v1/day_notes?" + kMine + "&day=eq.2025-03-09"}},
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A new server for each case, so the count of requests starts at zero.
        Repositories r;
        // A lower bound for the stamps, with one millisecond of slack.
        const MicroDateTime before = QDateTime::currentDateTimeUtc().addMSecs(-1);
        test::waitForTask(c.act(r));
        // QDateTime holds whole milliseconds. A stamp of 5.1239 s taken in the same millisecond
        // would be later than an upper bound of 5.123 s, so one millisecond is added to let it
        // pass.
        const MicroDateTime after = QDateTime::currentDateTimeUtc().addMSecs(1);
        // Keeps the event loop running a little longer, so that a surplus request sent after the
        // task has ended is still recorded and upsets the count below.
        QTest::qWait(20);
        // Must be an ASSERT, because the loop indexes both lists by the same number. A mismatch
        // ends the whole test, and the cases after it do not run.
        ASSERT_EQ(r.server.requests().size(), c.sent.size());
        QStringList stamps;
        for (qsizetype i = 0; i < c.sent.size(); ++i) {
            const test::RecordedRequest &request = r.server.requests()[i];
            EXPECT_EQ(request.method, c.sent[i].method) << "request " << i;
            EXPECT_EQ(request.target, c.sent[i].target) << "request " << i;
            // Where no stamp is expected the body stays whole, so an updated_at that slips into a
            // startNow or photo request makes the comparison fail.
            const QJsonValue body = c.stampedWhenSent ? withoutStamps(bodyOf(request), stamps) : bodyOf(request);
            if (!c.sent[i].body.isUndefined()) {
                EXPECT_EQ(body, c.sent[i].body) << "request " << i << ": " << request.body.toStdString();
            }
        }
        // Guards against a write that silently stops sending updated_at: with the key already
        // removed from the bodies, their comparison could not notice it.
        EXPECT_EQ(!stamps.isEmpty(), c.stampedWhenSent);
        for (const QString &stamp : std::as_const(stamps)) {
            // The final Z marks the time as UTC, as the bounds are.
            EXPECT_TRUE(stamp.endsWith(u'Z')) << stamp.toStdString();
            EXPECT_LE(before, parseMoment(stamp)) << stamp.toStdString();
            EXPECT_LE(parseMoment(stamp), after) << stamp.toStdString();
        }
    }
}

// Checks with either request refused that the failure reaches the caller as a SyncException and
// that nothing is sent afterwards.
TEST(SupabaseRepositoryRequests, ARefusedRequestStopsAnOperationOfTwo)
{
    const struct {
        const char *name;
        std::function<QCoro::Task<>(Repositories &)> act;
        qsizetype refused; // which request is refused, counted from 1; none is sent after it
    } cases[] = {
        {"startNow, first refused",
         [](Repositories &r) { return r.events.startNow(u"e1"_s, test::at(2026, 6, 1, 14)); }, 1},
        {"startNow, second refused",
         [](Repositories &r) { return r.events.startNow(u"e1"_s, test::at(2026, 6, 1, 14)); }, 2},
        {"theme delete, first refused", [](Repositories &r) { return r.themes.delete_(u"t1"_s); }, 1},
        {"theme delete, second refused", [](Repositories &r) { return r.themes.delete_(u"t1"_s); }, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Repositories r;
        // The handler captures the very object that owns the server. This holds because both it
        // and the case outlive the wait.
        r.server.setHandler([&r, &c](const test::RecordedRequest &) {
            // Relies on a request being recorded before the handler is asked, so the count
            // includes the current one. With `refused` at 2, the first request sees 1 and gets a
            // 204, the second sees 2 and gets the 409.
            if (r.server.requests().size() == c.refused)
                return test::FakeResponse{.status = 409, .body = R"({"code":"P0001","message":"busy"})"};
            return test::FakeResponse{.status = 204};
        });
        try {
            test::waitForTask(c.act(r));
            // Reached just when the task ends without throwing. It does not leave the test, so the
            // count is still checked.
            ADD_FAILURE() << "no failure";
        } catch (const SyncException &error) {
            // The text in brackets is the "message" of the refused response's body, so the
            // server's reason must survive into the exception.
            EXPECT_EQ(error.message(), u"저장하지 못했어요 (busy)"_s);
        }
        QTest::qWait(20);
        // Catches both faults: a second request after a refused first one, and an operation that
        // gives up before its second.
        EXPECT_EQ(r.server.requests().size(), c.refused);
    }
}

// The three times fall in the same millisecond and differ by one microsecond. Sorting by a
// QDateTime would see them as equal and could leave the order in which the server sent them.
TEST(SupabaseRepositoryRequests, PhotosAreListedByCreationToTheMicrosecond)
{
    Repositories r;
    r.server.setHandler([](const test::RecordedRequest &) {
        // Leaves out taken_at, event_id and visibility, so the list also depends on rows without
        // these keys being accepted.
        const auto row = [](const char *id, const char *createdAt) {
            return QJsonObject{{u"user_id"_s, kUser},
                               {u"id"_s, QString::fromLatin1(id)},
                               {u"day"_s, u"2026-04-09"_s},
                               {u"file_name"_s, QString::fromLatin1(id) + u".jpg"_s},
                               {u"created_at"_s, QString::fromLatin1(createdAt)}};
        };
        // Sent as c, a, b, so neither the order of arrival nor its reverse gives the expected a,
        // b, c.
        const QJsonArray rows{row("c", "2026-04-09T06:00:00.000003+00:00"),
                              row("a", "2026-04-09T06:00:00.000001+00:00"),
                              row("b", "2026-04-09T06:00:00.000002+00:00")};
        return test::FakeResponse{.body = QJsonDocument(rows).toJson(QJsonDocument::Compact)};
    });
    test::ListRecorder<DayPhoto> recorder(r.photos.watchAll());
    const auto list = recorder.next("the photos");
    // The next line dereferences the list, so the test has to stop here if none came.
    ASSERT_TRUE(list);
    EXPECT_EQ(test::keysOf(*list), (QStringList{u"a"_s, u"b"_s, u"c"_s}));
}

} // namespace
} // namespace velto
