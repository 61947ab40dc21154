#include "backend_account.h"
#include "data/remote/supabase_table.h"
#include "data/sync_exception.h"
#include "support/record_lists.h"
#include "support/test_records.h"

#include <QTcpServer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace Qt::Literals::StringLiterals;

// The backend repositories against the local test backend: what the server really keeps,
// what another device of the account sees, and what a failed write tells the user.
namespace velto {
namespace {

const QString kNetworkMessage = u"저장하지 못했어요. 인터넷 연결을 확인해 주세요"_s;

class SupabaseRepositories : public ::testing::Test
{
protected:
    void TearDown() override { test::LocalBackend::shared().control(u"reset"_s); }
};

// The message of the SyncException the task raised; empty when it raised none.
QString syncMessage(QCoro::Task<> task)
{
    try {
        test::waitForTask(std::move(task));
    } catch (const SyncException &error) {
        return error.message();
    }
    return {};
}

QString ofUser(const test::BackendAccount &account)
{
    return u"&user_id=eq."_s + account.user().id;
}

TEST_F(SupabaseRepositories, AnotherDeviceOfTheAccountSeesEveryChangeWithoutARestart)
{
    const test::BackendAccount phone;
    const test::BackendAccount laptop(phone.user());
    test::ListRecorder<Event> onLaptop(laptop.events().watchAll());
    test::ListRecorder<DayNote> notesOnLaptop(laptop.notes().watchAll());
    ASSERT_TRUE(onLaptop.next("the laptop's first list"));
    ASSERT_TRUE(notesOnLaptop.next("the laptop's first memo list"));

    Event event = test::withRun(test::plainEvent(u"치과"_s, test::at(2026, 5, 12, 9, 30, 15)),
                                test::at(2026, 5, 12, 9, 31), std::nullopt);
    event.endAt = test::at(2026, 5, 13);
    test::waitForTask(phone.events().save(event));
    ASSERT_TRUE(test::nextHolding(onLaptop, "the phone's event, with its wall-clock times", {event}));

    const DayNote note{.day = QDate(2026, 5, 12), .text = u"보험증"_s, .updatedAt = test::at(2026, 5, 12, 8, 1, 2)};
    test::waitForTask(phone.notes().save(note));
    ASSERT_TRUE(test::nextHolding(notesOnLaptop, "the phone's memo", {note}));

    // And back: the laptop's change reaches the phone.
    test::ListRecorder<Event> onPhone(phone.events().watchAll());
    ASSERT_TRUE(test::nextHolding(onPhone, "the phone's own event", {event}));
    test::waitForTask(laptop.events().endNow(event.id, test::at(2026, 5, 12, 10, 2)));
    ASSERT_TRUE(test::nextHolding(onPhone, "the event ended on the laptop",
                                  {test::withRun(event, event.startedAt, test::at(2026, 5, 12, 10, 2))}));
}

TEST_F(SupabaseRepositories, RowsAreStoredAsTheSignedInUsersWithTheirWallClock)
{
    const test::BackendAccount owner;
    const test::BackendAccount stranger;
    // Late in the evening, when the day in UTC is another one.
    const Event event = test::plainEvent(u"회의"_s, test::at(2026, 5, 12, 23, 30));
    test::waitForTask(owner.events().save(event));

    const QJsonArray stored = test::storedRows(u"events?select=user_id,start_at,end_at&id=eq."_s + event.id);
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.first()[u"user_id"_s], owner.user().id);
    // The server keeps the time as written, whatever zone the device is in.
    EXPECT_EQ(stored.first()[u"start_at"_s], u"2026-05-12T23:30:00"_s);
    EXPECT_EQ(stored.first()[u"end_at"_s], u"2026-05-13T00:30:00"_s);

