/*
 * Runs held pictures through the analysis against a local backend whose replies are queued
 * beforehand. Replies are used in the order they were queued, one for each picture sent, so that
 * order decides which picture gets which answer. The outcome is read from the phase, the candidate
 * items, the toast or error, and the count of uses. Replies, failures and delays must be set
 * before analyse is launched.
 */
#include "capture_state_fixture.h"
#include "models/time_range.h"
#include "providers/data/data_providers.h"
#include "support/test_values.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// Consent, and the analysis of the held pictures one at a time against the function stand-in.
namespace velto {
namespace {

// One candidate as a reply lists it. The default date has no leading zeros and is read as 5 May
// 2025, the day of the stored event in the duplicate tests.
[[nodiscard]] QJsonObject dated(const QString &title, const QString &date = u"2025-5-5"_s)
{
    return {{u"title"_s, title}, {u"date"_s, date}};
}

// A refusal with its HTTP status and an error word in the body. In these tests bad_image lets the
// run go on to the next picture, while quota_exceeded ends it.
[[nodiscard]] QJsonObject errorReply(int status, const QString &word)
{
    return {{u"status"_s, status}, {u"body"_s, QJsonObject{{u"error"_s, word}}}};
}

using CaptureAnalysis = test::CaptureStateTest;

TEST_F(CaptureAnalysis, ConsentingFetchesTheStatusAgain)
{
    start();
    ASSERT_TRUE(vm().status);
    EXPECT_FALSE(vm().status->consented);
    EXPECT_EQ(vm().remaining(), vm().status->dailyLimit);
    run(capture().consent());
    // Busy is set as soon as the call is launched, before the backend has answered.
    EXPECT_TRUE(vm().busy);
    ASSERT_TRUE(waitFor([&] { return vm().status && vm().status->consented && !vm().busy; }));
    EXPECT_TRUE(toasts.isEmpty());
}

TEST_F(CaptureAnalysis, AFailedConsentSaysWhy)
{
    start();
    // Only the consent call is made to fail, so the status can still be fetched. The control call
    // itself must answer 200, or no failure would be in place.
    ASSERT_EQ(test::LocalBackend::shared()
                  .control(u"failures"_s, {{u"path"_s, u"/rest/v1/rpc/ai_set_consent"_s}, {u"status"_s, 500}})
                  .status,
              200);
    run(capture().consent());
    ASSERT_TRUE(idle());
    EXPECT_EQ(toasts, QStringList{u"AI가 지금 응답하지 못해요. 잠시 뒤에 다시 해 주세요"_s});
    EXPECT_FALSE(vm().status->consented);
}

TEST_F(CaptureAnalysis, ARunGoesPastAFailedPictureAndSaysSomeWereNotRead)
{
    consent();
    start();
    hold(3);
    // The first picture gives one event, the second fails and the third gives two. The items
    // therefore come from images 0, 2 and 2, and image 2 owns the items at positions 1 and 2.
    queueEvents({dated(u"점심"_s)});
    queue(errorReply(400, u"bad_image"_s));
    queueEvents({dated(u"저녁"_s), dated(u"야식"_s)});
    run(capture().analyse());
    EXPECT_EQ(vm().phase, CapturePhase::analyzing);
    EXPECT_TRUE(vm().busy);
    ASSERT_TRUE(waitFor([&] { return vm().phase == CapturePhase::review; }));
    EXPECT_FALSE(vm().busy);
    // The failed picture counts as read, so progress reaches all three, but it is not charged: the
    // status later shows two uses.
    EXPECT_EQ(vm().readCount, 3);
    ASSERT_EQ(vm().items.size(), 3);
    EXPECT_EQ(vm().items[0].candidate.imageIndex, 0);
    EXPECT_EQ(vm().items[1].candidate.imageIndex, 2);
    EXPECT_EQ(vm().itemsOfImage(2), (QList<int>{1, 2}));
    EXPECT_EQ(toasts, QStringList{u"일부 캡처는 읽지 못했어요"_s});
    EXPECT_TRUE(waitFor([&] { return vm().status && vm().status->used == 2; })) << "the status is fetched again";
}

TEST_F(CaptureAnalysis, AQuotaRefusalEndsTheRunAndKeepsThePicturesHome)
{
    consent();
    start();
    hold(2);
    queue(errorReply(429, u"quota_exceeded"_s));
    // This reply is there to be left over. Had the run gone on after the refusal, the second
    // picture would have used it and left an item.
    queueEvents({dated(u"점심"_s)});
    run(capture().analyse());
    ASSERT_TRUE(waitFor([&] { return vm().phase == CapturePhase::home && !vm().busy; }));
    EXPECT_EQ(vm().error, u"오늘 쓸 수 있는 횟수를 모두 썼어요. 내일 다시 해 주세요"_s);
    EXPECT_EQ(vm().readCount, 0);
    EXPECT_EQ(vm().images.size(), 2);
    EXPECT_TRUE(vm().items.isEmpty());
}

TEST_F(CaptureAnalysis, WithoutConsentTheRunStopsWithItsMessage)
{
    start();
    hold(1);
    run(capture().analyse());
    ASSERT_TRUE(waitFor([&] { return vm().phase == CapturePhase::home && !vm().busy; }));
    EXPECT_EQ(vm().error, u"AI 사용에 먼저 동의해 주세요"_s);
}

// The screen promises "찾지 못하면 횟수는 돌려드려요".
TEST_F(CaptureAnalysis, ARunThatFindsNothingReviewsNothingAndCostsNothing)
{
    consent();
    start();
    hold(2);
    // No reply was queued, and the run ends with no candidates for either picture.
    run(capture().analyse());
    ASSERT_TRUE(waitFor([&] { return vm().phase == CapturePhase::review; }));
    EXPECT_TRUE(vm().items.isEmpty());
    EXPECT_TRUE(toasts.isEmpty());
    // The use is checked twice: first in the backend's own count, then in the status the capture
    // fetches again.
    EXPECT_EQ(usedToday(), 0);
    EXPECT_TRUE(waitFor([&] { return vm().status && vm().status->used == 0; }));
}

TEST_F(CaptureAnalysis, DuplicatesAreJudgedAgainstMyEventsAndStartUnticked)
{
    // The stored title has no space while the candidate's has one, so the two match only if
    // spacing is ignored.
    store->events().update([](QList<Event> &events) {
        events.append(Event{.id = u"e1"_s,
                            .title = u"팀회의"_s,
                            .startAt = test::at(2025, 5, 5),
                            .endAt = test::at(2025, 5, 5),
                            .allDay = true});
    });
    consent();
    start();
    hold(1);
    // One candidate for each case: a duplicate starts unticked, a plain one ticked, and one that
    // needs a check unticked. That leaves one selected and one to check.
    queueEvents({dated(u"팀 회의"_s), dated(u"점심"_s),
                 QJsonObject{{u"title"_s, u"확인"_s}, {u"date"_s, u"2025-5-6"_s}, {u"needs_check"_s, true}}});
    run(capture().analyse());
    ASSERT_TRUE(waitFor([&] { return vm().phase == CapturePhase::review; }));
    ASSERT_EQ(vm().items.size(), 3);
    EXPECT_TRUE(vm().items[0].duplicate);
    EXPECT_FALSE(vm().items[0].selected);
    EXPECT_TRUE(vm().items[1].selected);
    EXPECT_FALSE(vm().items[2].selected);
    EXPECT_EQ(vm().selectedCount(), 1);
    EXPECT_EQ(vm().needCheckCount(), 1);
}

// An event list still loading is not an empty one.
class HeldEventList final : public EventRepository
{
public:
    // The stream gives nothing until the test adds a list to the source, which keeps the event
    // list loading for as long as needed.
    [[nodiscard]] ListStream<Event> watchAll() override { return source.stream(); }
    [[nodiscard]] QCoro::Task<> save(Event) override { co_return; }
    [[nodiscard]] QCoro::Task<> add(Event) override { co_return; }
    [[nodiscard]] QCoro::Task<> saveAll(QList<Event>) override { co_return; }
    [[nodiscard]] QCoro::Task<> delete_(QString) override { co_return; }
    [[nodiscard]] QCoro::Task<> deleteSeries(QString) override { co_return; }
    [[nodiscard]] QCoro::Task<> setDone(QString, bool) override { co_return; }
    [[nodiscard]] QCoro::Task<> startNow(QString, QDateTime) override { co_return; }
    [[nodiscard]] QCoro::Task<> endNow(QString, QDateTime) override { co_return; }

