#include "providers/capture/capture_providers.h"
#include "screens/settings/ai_settings_body.h"
#include "screens/settings/settings_screen.h"
#include "services/capture/supabase_capture_service.h"
#include "settings_fixture.h"
#include "support/local_backend.h"
#include "support/signed_in_user.h"
#include "support/wait_for_task.h"
#include "widgets/buttons/toggle_switch.h"
#include "widgets/rows/switch_row.h"
#include "widgets/text_view.h"

#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// A capture service with a status the test sets, whose consent changes fail as the test says.
class ScriptedCapture final : public CaptureService
{
public:
    [[nodiscard]] QCoro::Task<CaptureStatus> status() override { co_return CaptureStatus(shown); }
    [[nodiscard]] QCoro::Task<> setConsent(bool agree) override
    {
        if (refusal)
            std::rethrow_exception(refusal);
        shown.consented = agree;
        co_return;
    }
    [[nodiscard]] QCoro::Task<CaptureResult> analyze(QByteArray, QDateTime) override
    {
        throw std::logic_error("the settings analyse nothing");
    }

    CaptureStatus shown{.consented = true, .used = 3, .dailyLimit = 5};
    std::exception_ptr refusal;
};

// The page of a signed-in user over the local test backend's capture procedures, or over a
// scripted service.
class AiSettingsPage : public test::SettingsTest
{
protected:
    void TearDown() override
    {
        SettingsTest::TearDown();
        if (m_user)
            test::LocalBackend::shared().control(u"reset"_s);
    }

    // The page over a new backend user's capture service.
    AiSettingsBody *openOverBackend()
    {
        m_user = std::make_unique<test::SignedInUser>(u"설정"_s);
        return open(std::make_shared<SupabaseCaptureService>(m_user->client()));
    }

    AiSettingsBody *open(std::shared_ptr<CaptureService> service)
    {
        useLocalStore(false);
        makeSettingsContainer(kUser, {state::overrideValue(captureServiceProvider, std::move(service))});
        return show(new AiSettingsBody(container()));
    }

    [[nodiscard]] ToggleSwitch *consentSwitch() const { return find<ToggleSwitch>(u"ai-consent-switch"_s); }
    [[nodiscard]] QString textOf(const QString &key) const { return find<TextView>(key)->text(); }
    [[nodiscard]] bool shownOnce()
    {
        return settleUntil([&] { return has(u"ai-status"_s) || has(u"ai-unavailable"_s); });
    }
    [[nodiscard]] CaptureStatus stored() const
    {
        return test::waitForTask(SupabaseCaptureService(m_user->client()).status());
    }
    static void control(const QString &name, const QJsonObject &body)
    {
        ASSERT_EQ(test::LocalBackend::shared().control(name, body).status, 200);
    }

    std::unique_ptr<test::SignedInUser> m_user;
};

TEST_F(AiSettingsPage, TheSwitchMovesOnlyWhenTheStoredConsentComesBack)
{
    openOverBackend();
    ASSERT_TRUE(shownOnce());
    ASSERT_TRUE(has(u"ai-status"_s));
    EXPECT_FALSE(has(u"ai-login-hint"_s));
    EXPECT_TRUE(has(u"ai-privacy"_s));
    const CaptureStatus fresh = stored();
    EXPECT_FALSE(consentSwitch()->isOn());
    EXPECT_EQ(textOf(u"ai-usage"_s), AiSettingsBody::usageText(fresh));
    EXPECT_TRUE(textOf(u"ai-usage"_s).startsWith(u"오늘 0/"_s));

    control(u"delays"_s, {{u"path"_s, u"/rest/v1/rpc/ai_set_consent"_s}, {u"ms"_s, 400}});
    tap(consentSwitch());
    EXPECT_FALSE(consentSwitch()->isEnabled()) << "busy while the change is sent";
    EXPECT_FALSE(consentSwitch()->isOn()) << "no move before the backend has it";
    tap(consentSwitch());
    ASSERT_TRUE(settleUntil([&] { return consentSwitch()->isOn(); }));
    EXPECT_TRUE(consentSwitch()->isEnabled());
    EXPECT_TRUE(stored().consented);
    EXPECT_TRUE(messageText().isEmpty());

    tap(consentSwitch());
    ASSERT_TRUE(settleUntil([&] { return !consentSwitch()->isOn() && consentSwitch()->isEnabled(); }));
    EXPECT_FALSE(stored().consented) << "withdrawn";
}

TEST_F(AiSettingsPage, ARefusedChangeSaysWhyAndTheSwitchStays)
{
    openOverBackend();
    ASSERT_TRUE(shownOnce());
    control(u"failures"_s, {{u"path"_s, u"/rest/v1/rpc/ai_set_consent"_s}, {u"status"_s, 500}});
    tap(consentSwitch());
    ASSERT_TRUE(settleUntil([&] { return consentSwitch()->isEnabled(); }));
    EXPECT_EQ(messageText(), u"AI가 지금 응답하지 못해요. 잠시 뒤에 다시 해 주세요"_s);
    EXPECT_FALSE(consentSwitch()->isOn());
    EXPECT_FALSE(stored().consented);
}

