/*
 * Checks the providers that depend on who is signed in. A test builds a container, mostly on a
 * scripted auth service, listens to the providers it cares about, and then reports users and reads
 * the results back. The service keeps the questions it was asked, and the table factory notes each
 * table it makes, so the tests can count rebuilds and requests as well as compare values.
 * Repositories are told apart by their concrete type: local ones while nobody is signed in,
 * backend ones for a user. A report has to be settled before its effects can be read.
 */
#include "providers/account/account_providers.h"
#include "providers/data/data_providers.h"
#include "repositories/local_event_repository.h"
#include "repositories/local_photo_repository.h"
#include "repositories/local_theme_repository.h"
#include "repositories/supabase_event_repository.h"
#include "repositories/supabase_photo_repository.h"
#include "repositories/supabase_theme_repository.h"
#include "support/scoped_environment.h"
#include "support/scripted_account.h"
#include "support/state_fixture.h"
#include "support/temp_app_data.h"

#include <QList>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using UserValue = state::AsyncValue<std::optional<AppUser>>;

// Holds the scripted service and the table log through shared pointers, so a test can go on
// steering the service and reading the log after a container was built on them.
class AccountProviders : public test::StateTest
{
protected:
    // A failed assertion here keeps the test body from running without a usable data folder.
    void SetUp() override { ASSERT_TRUE(m_data.isValid()); }

    // A graph on the scripted account, whose tables are noted as "table:user".
    [[nodiscard]] std::unique_ptr<state::Container> withAccount()
    {
        return makeContainer(test::scriptedAccount(m_service, m_tables));
    }

    // Changes the user and lets the pending work finish, so that a read right after it sees the
    // outcome.
    void report(std::optional<AppUser> user)
    {
        m_service->report(std::move(user));
        settle();
    }

    test::TempAppData m_data;
    std::shared_ptr<test::ScriptedAuthService> m_service = std::make_shared<test::ScriptedAuthService>();
    std::shared_ptr<QStringList> m_tables = std::make_shared<QStringList>();
};

// T is named by the caller and Repository is deduced. A null pointer counts as no match, because
// dynamic_cast gives null for it.
template <typename T, typename Repository>
[[nodiscard]] bool is(const std::shared_ptr<Repository> &repository)
{
    return dynamic_cast<T *>(repository.get()) != nullptr;
}

TEST_F(AccountProviders, ConfiguredOnlyWithBothTheAddressAndTheKey)
{
    struct Case {
        const char *url;
        const char *key;
        bool configured;
    };
    // Spaces around a value do not matter, and a value made only of spaces counts as missing.
    const Case cases[] = {
        {"https://example.supabase.co", "publishable", true},
        {" https://example.supabase.co ", " publishable ", true},
        {"https://example.supabase.co", "  ", false},
        {"", "publishable", false},
        {"", "", false},
    };
    for (const Case &c : cases) {
        // Both variables have to be set before the container below reads them, and they apply to
        // this round alone.
        const test::ScopedEnvironment address("VELTO_SUPABASE_URL", c.url);
        const test::ScopedEnvironment key("VELTO_SUPABASE_KEY", c.key);
        // Each round has a container of its own, so no value read in an earlier round can be given
        // again.
        EXPECT_EQ(makeContainer()->read(supabaseConfiguredProvider), c.configured) << c.url << " / " << c.key;
    }
}

TEST_F(AccountProviders, WithoutABackendClientEverythingOfTheAccountIsAbsent)
{
    const auto container = makeContainer();
    EXPECT_EQ(container->read(backendClientProvider), nullptr);
    EXPECT_EQ(container->read(authServiceProvider), nullptr);
    EXPECT_FALSE(container->read(remoteTableFactoryProvider));

    std::vector<state::Subscription> keep;
    QList<UserValue> users;
    // Records each value delivered, so the count below also shows that no second value followed.
    keep.push_back(container->listen(authUserProvider, [&](const UserValue &value) { users.append(value); }));
    keep.push_back(container->listen(profileProvider, [](const auto &) {}));
    keep.push_back(container->listen(deletionRequestedAtProvider, [](const auto &) {}));
    settle();
    ASSERT_EQ(users.size(), 1) << "one value";
    // There are two levels here: the outer one says that a value has arrived, the inner one
    // whether it holds a user. Nobody signed in is thus a finished answer, not a provider still
    // loading.
    ASSERT_TRUE(users[0].latest());
    EXPECT_FALSE(*users[0].latest()) << "and it is absent";
    EXPECT_FALSE(container->read(signedInUserIdProvider));
    const std::optional<std::optional<Profile>> profile = container->read(profileProvider).latest();
    ASSERT_TRUE(profile);
    EXPECT_FALSE(*profile);
    const state::AsyncValue<std::optional<QDateTime>> deletion = container->read(deletionRequestedAtProvider);
    ASSERT_TRUE(deletion.hasValue());
    EXPECT_FALSE(*deletion.latest());
    // Events still have a place to go without a backend: the local repository takes over.
    EXPECT_TRUE(is<LocalEventRepository>(container->read(eventRepositoryProvider)));
}

