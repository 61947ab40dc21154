#include "capture_screen_fixture.h"
#include "screens/auth/terms_screen.h"
#include "screens/capture/capture_consent_view.h"
#include "support/local_backend.h"
#include "widgets/capture/capture_quota_pill.h"
#include "widgets/text_view.h"

#include <QAbstractButton>
#include <QJsonArray>

#include <algorithm>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// The capture tab through its screen: consent, the status it could not fetch, picking and reading.
namespace velto {
namespace {

using CaptureScreen = test::CaptureScreenTest;

[[nodiscard]] QString textOf(const QWidget *widget)
{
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
    const int limit = vm().status->dailyLimit;
    EXPECT_EQ(pill->label(), u"오늘 %1장 남음"_s.arg(limit));
    EXPECT_EQ(textOf(find(u"capture-pick-line"_s)), u"대화 캡처나 다른 캘린더 화면 · 한 번에 최대 %1장"_s.arg(limit));
    EXPECT_TRUE(find(u"capture-pick"_s)->isEnabled());
    EXPECT_FALSE(find(u"capture-paste"_s)->isEnabled()) << "the clipboard holds no picture";
}

TEST_F(CaptureScreen, WhileBusyTheAgreeButtonIsDisabledAndThePrivacyLinkStillWorks)
{
    int agreed = 0;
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
    queueEvents({});
    tap(u"capture-analyze"_s);
    ASSERT_TRUE(settleUntil([&] { return has(u"capture-none"_s); }));
    EXPECT_EQ(textOf(find(u"capture-none-refund"_s)), u"쓴 횟수는 돌려드렸어요"_s);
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
    for (int i = 0; i < limit; ++i) {
        hold(1);
        queueEvents({QJsonObject{{u"title"_s, u"회의"_s}, {u"date"_s, u"2025-5-5"_s}}});
        controller().startAnalysis();
        ASSERT_TRUE(settleUntil([&] { return vm().phase == CapturePhase::review && !vm().busy; }));
        controller().reset();
        ASSERT_TRUE(settleUntil([&] { return vm().status && vm().status->used == i + 1; }));
    }
    settle();
    EXPECT_EQ(find<CaptureQuotaPill>(u"capture-quota"_s)->label(), u"내일 다시 쓸 수 있어요"_s);
    EXPECT_EQ(textOf(find(u"capture-pick-line"_s)), u"오늘은 모두 썼어요 · 내일 다시 쓸 수 있어요"_s);
    EXPECT_FALSE(find(u"capture-pick"_s)->isEnabled());
}

} // namespace
} // namespace velto
