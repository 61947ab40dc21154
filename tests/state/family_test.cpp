#include "support/state_fixture.h"

#include <QString>

#include <utility>

namespace velto::state {
namespace {

using FamilyTest = test::StateTest;

TEST_F(FamilyTest, HoldsOneHolderPerKey)
{
    std::vector<int> computedFor;
    const auto square = providerFamily<int, int>("square", [&](Ref &, int key) {
        computedFor.push_back(key);
        return key * key;
    });
    const auto container = makeContainer();
    EXPECT_EQ(container->read(square(3)), 9);
    EXPECT_EQ(container->read(square(4)), 16);
    EXPECT_EQ(container->read(square(3)), 9);
    EXPECT_EQ(computedFor, (std::vector<int>{3, 4}));
}

TEST_F(FamilyTest, KeysArePairsToo)
{
    using RoomAndUser = std::pair<QString, QString>;
    int computations = 0;
    const auto joined = providerFamily<QString, RoomAndUser>("joined", [&](Ref &, const RoomAndUser &key) {
        ++computations;
        return key.first + u'/' + key.second;
    });
    const auto container = makeContainer();
    struct Case {
        RoomAndUser key;
        QString expected;
    };
    const Case cases[] = {
        {{QStringLiteral("r1"), QStringLiteral("a")}, QStringLiteral("r1/a")},
        {{QStringLiteral("r1"), QStringLiteral("b")}, QStringLiteral("r1/b")},
        {{QStringLiteral("r2"), QStringLiteral("a")}, QStringLiteral("r2/a")},
        {{QStringLiteral("r1"), QStringLiteral("a")}, QStringLiteral("r1/a")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(container->read(joined(c.key)), c.expected);
    EXPECT_EQ(computations, 3);
}

TEST_F(FamilyTest, InvalidatingTheFamilyComputesEveryBuiltMemberAgainAndNothingElse)
{
    std::vector<int> computedFor;
    const auto square = providerFamily<int, int>("square", [&](Ref &, int key) {
        computedFor.push_back(key);
        return key * key;
    });
    const auto cube = providerFamily<int, int>("cube", [&](Ref &, int key) {
        computedFor.push_back(-key);
        return key * key * key;
    });
    const auto container = makeContainer();
    std::vector<int> heard;
    const Subscription listened = container->listen(square(2), [&](int value) { heard.push_back(value); });
    (void)container->read(square(3));
    (void)container->read(cube(3));
    computedFor.clear();

    container->invalidate(square);
    settle();
    EXPECT_EQ(computedFor, std::vector<int>{2}) << "a listened member computes at the end of the turn";
    EXPECT_TRUE(heard.empty()) << "the same value is no change";
    EXPECT_EQ(container->read(square(3)), 9);
    EXPECT_EQ(container->read(cube(3)), 27);
    EXPECT_EQ(computedFor, (std::vector<int>{2, 3})) << "the other member on its next read; the other family never";
}

using AutoDisposeTest = test::StateTest;

TEST_F(AutoDisposeTest, AHolderNobodyWatchesGoesAtTheEndOfTheTurnAndComesBackFresh)
{
    int computations = 0;
    int disposals = 0;
    const auto counted = providerFamily<int, int>(
        "counted",
        [&](Ref &ref, int key) {
            ref.onDispose([&] { ++disposals; });
            ++computations;
            return key;
        },
        Options{.autoDispose = true});
    const auto container = makeContainer();
    (void)container->read(counted(1));
    (void)container->read(counted(1));
    EXPECT_EQ(disposals, 0);
    settle();
    EXPECT_EQ(disposals, 1);
    (void)container->read(counted(1));
    EXPECT_EQ(computations, 2);
}

TEST_F(AutoDisposeTest, WatchersKeepItAndItsSourcesAlive)
{
    std::vector<QString> disposed;
    const auto source = provider<int>(
        "source",
        [&](Ref &ref) {
            ref.onDispose([&] { disposed.push_back(QStringLiteral("source")); });
            return 1;
        },
        Options{.autoDispose = true});
    const auto derived = provider<int>(
        "derived",
        [&](Ref &ref) {
            ref.onDispose([&] { disposed.push_back(QStringLiteral("derived")); });
            return ref.watch(source) + 1;
        },
        Options{.autoDispose = true});
    const auto kept = provider<int>("kept", [&](Ref &ref) {
        ref.onDispose([&] { disposed.push_back(QStringLiteral("kept")); });
        return 0;
    });
    const auto container = makeContainer();
    (void)container->read(kept);
    auto subscription = std::make_unique<Subscription>(container->listen(derived, [](int) {}));
    settle();
    EXPECT_TRUE(disposed.empty());
    subscription.reset();
    EXPECT_TRUE(disposed.empty());
    settle();
    EXPECT_EQ(disposed, (std::vector<QString>{QStringLiteral("derived"), QStringLiteral("source")}));
}

TEST_F(AutoDisposeTest, OnDisposeAlsoRunsBeforeEachNewComputation)
{
    const auto cell = notifierProvider<test::Cell<int>>("cell");
    std::vector<int> cleaned;
    const auto tracked = provider<int>("tracked", [&](Ref &ref) {
        const int value = ref.watch(cell);
        ref.onDispose([&cleaned, value] { cleaned.push_back(value); });
        return value;
    });
    const auto container = makeContainer();
    (void)container->read(tracked);
    set(*container, cell, 1);
    (void)container->read(tracked);
    EXPECT_EQ(cleaned, std::vector<int>{0});
}

TEST_F(AutoDisposeTest, EndingTheContainerEndsDependantsBeforeTheirSources)
{
    std::vector<QString> ended;
    const auto database = provider<int>("database", [&](Ref &ref) {
        ref.onDispose([&] { ended.push_back(QStringLiteral("database")); });
        return 1;
    });
    const auto repository = provider<int>("repository", [&](Ref &ref) {
        ref.onDispose([&] { ended.push_back(QStringLiteral("repository")); });
        return ref.watch(database);
    });
    const auto list = provider<int>("list", [&](Ref &ref) {
        ref.onDispose([&] { ended.push_back(QStringLiteral("list")); });
        return ref.watch(repository);
    });
    auto container = makeContainer();
    (void)container->read(list);
    container.reset();
    EXPECT_EQ(ended,
              (std::vector<QString>{QStringLiteral("list"), QStringLiteral("repository"), QStringLiteral("database")}));
}

} // namespace
} // namespace velto::state
