/*
 * Drives the capture tab in the narrow window and checks both what the widgets say and what the
 * view model holds. Most tests agree first, open the tab, queue the replies the reading will get
 * and then tap through to the phase they examine. Widgets are looked up by key, and the keys of
 * review cards carry the candidate's id, so these can be built only once a review exists. Steps
 * that reach the backend are awaited with settleUntil, while purely local ones, such as removing a
 * picture, are checked right after the tap.
 */
#include "capture_screen_fixture.h"
#include "screens/auth/terms_screen.h"
#include "screens/capture/capture_consent_view.h"
#include "screens/capture/capture_found_title.h"
#include "screens/capture/capture_quota_pill.h"
#include "screens/capture/capture_result_card.h"
#include "screens/capture/capture_zoom_view.h"
#include "support/local_backend.h"
#include "widgets/text_view.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// The capture tab through its screen: consent, the status it could not fetch, picking and reading.
namespace velto {
namespace {

using CaptureScreen = test::CaptureScreenTest;

[[nodiscard]] QString textOf(const QWidget *widget)
{
    // A widget that is missing or of another type gives an empty string, so a comparison with the
    // expected text fails without dereferencing null.
    const auto *text = qobject_cast<const TextView *>(widget);
    return text == nullptr ? QString() : text->text();
}

TEST_F(CaptureScreen, AgreeingLeadsFromTheConsentToThePickBoxWithTodaysQuota)
{
    open();
    ASSERT_TRUE(has(u"capture-consent"_s));
    EXPECT_FALSE(has(u"capture-quota"_s)) << "no quota before the agreement";
    tap(u"capture-agree"_s);
    ASSERT_TRUE(settleUntil([&] { return has(u"capture-home"_s); }));
    EXPECT_FALSE(has(u"capture-consent"_s));
    auto *pill = find<CaptureQuotaPill>(u"capture-quota"_s);
    ASSERT_NE(pill, nullptr);
    // Taken from the status and not written as a number, so the texts below follow whatever limit
    // the backend gives. With nothing used yet, the quota left and the most for one go are both
    // the full limit.
    const int limit = vm().status->dailyLimit;
    EXPECT_EQ(pill->label(), u"오늘 %1장 남음"_s.arg(limit));
    EXPECT_EQ(textOf(find(u"capture-pick-line"_s)), u"대화 캡처나 다른 캘린더 화면 · 한 번에 최대 %1장"_s.arg(limit));
    EXPECT_TRUE(find(u"capture-pick"_s)->isEnabled());
    EXPECT_FALSE(find(u"capture-paste"_s)->isEnabled()) << "the clipboard holds no picture";
}

TEST_F(CaptureScreen, WhileBusyTheAgreeButtonIsDisabledAndThePrivacyLinkStillWorks)
{
    int agreed = 0;
    // The view is shown by itself, with a limit of 0 and busy set, so the busy state holds for the
    // whole test and no request has to be caught in flight.
    show(new CaptureConsentView(0, true, [&] { ++agreed; }), kNarrowWindow);
    ASSERT_TRUE(has(u"capture-agree"_s));
    EXPECT_FALSE(find(u"capture-agree"_s)->isEnabled());
    tap(u"capture-agree"_s);
    EXPECT_EQ(agreed, 0);
    const QList<TextView *> texts = m_window->findChildren<TextView *>();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                            [](const TextView *text) { return text->text() == u"하루 0장까지 쓸 수 있어요"_s; }));
    tap(u"capture-terms"_s);
    EXPECT_TRUE(settleUntil([&] { return m_window->findChild<TermsScreen *>() != nullptr; }));
}

TEST_F(CaptureScreen, AStatusThatCannotBeFetchedOffersARetryThatAsksAgain)
{
    // Planted before open(), which makes the first status request. The retry then gets through and
    // arrives at the consent, since this user has not agreed.
    ASSERT_EQ(test::LocalBackend::shared()
                  .control(u"failures"_s, {{u"path"_s, u"/rest/v1/rpc/ai_status"_s}, {u"status"_s, 500}})
                  .status,
              200);
    open();
    ASSERT_TRUE(has(u"capture-unavailable"_s));
    tap(u"capture-retry"_s);
    ASSERT_TRUE(settleUntil([&] { return has(u"capture-consent"_s); }));
}

