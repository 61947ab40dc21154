/*
 * Runs the provider graph over a client of the local test backend and checks what sign-in,
 * sign-out and session renewal do to the user, the profile, the repositories and the lists. A test
 * calls start(), which initializes the client and hands it to a new container through
 * backendClientProvider, then subscribes to the providers it watches and acts through the auth
 * service and the event repository. Results arrive while the event loop runs, so most checks poll
 * the container first. The backend object is shared between tests and gets a reset request after
 * each one.
 */
#include "data/database/local_database.h"
#include "providers/account/account_providers.h"
#include "providers/data/data_providers.h"
#include "repositories/local_event_repository.h"
#include "repositories/supabase_event_repository.h"
#include "services/account/supabase_auth_service.h"
#include "state/container.h"
#include "support/local_backend.h"
#include "support/temp_app_data.h"
#include "support/test_records.h"
#include "support/wait_for_task.h"

#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

using namespace Qt::Literals::StringLiterals;
using velto::test::BackendUser;
using velto::test::LocalBackend;

namespace velto {
namespace {

// Works on its own copy, so a caller can pass a const list and keep its order.
[[nodiscard]] QStringList sorted(QStringList titles)
{
    titles.sort();
    return titles;
}

// The graph on a client of the local test backend, standing in for the one the start-up brings up.
class BackendProviders : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body but still run TearDown, which
        // therefore has to cope with a container that was never built.
        ASSERT_TRUE(m_data.isValid());
        ASSERT_TRUE(m_sessions.isValid());
    }
    void TearDown() override
    {
        // Order matters: the subscriptions go before the container they came from, and the graph
        // is gone before the backend is reset under it. The client itself lives until the fixture
        // is destroyed.
        m_kept.clear();
        m_container.reset();
        LocalBackend::shared().control(u"reset"_s);
    }

    // Brings the client up as the start-up does, then builds the graph on it.
    void start(backend::SupabaseOptions options = {})
    {
        // The session is kept under m_sessions, so a client made earlier in the test on the same
        // path can leave a session for this one to restore.
        m_client = LocalBackend::shared().client(m_sessions.path(), std::move(options));
        // Awaited before the container exists, so a restored session is already there when a
        // provider first asks for the user.
        test::waitForTask(m_client->initialize());
        m_container = std::make_unique<state::Container>(
            std::vector{state::overrideValue(backendClientProvider, m_client.get())});
    }

    // Needs start() to have run. The callback does nothing; what counts is the subscription, which
    // stays in m_kept until TearDown.
    template <typename V>
    void keep(const state::Provider<V> &provider)
    {
        m_kept.push_back(m_container->listen(provider, [](const V &) {}));
    }

    [[nodiscard]] AuthService &account() const { return *m_container->read(authServiceProvider); }
    [[nodiscard]] std::optional<QString> userId() const { return m_container->read(signedInUserIdProvider); }

