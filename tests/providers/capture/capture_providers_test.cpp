/*
 * Checks how the capture service is built and how its status is fetched, with the user, the
 * backend client or the service itself replaced by overrides. The service needs both a user and a
 * client and is null when either is absent. The status asks the service once and keeps a failure
 * until it is invalidated. Subscriptions held during the tests keep the providers alive between
 * reads.
 */
#include "data/backend/supabase_client.h"
#include "providers/account/account_providers.h"
#include "providers/capture/capture_providers.h"
#include "support/state_fixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

// The capture service per signed-in user, and a status that is fetched again only when asked.
namespace velto {
namespace {

// A settable cell in place of the signed-in user's id, so a test can change the user while the
// container lives.
const state::NotifierProvider<test::Cell<std::optional<QString>>> signedIn =
    state::notifierProvider<test::Cell<std::optional<QString>>>("capture.signedIn");

// A status that fails until told otherwise, counting the fetches.
class ScriptedStatus final : public CaptureService
{
public:
    // The fetch is counted before it may fail, so failed attempts count too. As this is a
    // coroutine, the exception ends up in the task and reaches whoever awaits it.
    [[nodiscard]] QCoro::Task<CaptureStatus> status() override
    {
        ++fetches;
        if (failing)
            throw std::runtime_error("the status did not come");
        co_return CaptureStatus{.consented = true, .used = 1, .dailyLimit = 3};
    }
    [[nodiscard]] QCoro::Task<> setConsent(bool) override { co_return; }
    [[nodiscard]] QCoro::Task<CaptureResult> analyze(QByteArray, QDateTime) override { co_return {}; }

    bool failing = true;
    int fetches = 0;
};

class CaptureProviders : public test::StateTest
{
protected:
    // Declared before the client, which takes its path. Members are destroyed in reverse order, so
    // the folder also outlives the client.
    QTemporaryDir m_sessions;
    backend::SupabaseClient m_client{
        QUrl(u"http://127.0.0.1:9"_s), u"key"_s,
        backend::SupabaseOptions{.sessionFolder = m_sessions.path(),
                                 .sessionBacking = backend::SessionStore::Backing::fileOnly}};
};

TEST_F(CaptureProviders, TheServiceExistsOnlyForASignedInUserOfABackend)
{
    // The override watches the cell, so each change of user makes the service provider build
    // again. A fixed value, as used further down, could not change.
    const auto container = makeContainer({
        state::overrideWith(signedInUserIdProvider, [](state::Ref &ref) { return ref.watch(signedIn); }),
        state::overrideValue(backendClientProvider, &m_client),
    });
    const state::Subscription kept = container->listen(captureServiceProvider, [](const auto &) {});
    EXPECT_EQ(container->read(captureServiceProvider), nullptr);
    set(*container, signedIn, std::optional(u"u1"_s));
    // Holding the first service keeps its address in use, so the next one cannot be placed there
    // and pass for the same object.
    const std::shared_ptr<CaptureService> first = container->read(captureServiceProvider);
    EXPECT_NE(first, nullptr);
    set(*container, signedIn, std::optional(u"u2"_s));
    EXPECT_NE(container->read(captureServiceProvider), first) << "built anew for the next user";

    // The other missing half: a user is signed in, but there is no backend client.
    const auto local = makeContainer({state::overrideValue(signedInUserIdProvider, std::optional(u"u1"_s)),
                                      state::overrideValue(backendClientProvider, nullptr)});
    EXPECT_EQ(local->read(captureServiceProvider), nullptr);
}

TEST_F(CaptureProviders, AFailedStatusWaitsToBeAskedAgain)
{
    auto service = std::make_shared<ScriptedStatus>();
    const auto container =
        makeContainer({state::overrideValue(captureServiceProvider, std::shared_ptr<CaptureService>(service))});
    const state::Subscription kept = container->listen(captureStatusProvider, [](const auto &) {});
    settle();
    EXPECT_TRUE(container->read(captureStatusProvider).hasError());
    // A minute passes on the test's clock with no second fetch, so the failure is not retried by
    // itself.
    advance(60s);
    EXPECT_EQ(service->fetches, 1);

    // Cleared before the invalidation, because the fetch that follows reads it.
    service->failing = false;
    container->invalidate(captureStatusProvider);
    settle();
    EXPECT_EQ(service->fetches, 2);
    ASSERT_TRUE(container->read(captureStatusProvider).latest());
    // The daily limit of 3 less the 1 used leaves 2.
    EXPECT_EQ(container->read(captureStatusProvider).latest()->remaining(), 2);
}

TEST_F(CaptureProviders, WithoutAServiceTheStatusIsUnavailable)
{
    const auto container =
        makeContainer({state::overrideValue(captureServiceProvider, std::shared_ptr<CaptureService>())});
    const state::Subscription kept = container->listen(captureStatusProvider, [](const auto &) {});
    settle();
    const state::AsyncValue<CaptureStatus> status = container->read(captureStatusProvider);
    ASSERT_TRUE(status.hasError());
    // The error is kept as an exception pointer, so it has to be thrown again to look at its kind.
    // Any other type of exception would leave the block uncaught and fail the test.
    try {
        std::rethrow_exception(status.error());
    } catch (const CaptureException &error) {
        EXPECT_EQ(error.kind(), CaptureErrorKind::unavailable);
    }
}

} // namespace
} // namespace velto