TEST_F(CaptureScreen, HeldPicturesShowWithTheirCostAndTheFindBar)
{
    consent();
    open();
    hold(2);
    EXPECT_TRUE(has(u"capture-preview-0"_s));
    EXPECT_TRUE(has(u"capture-preview-1"_s));
    EXPECT_TRUE(has(u"capture-remove-1"_s));
    // Whether more can be added depends on the day's limit, so the button is compared with the
    // slots left and not simply expected.
    EXPECT_EQ(has(u"capture-add-more"_s), vm().slotsLeft() > 0);
    EXPECT_TRUE(has(u"capture-confirm"_s));
    EXPECT_TRUE(find(u"capture-analyze"_s)->isEnabled());
    tap(u"capture-remove-1"_s);
    EXPECT_EQ(vm().images.size(), 1);
    EXPECT_FALSE(has(u"capture-preview-1"_s));
}

// The find bar promises "찾지 못하면 횟수는 돌려드려요": a run that finds nothing gives the use back.
TEST_F(CaptureScreen, ARunThatFindsNothingGivesItsUseBack)
{
    consent();
    open();
    hold(1);
    const int before = usedToday();
    // An empty list of events is a successful reply that found nothing, which is what earns the
    // refund.
    queueEvents({});
    tap(u"capture-analyze"_s);
    ASSERT_TRUE(settleUntil([&] { return has(u"capture-none"_s); }));
    EXPECT_EQ(textOf(find(u"capture-none-refund"_s)), u"쓴 횟수는 돌려드렸어요"_s);
    // The backend's own count is checked first; the wait below then makes sure that the tab's
    // status agrees with it.
    EXPECT_EQ(usedToday(), before);
    ASSERT_TRUE(settleUntil([&] { return vm().status && vm().status->used == before; }));
    tap(u"capture-none-again"_s);
    EXPECT_TRUE(has(u"capture-home"_s));
}

TEST_F(CaptureScreen, AnExhaustedDayDisablesPickingAndSaysWhenItComesBack)
{
    consent();
    open();
    const int limit = vm().status->dailyLimit;
    // Each round spends one use on one picture. With a limit of 3 the rounds wait for a used count
    // of 1, 2 and 3, and only then is the day exhausted.
    for (int i = 0; i < limit; ++i) {
        hold(1);
        queueEvents({QJsonObject{{u"title"_s, u"회의"_s}, {u"date"_s, u"2025-5-5"_s}}});
        run(capture().analyse());
        ASSERT_TRUE(settleUntil([&] { return vm().phase == CapturePhase::review && !vm().busy; }));
        capture().reset();
        // The new count has to arrive before the next round holds a picture; otherwise that round
        // would start from an old status.
        ASSERT_TRUE(settleUntil([&] { return vm().status && vm().status->used == i + 1; }));
    }
    settle();
    EXPECT_EQ(find<CaptureQuotaPill>(u"capture-quota"_s)->label(), u"내일 다시 쓸 수 있어요"_s);
    EXPECT_EQ(textOf(find(u"capture-pick-line"_s)), u"오늘은 모두 썼어요 · 내일 다시 쓸 수 있어요"_s);
    EXPECT_FALSE(find(u"capture-pick"_s)->isEnabled());
}

// The default date is the day of the event that reviewEach() stores, so the title alone decides
// whether a candidate is a duplicate.
[[nodiscard]] QJsonObject found(const QString &title, const QString &date = u"2025-5-5"_s)
{
    return {{u"title"_s, title}, {u"date"_s, date}};
}