TEST_F(AiSettingsPage, EveryFailedChangeReachesTheUserWithItsMessage)
{
    struct Case {
        const char *name;
        std::exception_ptr failure;
        QString message;
    };
    const Case cases[] = {
        {"offline", std::make_exception_ptr(CaptureException(CaptureErrorKind::network)),
         u"인터넷 연결을 확인해 주세요"_s},
        {"refused", std::make_exception_ptr(CaptureException(CaptureErrorKind::unavailable)),
         u"AI가 지금 응답하지 못해요. 잠시 뒤에 다시 해 주세요"_s},
        {"not a capture failure", std::make_exception_ptr(std::runtime_error("reply cut short")),
         u"AI가 지금 응답하지 못해요. 잠시 뒤에 다시 해 주세요"_s},
    };
    for (const Case &c : cases) {
        auto service = std::make_shared<ScriptedCapture>();
        service->refusal = c.failure;
        open(service);
        ASSERT_TRUE(shownOnce()) << c.name;
        tap(consentSwitch());
        EXPECT_EQ(messageText(), c.message) << c.name;
        EXPECT_TRUE(consentSwitch()->isOn()) << c.name;
        EXPECT_TRUE(consentSwitch()->isEnabled()) << c.name;
    }
}

TEST_F(AiSettingsPage, APressAnywhereOnTheConsentRowAsksForTheOtherValue)
{
    auto service = std::make_shared<ScriptedCapture>();
    open(service);
    ASSERT_TRUE(shownOnce());
    ASSERT_TRUE(consentSwitch()->isOn());
    auto *row = find<SwitchRow>(u"ai-consent-row"_s);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->subtitleView()->text(), u"동의했어요"_s);
    tap(row->titleView());
    ASSERT_TRUE(settleUntil([&] { return !consentSwitch()->isOn() && consentSwitch()->isEnabled(); }));
    EXPECT_FALSE(service->shown.consented) << "withdrawn";
    EXPECT_EQ(row->subtitleView()->text(), u"동의하면 캡처 등록을 쓸 수 있어요"_s);
}

TEST_F(AiSettingsPage, AStatusThatCannotBeFetchedSaysSoUntilTheNextOpening)
{
    m_user = std::make_unique<test::SignedInUser>(u"설정"_s);
    control(u"failures"_s, {{u"path"_s, u"/rest/v1/rpc/ai_status"_s}, {u"status"_s, 500}});
    open(std::make_shared<SupabaseCaptureService>(m_user->client()));
    ASSERT_TRUE(shownOnce());
    EXPECT_TRUE(has(u"ai-unavailable"_s));
    EXPECT_FALSE(has(u"ai-status"_s));
    EXPECT_TRUE(has(u"ai-privacy"_s));

    open(std::make_shared<SupabaseCaptureService>(m_user->client()));
    ASSERT_TRUE(shownOnce());
    EXPECT_TRUE(has(u"ai-status"_s));
}

TEST_F(AiSettingsPage, WithoutABackendOrAUserOnlyTheSignInHintShows)
{
    useLocalStore(false);
    makeSettingsContainer(std::nullopt);
    show(new AiSettingsBody(container()));
    EXPECT_TRUE(has(u"ai-login-hint"_s));
    EXPECT_FALSE(has(u"ai-settings"_s));
}

TEST(AiUsage, TodaysUseAndWhatIsLeftNeverBelowNothing)
{
    struct Case {
        int used;
        int limit;
        QString text;
    };
    const Case cases[] = {
        {0, 10, u"오늘 0/10장 사용 · 10장 남았어요"_s},
        {3, 5, u"오늘 3/5장 사용 · 2장 남았어요"_s},
        {5, 5, u"오늘 5/5장 사용 · 0장 남았어요"_s},
        {6, 5, u"오늘 6/5장 사용 · 0장 남았어요"_s},
    };
    for (const Case &c : cases)
        EXPECT_EQ(AiSettingsBody::usageText({.used = c.used, .dailyLimit = c.limit}), c.text) << c.used;
}

// The page alone and in the hub, wide and narrow, light and dark, for a person to look at.
class AiSettingsRender : public AiSettingsPage, public ::testing::WithParamInterface<test::RenderLook>
{
};

TEST_P(AiSettingsRender, TheStatusInTheHub)
{
    const test::RenderLook &look = GetParam();
    useLocalStore(false);
    makeSettingsContainer(kUser,
                          {state::overrideValue(captureServiceProvider,
                                                std::shared_ptr<CaptureService>(std::make_shared<ScriptedCapture>()))});
    show(new SettingsScreen(container()), look.size, themeFor(look));
    tap(u"settings-ai"_s);
    ASSERT_TRUE(settleUntil([&] { return has(u"ai-status"_s); }));
    EXPECT_EQ(textOf(u"ai-usage"_s), u"오늘 3/5장 사용 · 2장 남았어요"_s);
    EXPECT_FALSE(find<TextView>(u"ai-usage"_s)->isCut());
    render(u"settings-ai-status"_s + look.suffix());
}

INSTANTIATE_TEST_SUITE_P(Looks, AiSettingsRender, test::everyRenderLook());

} // namespace
} // namespace velto
