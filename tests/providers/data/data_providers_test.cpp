/*
 * Checks the local data layer as the graph builds it: which repositories it supplies, when the
 * database file appears, how long the database lives, and whether rows written through the
 * repositories reach the list providers. Each test makes its own container over a temporary data
 * folder. Tests that open the file cancel their subscriptions before they end the graph, and then
 * either wait for the database to be released or check that it is closed.
 */
#include "providers/account/account_providers.h"
#include "providers/data/data_providers.h"
#include "repositories/local_event_repository.h"
#include "repositories/local_photo_repository.h"
#include "repositories/local_theme_repository.h"
#include "support/scripted_account.h"
#include "support/state_fixture.h"
#include "support/temp_app_data.h"
#include "support/test_records.h"
#include "support/wait_for_task.h"

#include <QFileInfo>
#include <QTest>

#include <algorithm>
#include <functional>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

class DataProviders : public test::StateTest
{
protected:
    // A failed assertion here keeps the test body from running without a usable folder.
    void SetUp() override { ASSERT_TRUE(m_data.isValid()); }

    [[nodiscard]] bool databaseFileExists() const
    {
        return QFileInfo::exists(m_data.filePath(LocalDatabase::fileName));
    }

    // Ends the graph and waits until its database has let go of the file, which is closed on the
    // database's own thread.
    static void endGraph(std::unique_ptr<state::Container> container)
    {
        // A weak pointer watches the database without keeping it alive; a shared one held here
        // would keep the wait below from ever succeeding.
        const std::weak_ptr<LocalDatabase> database = container->read(databaseProvider);
        // The container is taken by value, so the caller has given up its ownership and this reset
        // really ends the graph.
        container.reset();
        EXPECT_TRUE(QTest::qWaitFor([&] { return database.expired(); }));
    }

    test::TempAppData m_data;
};

TEST_F(DataProviders, TheRepositoriesAreLocalAndShareOneDatabase)
{
    const auto container = makeContainer();
    const auto events = container->read(eventRepositoryProvider);
    // The casts look at the concrete types behind the repository interfaces, since the providers
    // hand out the interfaces.
    EXPECT_NE(dynamic_cast<LocalEventRepository *>(events.get()), nullptr);
    EXPECT_NE(dynamic_cast<LocalThemeRepository *>(container->read(themeRepositoryProvider).get()), nullptr);
    EXPECT_NE(dynamic_cast<LocalPhotoRepository *>(container->read(photoRepositoryProvider).get()), nullptr);
    EXPECT_NE(dynamic_cast<LocalNoteRepository *>(container->read(noteRepositoryProvider).get()), nullptr);
    EXPECT_EQ(container->read(eventRepositoryProvider), events) << "built once";
    EXPECT_FALSE(databaseFileExists()) << "a repository alone opens nothing";
}

TEST_F(DataProviders, TheFileIsOpenedWhenTheFirstListIsWanted)
{
    auto container = makeContainer();
    EXPECT_FALSE(databaseFileExists());
    // Listening is what makes the list wanted. The value arrives later, so the test waits for it
    // before it looks for the file.
    state::Subscription keep = container->listen(eventsProvider, [](const auto &) {});
    ASSERT_TRUE(settleUntil([&] { return container->read(eventsProvider).hasValue(); }));
    EXPECT_TRUE(databaseFileExists());
    EXPECT_TRUE(container->read(eventsProvider).latest()->isEmpty());
    keep.cancel();
    endGraph(std::move(container));
}

TEST_F(DataProviders, TheDatabaseIsClosedOnlyWhenTheGraphEnds)
{
    const auto account = std::make_shared<test::ScriptedAuthService>();
    auto container = makeContainer(test::scriptedAccount(account, std::make_shared<QStringList>()));
    state::Subscription keep = container->listen(eventRepositoryProvider, [](const auto &) {});
    // The test holds its own reference so that it can still question the database after the graph
    // has ended. That is also why it resets the container itself instead of calling endGraph,
    // which waits for the last reference to go.
    const std::shared_ptr<LocalDatabase> database = container->read(databaseProvider);
    // First a user is reported, then nobody, so the same database has to survive both a sign-in
    // and a sign-out.
    for (const std::optional<AppUser> &user : {std::optional(AppUser{.id = u"a"_s}), std::optional<AppUser>()}) {
        account->report(user);
        settle();
        EXPECT_EQ(container->read(databaseProvider), database) << "the database outlives changes of user";
        EXPECT_FALSE(database->isClosed());
    }

    keep.cancel();
    container.reset();
    EXPECT_TRUE(database->isClosed());
}

TEST_F(DataProviders, EachListShowsItsRepositorysRows)
{
    auto container = makeContainer();
    std::vector<state::Subscription> keep;
    keep.push_back(container->listen(eventsProvider, [](const auto &) {}));
    keep.push_back(container->listen(themesProvider, [](const auto &) {}));
    keep.push_back(container->listen(photosProvider, [](const auto &) {}));
    keep.push_back(container->listen(notesProvider, [](const auto &) {}));

    const QDate day(2026, 3, 7);
    const Event event = test::plainEvent(u"치과"_s, test::at(2026, 3, 7, 10));
    const EventTheme theme{.id = u"t1"_s, .name = u"일"_s, .colorValue = 0xFF336699};
    const DayPhoto photo = test::plainPhoto(day, test::at(2026, 3, 7, 12));
    const DayNote note{.day = day, .text = u"메모"_s, .updatedAt = test::at(2026, 3, 7, 13)};
    // The rows go to the repositories while the lists are already listened to. Nothing is
    // invalidated by hand, so the lists have to pick up the changes themselves.
    test::waitForTask(container->read(eventRepositoryProvider)->save(event));
    test::waitForTask(container->read(themeRepositoryProvider)->save(theme));
    test::waitForTask(container->read(photoRepositoryProvider)->addAll({photo}));
    test::waitForTask(container->read(noteRepositoryProvider)->save(note));

    // Whether each list holds the row written through its repository (the themes list also holds
    // the store's starting themes).
    const auto listed = [&] {
        // The lists are read anew on each check. One that has no value yet counts as empty, so the
        // answer is simply no until its row arrives.
        const auto has = [](const auto &list, const auto &key) {
            return std::ranges::any_of(list.latestOr({}), [&](const auto &row) { return key(row); });
        };
        return has(container->read(eventsProvider), [&](const Event &row) { return row.id == event.id; }) &&
               has(container->read(themesProvider), [&](const EventTheme &row) { return row.id == theme.id; }) &&
               has(container->read(photosProvider), [&](const DayPhoto &row) { return row.id == photo.id; }) &&
               has(container->read(notesProvider), [&](const DayNote &row) { return row.text == note.text; });
    };
    // All four rows must be present in the same check, whichever list is updated last.
    EXPECT_TRUE(settleUntil(listed));
    keep.clear();
    endGraph(std::move(container));
}

} // namespace
} // namespace velto
