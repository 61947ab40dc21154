#include "base/task_launcher.h"
#include "capture_state_fixture.h"
#include "models/capture_error.h"
#include "providers/capture/capture_consent.h"
#include "support/local_backend.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::Literals::StringLiterals;

// The one way both the capture tab and the settings change the consent: the write, and the status
// fetched again after it.
namespace velto {
namespace {

// Ends with the failure's message into `ended`, none when it went through.
QCoro::Task<> recordEnd(std::optional<std::optional<QString>> &ended, state::Container &container, bool agree)
{
    try {
        co_await changeCaptureConsent(container, agree);
        ended = std::optional<QString>();
    } catch (const CaptureException &error) {
        ended = std::optional<QString>(error.message());
    }
}

class CaptureConsent : public test::CaptureStateTest
{
protected:
    // Changes the consent and waits for the change to end: the failure's message, or none.
    [[nodiscard]] std::optional<QString> change(bool agree)
    {
        std::optional<std::optional<QString>> ended;
        launchTask(recordEnd(ended, *container, agree));
        EXPECT_TRUE(waitFor([&] { return ended.has_value(); }));
        return ended.value_or(std::nullopt);
    }
};

TEST_F(CaptureConsent, GivingAndTakingItBackShowInTheStatusFetchedAgain)
{
    start();
    ASSERT_FALSE(vm().status->consented);
    for (const bool agree : {true, false, true}) {
        EXPECT_EQ(change(agree), std::nullopt) << agree;
        EXPECT_TRUE(waitFor([&] { return vm().status && vm().status->consented == agree; })) << agree;
    }
}

TEST_F(CaptureConsent, AFailureSaysWhyAndLeavesTheStatus)
{
    start();
    ASSERT_EQ(test::LocalBackend::shared()
                  .control(u"failures"_s, {{u"path"_s, u"/rest/v1/rpc/ai_set_consent"_s}, {u"status"_s, 500}})
                  .status,
              200);
    EXPECT_EQ(change(true), u"AI가 지금 응답하지 못해요. 잠시 뒤에 다시 해 주세요"_s);
    settle();
    EXPECT_FALSE(vm().status->consented);
}

TEST_F(CaptureConsent, NobodySignedInIsUnavailable)
{
    startSignedOut();
    EXPECT_EQ(change(true), captureErrorMessage(CaptureErrorKind::unavailable));
}

} // namespace
} // namespace velto