    ListStream<Event>::Source source;
};

TEST_F(CaptureAnalysis, DuplicatesWaitForTheFirstEventList)
{
    auto events = std::make_shared<HeldEventList>();
    consent();
    start({state::overrideValue(eventRepositoryProvider, std::shared_ptr<EventRepository>(events))});
    hold(1);
    // Makes sure the list really is still loading; with a list present the wait below would prove
    // nothing.
    ASSERT_FALSE(container->read(eventsProvider).latest().has_value());
    queueEvents({dated(u"팀 회의"_s)});
    run(capture().analyse());
    // The picture has been read by now, so what still holds the run in the analyzing phase is the
    // missing event list.
    ASSERT_TRUE(waitFor([&] { return vm().readCount == 1; }));
    settle();
    EXPECT_EQ(vm().phase, CapturePhase::analyzing);
    events->source.add({Event{.id = u"e1"_s,
                              .title = u"팀회의"_s,
                              .startAt = test::at(2025, 5, 5),
                              .endAt = test::at(2025, 5, 5),
                              .allDay = true}});
    ASSERT_TRUE(waitFor([&] { return vm().phase == CapturePhase::review; }));
    ASSERT_EQ(vm().items.size(), 1);
    EXPECT_TRUE(vm().items[0].duplicate);
}

TEST_F(CaptureAnalysis, AResetDuringARunDropsItsLateOutcomeAndFreesTheTab)
{
    consent();
    start();
    hold(2);
    queueEvents({dated(u"점심"_s)});
    queueEvents({dated(u"저녁"_s)});
    // The delay of 800 ms keeps the first picture's call under way while the reset below is made.
    ASSERT_EQ(test::LocalBackend::shared()
                  .control(u"delays"_s, {{u"path"_s, u"/functions/v1/hyper-handler"_s}, {u"ms"_s, 800}})
                  .status,
              200);
    run(capture().analyse());
    ASSERT_EQ(vm().phase, CapturePhase::analyzing);
    capture().reset();
    // Checked with no wait in between: the reset frees the tab itself and does not wait for the
    // call under way.
    EXPECT_FALSE(vm().busy);
    EXPECT_EQ(vm().phase, CapturePhase::home);
    EXPECT_TRUE(vm().images.isEmpty());

    ASSERT_TRUE(waitFor([&] { return vm().status && vm().status->used == 1; }))
        << "the picture read before the reset counts";
    settle();
    EXPECT_EQ(vm().phase, CapturePhase::home);
    EXPECT_TRUE(vm().items.isEmpty());
    EXPECT_FALSE(vm().busy);
    // Two pictures were held and two replies queued, so a count of one shows that the second
    // picture was not sent.
    EXPECT_EQ(usedToday(), 1) << "no picture is sent after the reset";
    EXPECT_TRUE(toasts.isEmpty());
}

} // namespace
} // namespace velto