TEST_F(AccountProviders, TheSessionPreferenceIsTheDevicesOwn)
{
    const auto preference = makeContainer()->read(sessionPreferenceProvider);
    EXPECT_NE(dynamic_cast<PrefsSessionPreference *>(preference.get()), nullptr);
}

TEST_F(AccountProviders, AChangeOfUserRebuildsThePerUserProvidersButARenewedSessionDoesNot)
{
    const auto container = withAccount();
    // Held until the end of the test, so that the providers stay listened to while the user
    // changes.
    std::vector<state::Subscription> keep;
    keep.push_back(container->listen(eventRepositoryProvider, [](const auto &) {}));
    keep.push_back(container->listen(themeRepositoryProvider, [](const auto &) {}));
    keep.push_back(container->listen(photoRepositoryProvider, [](const auto &) {}));
    keep.push_back(container->listen(noteRepositoryProvider, [](const auto &) {}));
    keep.push_back(container->listen(profileProvider, [](const auto &) {}));
    keep.push_back(container->listen(deletionRequestedAtProvider, [](const auto &) {}));
    settle();

    // One report and what should follow: whether the event repository is a new object, which
    // tables were made, and which user ids the service was asked about.
    struct Step {
        const char *name;
        std::optional<AppUser> user;
        bool rebuilt;
        QStringList tables; // made by the step
        QStringList questions;
    };
    const AppUser a{.id = u"a"_s, .email = u"a@example.test"_s};
    const AppUser b{.id = u"b"_s, .email = u"b@example.test"_s};
    // In name order; the themes take the events table as well.
    const auto tablesOf = [](const QString &user) {
        // The test sorts the log before comparing, so this list has to be in sorted order; events
        // is there twice, once for the event repository and once for the themes.
        return QStringList{u"day_notes:"_s + user, u"day_photos:"_s + user, u"event_themes:"_s + user,
                           u"events:"_s + user, u"events:"_s + user};
    };
    // The order matters, as each step starts from the user the one before it left. The renewed
    // session passes an equal but separate AppUser, so nothing may depend on it being the same
    // object. Signing out rebuilds the repository too, but makes no tables and asks nothing.
    const Step steps[] = {
        {"signing in as a", a, true, tablesOf(u"a"_s), {u"a"_s}},
        {"a renewed session of a, as a new report of the same user", AppUser(a), false, {}, {}},
        {"signing out", std::nullopt, true, {}, {}},
        {"signing in as b", b, true, tablesOf(u"b"_s), {u"b"_s}},
    };
    auto before = container->read(eventRepositoryProvider);
    EXPECT_TRUE(is<LocalEventRepository>(before)) << "nobody is signed in yet";
    EXPECT_TRUE(m_service->profileQuestions.isEmpty()) << "nobody to ask about";
    for (const Step &step : steps) {
        // Emptied before the report, so that the logs hold only what this step caused.
        m_tables->clear();
        m_service->profileQuestions.clear();
        m_service->deletionQuestions.clear();
        report(step.user);

        const auto events = container->read(eventRepositoryProvider);
        // This compares object addresses. before still owns the old repository, so a new one
        // cannot happen to get the same address.
        EXPECT_EQ(events != before, step.rebuilt) << step.name;
        before = events;
        EXPECT_EQ(container->read(signedInUserIdProvider), step.user ? std::optional(step.user->id) : std::nullopt)
            << step.name;
        // The order in which the providers are built is not part of the check.
        m_tables->sort();
        EXPECT_EQ(*m_tables, step.tables) << step.name;
        EXPECT_EQ(m_service->profileQuestions, step.questions) << step.name;
        EXPECT_EQ(m_service->deletionQuestions, step.questions) << step.name;

        const bool backend = step.user.has_value();
        EXPECT_EQ(is<SupabaseEventRepository>(events), backend) << step.name;
        EXPECT_EQ(is<SupabaseThemeRepository>(container->read(themeRepositoryProvider)), backend) << step.name;
        EXPECT_EQ(is<SupabasePhotoRepository>(container->read(photoRepositoryProvider)), backend) << step.name;
        EXPECT_EQ(is<SupabaseNoteRepository>(container->read(noteRepositoryProvider)), backend) << step.name;
        const std::optional<std::optional<Profile>> profile = container->read(profileProvider).latest();
        ASSERT_TRUE(profile) << step.name;
        // The scripted profile has the user's id as its nickname, which shows that it belongs to
        // the current user and was not left over from the one before.
        EXPECT_EQ(*profile ? std::optional((*profile)->nickname) : std::nullopt,
                  step.user ? std::optional(step.user->id) : std::nullopt)
            << step.name;
    }
}

