/*
 * Covers provider families and the life of providers. A family called with a key names one member,
 * and the container computes that member when it is first read and then holds its value. Members
 * that dispose themselves last until the end of a turn in which nobody watches them, and a later
 * read builds them anew. Cleanups registered during a computation run before the next one, on
 * disposal, or when the container ends, with dependants ahead of their sources.
 */
#include "support/state_fixture.h"

#include <QString>

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace velto::state {
namespace {

using FamilyTest = test::StateTest;

TEST_F(FamilyTest, HoldsOneProviderPerKey)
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
    // Three reads but two computations: the second read of key 3 gets the held 9, although the
    // call made the provider handle again.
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
    // The second and third keys each share one half with the first, so both halves must count. The
    // fourth repeats the first, hence three computations for four reads.
    const Case cases[] = {
        {{u"r1"_s, u"a"_s}, u"r1/a"_s},
        {{u"r1"_s, u"b"_s}, u"r1/b"_s},
        {{u"r2"_s, u"a"_s}, u"r2/a"_s},
        {{u"r1"_s, u"a"_s}, u"r1/a"_s},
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
        // Records the negated key so that both families can share one list: a computation of
        // cube(3) would show up as -3.
        computedFor.push_back(-key);
        return key * key * key;
    });
    const auto container = makeContainer();
    std::vector<int> heard;
    const Subscription listened = container->listen(square(2), [&](int value) { heard.push_back(value); });
    (void)container->read(square(3));
    (void)container->read(cube(3));
    // Forgets the computations made while setting up, so that only those caused by the
    // invalidation are counted.
    computedFor.clear();

    container->invalidate(square);
    settle();
    EXPECT_EQ(computedFor, std::vector<int>{2}) << "a listened member computes at the end of the turn";
    EXPECT_TRUE(heard.empty()) << "the same value is no change";
    // Nobody listens to this member, so it was merely marked; this read is what computes it and
    // adds the 3 expected below.
    EXPECT_EQ(container->read(square(3)), 9);
    EXPECT_EQ(container->read(cube(3)), 27);
    EXPECT_EQ(computedFor, (std::vector<int>{2, 3})) << "the other member on its next read; the other family never";
}

using AutoDisposeTest = test::StateTest;

TEST_F(AutoDisposeTest, AProviderNobodyWatchesGoesAtTheEndOfTheTurnAndComesBackFresh)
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
    // Ends the turn. Until then the two reads above shared one computation, although nothing
    // watched the provider.
    settle();
    EXPECT_EQ(disposals, 1);
    (void)container->read(counted(1));
    // One computation served the first two reads and another the read after the disposal.
    EXPECT_EQ(computations, 2);
}

TEST_F(AutoDisposeTest, WatchersKeepItAndItsSourcesAlive)
{
    std::vector<QString> disposed;
    const auto source = provider<int>(
        "source",
        [&](Ref &ref) {
            ref.onDispose([&] { disposed.push_back(u"source"_s); });
            return 1;
        },
        Options{.autoDispose = true});
    const auto derived = provider<int>(
        "derived",
        [&](Ref &ref) {
            ref.onDispose([&] { disposed.push_back(u"derived"_s); });
            return ref.watch(source) + 1;
        },
        Options{.autoDispose = true});
    // The counterexample: it is not watched either, but without automatic disposal it must stay,
    // so its name may not appear in the list at the end.
    const auto kept = provider<int>("kept", [&](Ref &ref) {
        ref.onDispose([&] { disposed.push_back(u"kept"_s); });
        return 0;
    });
    const auto container = makeContainer();
    (void)container->read(kept);
    // Held by pointer so that the subscription can be ended in the middle of the test.
    auto subscription = std::make_unique<Subscription>(container->listen(derived, [](int) {}));
    settle();
    EXPECT_TRUE(disposed.empty());
    subscription.reset();
    // Losing the last listener disposes nothing on the spot; that waits for the end of the turn.
    EXPECT_TRUE(disposed.empty());
    settle();
    // The source had no listener of its own and was kept by the derived provider's watch, so it
    // goes after it, in the same turn.
    EXPECT_EQ(disposed, (std::vector<QString>{u"derived"_s, u"source"_s}));
}

TEST_F(AutoDisposeTest, OnDisposeAlsoRunsBeforeEachNewComputation)
{
    const auto cell = notifierProvider<test::Cell<int>>("cell");
    std::vector<int> cleaned;
    const auto tracked = provider<int>("tracked", [&](Ref &ref) {
        const int value = ref.watch(cell);
        // Copies the value, since the local is gone by the time the cleanup runs. Each cleanup
        // thus reports the computation it belongs to.
        ref.onDispose([&cleaned, value] { cleaned.push_back(value); });
        return value;
    });
    const auto container = makeContainer();
    (void)container->read(tracked);
    set(*container, cell, 1);
    (void)container->read(tracked);
    // The second read first cleans up after the computation that saw 0, then computes 1. The
    // cleanup for 1 is still outstanding, so the list holds 0 alone.
    EXPECT_EQ(cleaned, std::vector<int>{0});
}

TEST_F(AutoDisposeTest, EndingTheContainerEndsDependantsBeforeTheirSources)
{
    // Declared before the container, because the cleanups write to it while the container ends.
    std::vector<QString> ended;
    const auto database = provider<int>("database", [&](Ref &ref) {
        ref.onDispose([&] { ended.push_back(u"database"_s); });
        return 1;
    });
    const auto repository = provider<int>("repository", [&](Ref &ref) {
        ref.onDispose([&] { ended.push_back(u"repository"_s); });
        return ref.watch(database);
    });
    const auto list = provider<int>("list", [&](Ref &ref) {
        ref.onDispose([&] { ended.push_back(u"list"_s); });
        return ref.watch(repository);
    });
    auto container = makeContainer();
    (void)container->read(list);
    container.reset();
    // In this order a cleanup can still rely on what its provider was built from. It all happens
    // within the reset, without settling.
    EXPECT_EQ(ended, (std::vector<QString>{u"list"_s, u"repository"_s, u"database"_s}));
}

} // namespace
} // namespace velto::state