    // Another user's lists never hold it, and the other user's writes never touch it.
    EXPECT_TRUE(test::lacks(test::waitForTask(firstList(stranger.events().watchAll())), event.id));
    test::waitForTask(stranger.events().delete_(event.id));
    EXPECT_EQ(test::storedRows(u"events?select=id&id=eq."_s + event.id + ofUser(owner)).size(), 1);
}

TEST_F(SupabaseRepositories, StartNowWhoseSecondRequestIsRefusedHasEndedTheRunningEvents)
{
    const test::BackendAccount phone;
    const test::BackendAccount laptop(phone.user());
    const QDateTime now = test::at(2026, 6, 1, 14);
    const Event running =
        test::withRun(test::plainEvent(u"A"_s, test::at(2026, 6, 1, 13)), test::at(2026, 6, 1, 13), std::nullopt);
    const Event idle = test::plainEvent(u"B"_s, test::at(2026, 6, 1, 14));
    test::waitForTask(phone.events().saveAll({running, idle}));
    test::ListRecorder<Event> onLaptop(laptop.events().watchAll());
    ASSERT_TRUE(test::nextHolding(onLaptop, "both events", {running, idle}));

    // The first request's answer is held back until the second can be refused: its change
    // reaches the laptop through the change stream, which sends no request of its own.
    test::control(u"delays"_s, {{u"path"_s, u"/rest/v1/events"_s}, {u"count"_s, 1}, {u"ms"_s, 1500}});
    QCoro::Task<> starting = phone.events().startNow(idle.id, now);
    const Event ended = test::withRun(running, running.startedAt, now);
    ASSERT_TRUE(test::nextHolding(onLaptop, "the running event has ended", {ended, idle}));
    test::control(u"failures"_s, {{u"path"_s, u"/rest/v1/events"_s},
                                  {u"count"_s, 1},
                                  {u"status"_s, 409},
                                  {u"body"_s, QJsonObject{{u"message"_s, u"잠시 후에 다시"_s}}}});

    EXPECT_EQ(syncMessage(std::move(starting)), u"저장하지 못했어요 (잠시 후에 다시)"_s);
    // The chosen event has not started.
    const QJsonArray stored = test::storedRows(u"events?select=id,started_at,ended_at&id=eq."_s + idle.id);
    EXPECT_EQ(stored,
              (QJsonArray{QJsonObject{
                  {u"id"_s, idle.id}, {u"started_at"_s, QJsonValue::Null}, {u"ended_at"_s, QJsonValue::Null}}}));
}

TEST_F(SupabaseRepositories, ThemeDeleteWhoseSecondRequestIsRefusedHasClearedTheEvents)
{
    const test::BackendAccount account;
    const EventTheme theme{.id = test::newId(), .name = u"일"_s, .colorValue = 0xFFB04F78, .sortOrder = 1};
    Event event = test::plainEvent(u"보고서"_s, test::at(2026, 6, 2, 9));
    event.themeId = theme.id;
    test::waitForTask(account.themes().save(theme));
    test::waitForTask(account.events().save(event));

    test::control(u"failures"_s, {{u"path"_s, u"/rest/v1/event_themes"_s}, {u"count"_s, 1}, {u"status"_s, 400}});
    EXPECT_EQ(syncMessage(account.themes().delete_(theme.id)), u"저장하지 못했어요 (injected failure)"_s);

    EXPECT_EQ(test::storedRows(u"events?select=theme_id&id=eq."_s + event.id),
              (QJsonArray{QJsonObject{{u"theme_id"_s, QJsonValue::Null}}}));
    EXPECT_EQ(test::storedRows(u"event_themes?select=id&id=eq."_s + theme.id + ofUser(account)).size(), 1);
}

TEST_F(SupabaseRepositories, MemosAreStoredTrimmedAndCutWithoutSplittingACharacter)
{
    const test::BackendAccount account;
    const QString face = u"😀"_s; // one character, two UTF-16 units
    QString faces;
    for (int i = 0; i < 250; ++i)
        faces += face;
    const struct {
        const char *name;
        QString text;
        std::optional<QString> stored;
    } cases[] = {
        {"trimmed", u"  \t산책 \n"_s, u"산책"_s},
        {"600 characters keep 500", QString(600, u'가'), QString(500, u'가')},
        {"a pair across the limit is left out whole", QString(499, u'a') + face + u"끝"_s, QString(499, u'a')},
        {"500 units of pairs are kept", faces + u"x"_s, faces},
        {"white space removes the memo", u" \n "_s, std::nullopt},
    };
    const QDate day(2026, 7, 1);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        test::waitForTask(account.notes().save({.day = day, .text = u"전"_s, .updatedAt = test::at(2026, 7, 1, 9)}));
        test::waitForTask(account.notes().save({.day = day, .text = c.text, .updatedAt = test::at(2026, 7, 1, 21)}));
        const QJsonArray stored = test::storedRows(u"day_notes?select=text&day=eq.2026-07-01"_s + ofUser(account));
        if (c.stored) {
            EXPECT_EQ(stored, (QJsonArray{QJsonObject{{u"text"_s, *c.stored}}}));
        } else {
            EXPECT_TRUE(stored.isEmpty());
        }
    }
}