    // Runs the event loop between checks, so tasks and signals go on meanwhile. Gives false if the
    // condition still fails after 10 seconds.
    [[nodiscard]] static bool eventually(const std::function<bool()> &done) { return QTest::qWaitFor(done, 10'000); }

    // Whether the events list comes to show exactly these titles, in any order.
    [[nodiscard]] bool eventsListed(const QStringList &titles) const
    {
        return eventually([&] {
            const std::optional<QList<Event>> events = m_container->read(eventsProvider).latest();
            // No value yet means "not yet", not "empty": eventsListed({}) succeeds only once a
            // list has been delivered and has no rows.
            if (!events)
                return false;
            QStringList listed;
            for (const Event &event : *events)
                listed.append(event.title);
            // Both sides are sorted, so rows b, a match the titles a, b. Duplicates still count:
            // two rows of one title do not match a single title.
            listed.sort();
            return listed == sorted(titles);
        });
    }

    void save(const QString &title) const
    {
        // The repository is read anew on each call, so the event goes to the local database or to
        // the backend depending on who is signed in at that moment.
        test::waitForTask(
            m_container->read(eventRepositoryProvider)->save(test::plainEvent(title, test::at(2026, 3, 7, 9))));
    }

    void signIn(const BackendUser &user)
    {
        test::waitForTask(account().signIn(user.email, user.password));
        // The finished sign-in task does not show that the graph has taken the user over, so wait
        // until the id is seen through the container.
        ASSERT_TRUE(eventually([&] { return userId() == user.id; }));
    }

    [[nodiscard]] bool databaseFileExists() const
    {
        return QFileInfo::exists(m_data.filePath(LocalDatabase::fileName));
    }

    // Declared first and so destroyed last: both directories outlive the client and the graph that
    // use them.
    test::TempAppData m_data;
    QTemporaryDir m_sessions;
    // Declared before the graph, which it must outlive.
    std::unique_ptr<backend::SupabaseClient> m_client;
    std::unique_ptr<state::Container> m_container;
    std::vector<state::Subscription> m_kept;
};

TEST_F(BackendProviders, WithNobodySignedInTheServiceIsThereAndTheDataIsLocal)
{
    start();
    keep(authUserProvider);
    keep(profileProvider);
    keep(deletionRequestedAtProvider);
    // The three load independently, and the checks below dereference latest(), which needs a value
    // in it.
    ASSERT_TRUE(eventually([&] {
        return m_container->read(authUserProvider).hasValue() && m_container->read(profileProvider).hasValue() &&
               m_container->read(deletionRequestedAtProvider).hasValue();
    }));
    EXPECT_NE(dynamic_cast<SupabaseAuthService *>(m_container->read(authServiceProvider).get()), nullptr);
    EXPECT_TRUE(m_container->read(remoteTableFactoryProvider));
    // Two layers of optional: the star unwraps "an answer has arrived", and the check is on the
    // inner one, "there is a user".
    EXPECT_FALSE(*m_container->read(authUserProvider).latest());
    EXPECT_FALSE(userId());
    EXPECT_FALSE(*m_container->read(profileProvider).latest());
    EXPECT_FALSE(*m_container->read(deletionRequestedAtProvider).latest());
    // The provider hands out the interface, so the cast to the concrete class shows which
    // implementation was chosen.
    EXPECT_NE(dynamic_cast<LocalEventRepository *>(m_container->read(eventRepositoryProvider).get()), nullptr);
}

TEST_F(BackendProviders, TheUserFollowsSignInAndSignOut)
{
    const BackendUser user = LocalBackend::shared().createUser({{u"nickname"_s, u"별"_s}});
    start();
    keep(authUserProvider);
    keep(profileProvider);
    keep(eventRepositoryProvider);

    signIn(user);
    const std::optional<AppUser> signedIn = *m_container->read(authUserProvider).latest();
    ASSERT_TRUE(signedIn);
    EXPECT_EQ(signedIn->email, user.email);
    EXPECT_NE(dynamic_cast<SupabaseEventRepository *>(m_container->read(eventRepositoryProvider).get()), nullptr);
    // The profile may come later than the user id. An empty outer optional is "not loaded", an
    // empty inner one "loaded, but no profile", and both keep the wait going.
    ASSERT_TRUE(eventually([&] {
        const std::optional<std::optional<Profile>> profile = m_container->read(profileProvider).latest();
        return profile && *profile;
    }));
    EXPECT_EQ((*m_container->read(profileProvider).latest())->nickname, u"별"_s);

    test::waitForTask(account().signOut());
    ASSERT_TRUE(eventually([&] { return !userId(); }));
    EXPECT_FALSE(*m_container->read(authUserProvider).latest());
    EXPECT_NE(dynamic_cast<LocalEventRepository *>(m_container->read(eventRepositoryProvider).get()), nullptr);
    // The reverse of the wait above: a loaded answer with no profile in it is required, so a
    // missing answer does not pass for a signed-out one.
    ASSERT_TRUE(eventually([&] {
        const std::optional<std::optional<Profile>> profile = m_container->read(profileProvider).latest();
        return profile && !*profile;
    }));
}

TEST_F(BackendProviders, ARenewedSessionKeepsTheRepositoriesTheListsAndTheProfile)
{
    const BackendUser user = LocalBackend::shared().createUser();
    // Set before signing in, so that the session is issued with the short lifetime and its renewal
    // falls within the 10 seconds of eventually().
    LocalBackend::shared().control(u"token-lifetime"_s, {{u"seconds"_s, 3}});
    start();
    // The first counter goes up on each report, the other two only on reports in a loading state,
    // so new data without a reload leaves them alone.
    int userReports = 0;
    int listLoads = 0;
    int profileLoads = 0;
    m_kept.push_back(m_container->listen(authUserProvider, [&](const auto &) { ++userReports; }));
    m_kept.push_back(m_container->listen(eventsProvider, [&](const auto &value) { listLoads += value.isLoading(); }));
    m_kept.push_back(
        m_container->listen(profileProvider, [&](const auto &value) { profileLoads += value.isLoading(); }));
    keep(deletionRequestedAtProvider);

    signIn(user);
    save(u"갱신 전"_s);
    ASSERT_TRUE(eventsListed({u"갱신 전"_s}));
    ASSERT_TRUE(eventually([&] { return m_container->read(profileProvider).hasValue(); }));
    // Holding this pointer keeps the repository alive, so a replacement could not reuse its
    // address and pass the comparison at the end.
    const auto repository = m_container->read(eventRepositoryProvider);
    const QString token = m_client->auth().currentSession()->accessToken;
    // Taken after the list and the profile have loaded, so the loads caused by signing in are not
    // held against the renewal.
    const int reportsBefore = userReports;
    const int listLoadsBefore = listLoads;
    const int profileLoadsBefore = profileLoads;

    ASSERT_TRUE(eventually([&] { return m_client->auth().currentSession()->accessToken != token; }))
        << "renewed before it ran out";
    ASSERT_TRUE(eventually([&] { return userReports > reportsBefore; })) << "the renewal reached the user stream";
    save(u"갱신 후"_s);
    ASSERT_TRUE(eventsListed({u"갱신 전"_s, u"갱신 후"_s})) << "the list goes on over the renewed session";
    EXPECT_EQ(userId(), user.id);
    EXPECT_EQ(m_container->read(eventRepositoryProvider), repository) << "the repository stays";
    EXPECT_EQ(listLoads, listLoadsBefore) << "the list never started again";
    EXPECT_EQ(profileLoads, profileLoadsBefore) << "the profile was not fetched again";
}

TEST_F(BackendProviders, TheListsGoFromOneUsersRowsToTheLocalOnesToAnothersRows)
{
    const BackendUser a = LocalBackend::shared().createUser();
    const BackendUser b = LocalBackend::shared().createUser();
    start();
    keep(eventsProvider);
    // Saved with nobody signed in, so it lands in the local database and has to show again once a
    // signs out.
    save(u"이 기기"_s);
    ASSERT_TRUE(eventsListed({u"이 기기"_s}));

    signIn(a);
    save(u"a의 일정"_s);
    ASSERT_TRUE(eventsListed({u"a의 일정"_s}));
    // A weak pointer, since a shared one would itself keep the repository alive and the expiry
    // check below could never succeed.
    const std::weak_ptr<EventRepository> repositoryOfA = m_container->read(eventRepositoryProvider);

    test::waitForTask(account().signOut());
    ASSERT_TRUE(eventsListed({u"이 기기"_s}));
    EXPECT_TRUE(eventually([&] { return repositoryOfA.expired(); })) << "nothing keeps a's tables";

    signIn(b);
    ASSERT_TRUE(eventsListed({})) << "none of a's rows";
}

TEST_F(BackendProviders, AUserSignedInFromTheStartNeverOpensTheLocalFile)
{
    const BackendUser user = LocalBackend::shared().createUser();
    {
        // The earlier client signs in, leaves its session in the directory and is destroyed with
        // this block, before start() opens the same directory.
        const auto earlier = LocalBackend::shared().client(m_sessions.path());
        test::waitForTask(earlier->auth().signInWithPassword(user.email, user.password));
    }
    start();
    // Read once without polling: the user has to be there as soon as start() returns.
    EXPECT_EQ(userId(), user.id) << "restored before the first frame";
    keep(eventsProvider);
    keep(themesProvider);
    keep(photosProvider);
    keep(notesProvider);
    // A missing database file proves something only after all four lists have loaded, since
    // loading is what could have opened it.
    ASSERT_TRUE(eventually([&] {
        return m_container->read(eventsProvider).hasValue() && m_container->read(themesProvider).hasValue() &&
               m_container->read(photosProvider).hasValue() && m_container->read(notesProvider).hasValue();
    }));
    EXPECT_TRUE(m_container->read(eventsProvider).latest()->isEmpty());
    EXPECT_FALSE(databaseFileExists());
}

} // namespace
} // namespace velto
