/*
 * Follows the server status through loading, an answer and a second check, then asks the program's
 * own checker without a full configuration. The fake checker leaves each check open until the test
 * resolves it, which lets the test look at the provider while a check is still under way.
 */
#include "data/backend/supabase_server_checker.h"
#include "providers/server/server_status_providers.h"
#include "support/pending.h"
#include "support/scoped_environment.h"
#include "support/state_fixture.h"

#include <QList>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// Each check waits for the answer the test gives it.
class HandCheckedServer final : public ServerChecker
{
public:
    [[nodiscard]] QCoro::Task<ServerStatus> check() override
    {
        // The local copy refers to the same answer as the list's entry, so resolving the entry
        // resumes this check. It also stays valid when another check makes the list grow.
        const test::Pending<ServerStatus> answer = answers.emplace_back();
        co_return co_await answer;
    }
    QList<test::Pending<ServerStatus>> answers;
};

class ServerStatusProvider : public test::StateTest
{
protected:
    // Declared before the container, whose initialiser uses it.
    std::shared_ptr<HandCheckedServer> m_server = std::make_shared<HandCheckedServer>();
    std::unique_ptr<state::Container> m_container =
        makeContainer({state::overrideValue(serverCheckerProvider, m_server)});
};

TEST_F(ServerStatusProvider, ShowsTheCheckAndKeepsItWhileCheckingAgain)
{
    const ServerStatus ok{.kind = ServerStatusKind::ok, .detail = u"example.supabase.co"_s};
    const ServerStatus refused{.kind = ServerStatusKind::failed, .detail = u"서버 응답 502"_s};
    const state::Subscription keep = m_container->listen(serverStatusProvider, [](const auto &) {});
    EXPECT_TRUE(m_container->read(serverStatusProvider).isLoading());
    // Listening and reading together lead to one check, not two.
    ASSERT_EQ(m_server->answers.size(), 1);

    m_server->answers[0].resolve(ok);
    settle();
    EXPECT_EQ(m_container->read(serverStatusProvider), state::AsyncValue<ServerStatus>::data(ok));

    // Starts a second check, for which the fake server adds a second open answer.
    m_container->invalidate(serverStatusProvider);
    settle();
    ASSERT_EQ(m_server->answers.size(), 2) << "checked again";
    const state::AsyncValue<ServerStatus> checking = m_container->read(serverStatusProvider);
    EXPECT_TRUE(checking.isLoading());
    EXPECT_EQ(checking.latest(), ok) << "the last answer stays on show";

    // A refusing server is still a value of the status, so the provider ends in data and not in an
    // error.
    m_server->answers[1].resolve(refused);
    settle();
    EXPECT_EQ(m_container->read(serverStatusProvider), state::AsyncValue<ServerStatus>::data(refused));
}

TEST_F(ServerStatusProvider, TheProgramsCheckerSaysWhenThereIsNoBackend)
{
    // Both variables are set before the container exists, so what it builds finds them already in
    // place.
    const test::ScopedEnvironment address("VELTO_SUPABASE_URL", "https://example.supabase.co");
    const test::ScopedEnvironment key("VELTO_SUPABASE_KEY", "");
    const auto container = makeContainer();
    EXPECT_NE(dynamic_cast<SupabaseServerChecker *>(container->read(serverCheckerProvider).get()), nullptr);
    const state::Subscription keep = container->listen(serverStatusProvider, [](const auto &) {});
    // This checker is not resolved by hand, so the test polls. The assertion also guards the
    // dereference of latest() below.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        settle();
        return container->read(serverStatusProvider).hasValue();
    }));
    EXPECT_EQ(*container->read(serverStatusProvider).latest(),
              (ServerStatus{.kind = ServerStatusKind::notConfigured, .detail = u"URL 과 키가 아직 없어요"_s}));
}

} // namespace
} // namespace velto