TEST_F(SupabaseRepositories, AWriteTheServerRefusesCarriesItsMessage)
{
    const test::BackendAccount account;
    DayPhoto photo = test::plainPhoto(QDate(2026, 4, 9), test::at(2026, 4, 9, 12));
    photo.visibility = u"friends"_s;
    const QString message = syncMessage(account.photos().addAll({photo}));
    EXPECT_TRUE(message.startsWith(u"저장하지 못했어요 ("_s)) << message.toStdString();
    EXPECT_TRUE(message.endsWith(u')')) << message.toStdString();
    EXPECT_TRUE(message.contains(u"check constraint"_s)) << message.toStdString();
    EXPECT_TRUE(test::storedRows(u"day_photos?select=id&id=eq."_s + photo.id).isEmpty());
}

TEST_F(SupabaseRepositories, AGatewayThatDoesNotAnswerIsANetworkFailure)
{
    const test::BackendAccount account;
    // A device whose requests give up soon, and a gateway that answers too late. The device signs
    // in under the same limit, which a loaded machine running the sanitizers needs above a second.
    const test::BackendAccount impatient(account.user(), {.timeouts = {.request = 1500ms}});
    test::control(u"delays"_s, {{u"path"_s, u"/rest/v1/day_notes"_s}, {u"count"_s, 1}, {u"ms"_s, 4000}});
    EXPECT_EQ(syncMessage(impatient.notes().delete_(QDate(2026, 7, 1))), kNetworkMessage);

    // A gateway that has stopped: nothing listens where it was.
    QTcpServer stopped;
    ASSERT_TRUE(stopped.listen(QHostAddress::LocalHost));
    const QUrl url(u"http://127.0.0.1:%1"_s.arg(stopped.serverPort()));
    stopped.close();
    const QTemporaryDir folder;
    backend::SupabaseClient gone(
        url, QString::fromUtf8(test::LocalBackend::shared().anonKey()),
        {.sessionFolder = folder.path(), .sessionBacking = backend::SessionStore::Backing::fileOnly});
    SupabaseNoteRepository notes(std::make_unique<SupabaseTable>(gone, CalendarTables::dayNotes, account.user().id));
    EXPECT_EQ(
        syncMessage(notes.save({.day = QDate(2026, 7, 1), .text = u"산책"_s, .updatedAt = test::at(2026, 7, 1, 9)})),
        kNetworkMessage);
}

TEST_F(SupabaseRepositories, ARowThatCannotBeReadFailsThatListAndLaterListsGoOn)
{
    const test::BackendAccount account;
    const Event kept = test::plainEvent(u"남는 일정"_s, test::at(2026, 8, 1, 9));
    test::waitForTask(account.events().save(kept));
    test::ListRecorder<Event> recorder(account.events().watchAll());
    ASSERT_TRUE(test::nextHolding(recorder, "the event", {kept}));

    // Written by another program: a start the calendar has no day for.
    const QString odd = test::newId();
    test::storeRows(u"events"_s, {QJsonObject{{u"user_id"_s, account.user().id},
                                              {u"id"_s, odd},
                                              {u"title"_s, u"끝없는 일정"_s},
                                              {u"start_at"_s, u"infinity"_s},
                                              {u"end_at"_s, u"infinity"_s}}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !recorder.errors().isEmpty(); }, 10'000));
    const qsizetype listsBefore = recorder.lists().size();

    // A list delivered after the delete, not one that was already waiting (the save of `kept`
    // may arrive as a change after the first read).
    test::deleteRows(u"events?id=eq."_s + odd + ofUser(account));
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder.lists().size() > listsBefore; }, 10'000));
    const QList<Event> list = recorder.lists().at(listsBefore);
    EXPECT_TRUE(test::holdsAll(list, {kept}));
    EXPECT_TRUE(test::lacks(list, odd));
}

} // namespace
} // namespace velto