TEST_F(CaptureScreen, TheReviewMarksDuplicatesAndWhatWantsALookAndSavesTheTicked)
{
    consent();
    open();
    QJsonObject doubtful = found(u"확인"_s, u"2025-5-6"_s);
    doubtful.insert(u"needs_check"_s, true);
    doubtful.insert(u"evidence"_s, u"6일에 봐"_s);
    // One candidate of each kind: a duplicate, a plain one, one that wants a check and one without
    // a date. Only the plain one starts out ticked, hence the 1 in the info line below.
    review({found(u"팀 회의"_s), found(u"점심"_s), doubtful, QJsonObject{{u"title"_s, u"언젠가"_s}}});
    ASSERT_TRUE(has(u"capture-review"_s));
    ASSERT_EQ(vm().items.size(), 4);
    const auto idOf = [&](int i) { return vm().items[i].candidate.id; };
    EXPECT_EQ(textOf(find(u"candidate-tag-"_s + idOf(0))->findChild<TextView *>()), u"이미 있어요"_s);
    EXPECT_TRUE(has(u"candidate-evidence-"_s + idOf(2)));
    EXPECT_TRUE(find(u"candidate-check-badge-"_s + idOf(2)) != nullptr);
    EXPECT_EQ(textOf(find(u"capture-selected-info"_s)), u"1개 선택됨 · 노란 표시는 한 번 확인해 주세요"_s);

    tap(u"candidate-"_s + idOf(3));
    EXPECT_FALSE(vm().items[3].selected) << "an undated candidate cannot be ticked";
    tap(u"capture-select-all"_s);
    // Select all also takes the duplicate and the doubtful one but leaves out the undated, so 3 of
    // 4.
    EXPECT_EQ(vm().selectedCount(), 3);
    EXPECT_EQ(textOf(find(u"capture-selected-info"_s)), u"3개 선택됨 · 노란 표시는 한 번 확인해 주세요"_s);
    EXPECT_EQ(find<QAbstractButton>(u"capture-select-all"_s)->text(), u"모두 해제"_s);
    EXPECT_EQ(find<QAbstractButton>(u"capture-save"_s)->text(), u"선택한 3개 담기"_s);

    tap(u"capture-save"_s);
    ASSERT_TRUE(settleUntil([&] { return vm().items[1].saved && !vm().busy; }));
    settle();
    EXPECT_EQ(find<QAbstractButton>(u"capture-save"_s)->text(), u"담을 일정을 골라 주세요"_s);
    EXPECT_FALSE(find(u"capture-save"_s)->isEnabled());
    EXPECT_FALSE(has(u"candidate-edit-"_s + idOf(1))) << "a saved candidate is not edited again";
    // Nothing is left to tick: three candidates are saved and the fourth has no date.
    EXPECT_FALSE(find(u"capture-select-all"_s)->isEnabled());
}

TEST_F(CaptureScreen, HoveringACardHighlightsItAndLeavingItClearsTheHighlight)
{
    consent();
    open();
    review({found(u"점심"_s), found(u"저녁"_s)});
    const QString second = u"candidate-"_s + vm().items[1].candidate.id;
    // The highlight is an index into the items, so the second card gives 1.
    m_pointer.hover(find(second));
    settle();
    EXPECT_EQ(vm().highlight, 1);
    EXPECT_TRUE(find<CaptureResultCard>(second)->isHighlighted());
    m_pointer.leave(find(second));
    settle();
    EXPECT_EQ(vm().highlight, std::nullopt);
}

TEST_F(CaptureScreen, TheReviewsTitleCountsWhatWasFoundAndItsThumbShowsThePicturesLarge)
{
    consent();
    open();
    review({found(u"점심"_s), found(u"저녁"_s)});
    EXPECT_EQ(find<CaptureFoundTitle>(u"capture-found-title"_s)->text(), u"찾은 일정 2개"_s);
    tap(u"capture-thumb"_s);
    ASSERT_TRUE(settleUntil([&] { return has(u"capture-images"_s); }));
    auto *page = find<CaptureZoomView>(u"capture-images-page-0"_s);
    ASSERT_NE(page, nullptr);
    m_pointer.turnWheel(page, 2);
    EXPECT_GT(page->zoom(), 1) << "the wheel zooms in";
    // The page needs the focus before the key press, as the zoom was changed with the wheel and
    // not by a click.
    page->setFocus(Qt::TabFocusReason);
    QTest::keyClick(page, Qt::Key_0);
    EXPECT_EQ(page->zoom(), 1) << "0 shows the whole picture again";
    tap(u"capture-images-close"_s);
    EXPECT_TRUE(settleUntil([&] { return !has(u"capture-images"_s); }));
}

TEST_F(CaptureScreen, TheBackButtonOfTheReviewStartsAgain)
{
    consent();
    open();
    review({found(u"점심"_s)});
    // In the narrow window this goes home at once; the wide layout asks first when the same button
    // is tapped.
    tap(u"capture-reset"_s);
    EXPECT_EQ(vm().phase, CapturePhase::home);
    EXPECT_TRUE(has(u"capture-home"_s));
}

} // namespace
} // namespace velto