TEST_F(AccountProviders, AUserSignedInFromTheStartIsThereBeforeTheFirstReport)
{
    // Goes to the service directly and not through report(), so nothing is settled and the reads
    // below see the state before the first report has arrived.
    m_service->report(AppUser{.id = u"a"_s});
    const auto container = withAccount();
    const state::Subscription keep = container->listen(eventRepositoryProvider, [](const auto &) {});
    EXPECT_TRUE(container->read(authUserProvider).isLoading()) << "the report is still on its way";
    // The id is known although the user is still loading, which is why the first repository is
    // already the backend one.
    EXPECT_EQ(container->read(signedInUserIdProvider), u"a"_s);
    const auto events = container->read(eventRepositoryProvider);
    EXPECT_TRUE(is<SupabaseEventRepository>(events)) << "the local file is never wanted";

    settle();
    EXPECT_TRUE(container->read(authUserProvider).hasValue());
    // The same pointer as before: the report that has now arrived causes no second build.
    EXPECT_EQ(container->read(eventRepositoryProvider), events) << "the report repeats the same user";
}

// A server out of reach is asked again for as long as it takes, 200 ms later and doubling up to
// 6.4 s between questions, and the answer is taken as soon as it comes: the provider loads meanwhile
// and never settles on a failure, which would leave the user stranded.
TEST_F(AccountProviders, ThePendingDeletionIsAskedAgainUntilTheServerAnswers)
{
    // settledAfter is the sum of the waits between the questions, and questions is the number of
    // failures plus the one that gets an answer.
    struct Case {
        const char *name;
        std::optional<QDateTime> requested;
        int failures;
        std::chrono::milliseconds settledAfter;
        qsizetype questions;
    };
    const QDateTime requested(QDate(2026, 3, 7), QTime(9, 30));
    // Two failures cost 200 + 400 = 600 ms and take three questions.
    const Case cases[] = {
        {"a pending deletion", requested, 0, std::chrono::milliseconds(0), 1},
        {"nothing pending", std::nullopt, 0, std::chrono::milliseconds(0), 1},
        {"two failures, then the answer", requested, 2, std::chrono::milliseconds(600), 3},
        // 200 + 400 + 800 + 1,600 + 3,200 ms, then fifteen waits of 6.4 s.
        {"out of reach for over a minute", std::nullopt, 20, std::chrono::milliseconds(102200), 21},
    };
    for (const Case &c : cases) {
        // Replaced before withAccount(), which hands the current service to the container, so that
        // each case starts with no questions asked.
        m_service = std::make_shared<test::ScriptedAuthService>();
        m_service->deletionRequested = c.requested;
        m_service->deletionFailures = c.failures;
        const auto container = withAccount();
        const state::Subscription keep = container->listen(deletionRequestedAtProvider, [](const auto &) {});
        // Signing in asks the first question at once, and the waits are counted from here.
        report(AppUser{.id = u"a"_s});
        if (c.settledAfter.count() > 0) {
            // One millisecond before the last wait ends, every question but the final one has been
            // asked: after 599 ms of the 600 that is two of three.
            advance(c.settledAfter - std::chrono::milliseconds(1));
            const state::AsyncValue<std::optional<QDateTime>> waiting = container->read(deletionRequestedAtProvider);
            EXPECT_TRUE(waiting.isLoading()) << c.name << ": loading while it asks again";
            EXPECT_FALSE(waiting.hasError()) << c.name;
            EXPECT_EQ(m_service->deletionQuestions.size(), c.questions - 1) << c.name;
        }
        // This passes the moment of the answer and then goes on for longer than nine of the
        // longest waits, so a question asked after the answer would show in the count.
        advance(std::chrono::seconds(60));
        const state::AsyncValue<std::optional<QDateTime>> value = container->read(deletionRequestedAtProvider);
        EXPECT_FALSE(value.isLoading()) << c.name;
        EXPECT_FALSE(value.hasError()) << c.name;
        ASSERT_TRUE(value.hasValue()) << c.name;
        // With nothing pending the inner value is empty, and that has to arrive as an answer just
        // as a date does.
        EXPECT_EQ(*value.latest(), c.requested) << c.name;
        EXPECT_EQ(m_service->deletionQuestions.size(), c.questions) << c.name << ": never asked after that";
    }
}

} // namespace
} // namespace velto
