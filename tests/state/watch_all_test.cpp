/*
 * Checks watchAll, which watches several providers for one owner object and hands all their values
 * to one callback. The callback runs at once during the call and afterwards at most once per turn,
 * so the tests collect what it heard in a vector and call settle() to end a turn. Asynchronous
 * providers arrive as AsyncValue with any error inside, while a failing plain provider has no
 * value to pass and holds the callback back. The watch lasts as long as its owner.
 */
#include "support/pending.h"
#include "support/state_fixture.h"

#include <QObject>
#include <QString>

#include <stdexcept>
#include <tuple>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace velto::state {
namespace {

using WatchAllTest = test::StateTest;
using Heard = std::tuple<int, QString, bool>;

TEST_F(WatchAllTest, CallsBackOnceWithEveryValueNowAndOncePerTurnInWhichAnyChanged)
{
    const auto count = notifierProvider<test::Cell<int>>("count");
    const auto name = notifierProvider<test::Cell<QString>>("name");
    const auto flag = notifierProvider<test::Cell<bool>>("flag");
    const auto container = makeContainer();
    QObject owner;
    std::vector<Heard> heard;
    // The callback takes its arguments in the order in which the providers are listed.
    container->watcher(&owner)->watchAll(
        count, name, flag, [&](int number, const QString &text, bool on) { heard.emplace_back(number, text, on); });
    EXPECT_EQ(heard, (std::vector<Heard>{{0, QString(), false}})) << "every value at once, none missing";

    set(*container, count, 1);
    set(*container, name, u"하나"_s);
    set(*container, flag, true);
    set(*container, count, 2);
    EXPECT_EQ(heard.size(), 1U) << "nothing before the end of the turn";
    settle();
    // Four changes in one turn give one call with the final values; count passed through 1 on its
    // way to 2, and nobody heard the 1.
    EXPECT_EQ(heard, (std::vector<Heard>{{0, QString(), false}, {2, u"하나"_s, true}}));

    set(*container, name, u"하나"_s);
    settle();
    EXPECT_EQ(heard.size(), 2U) << "an equal value is no change";
    set(*container, flag, false);
    settle();
    EXPECT_EQ(heard.back(), (Heard{2, u"하나"_s, false}));
}

TEST_F(WatchAllTest, PassesAsynchronousValuesAsTheyAreAndHoldsBackWhileAPlainOneFails)
{
    std::vector<test::Pending<int>> pending;
    const auto remote = asyncProvider<int>(
        "remote",
        [&](Ref &) -> QCoro::Task<int> {
            // A copy, since a later emplace_back may move the elements while this coroutine still
            // waits.
            const test::Pending<int> result = pending.emplace_back();
            co_return co_await result;
        },
        Options{.retry = false});
    const auto cell = notifierProvider<test::Cell<int>>("cell");
    const auto checked = provider<int>(
        "checked",
        [&](Ref &ref) {
            const int value = ref.watch(cell);
            // Lets the test switch the failure on and off through cell.
            if (value < 0)
                throw std::runtime_error("negative");
            return value;
        },
        Options{.retry = false});
    const auto container = makeContainer();
    QObject owner;
    struct Seen {
        bool loading;
        std::optional<int> latest;
        bool error;
        int checked;
        // Needed to compare whole vectors of Seen in the expectations.
        bool operator==(const Seen &) const = default;
    };
    std::vector<Seen> seen;
    container->watcher(&owner)->watchAll(remote, checked, [&](const AsyncValue<int> &value, int plain) {
        seen.push_back({value.isLoading(), value.latest(), value.hasError(), plain});
    });
    pending[0].resolve(5);
    settle();
    set(*container, cell, -1);
    settle();
    // Starts remote a second time while checked is failing, which creates pending[1]. Neither its
    // loading state nor its error below may reach the callback yet.
    container->invalidate(remote);
    settle();
    pending[1].fail(std::make_exception_ptr(std::runtime_error("offline")));
    settle();
    EXPECT_EQ(seen, (std::vector<Seen>{{true, std::nullopt, false, 0}, {false, 5, false, 0}}))
        << "nothing while the plain provider fails";

    set(*container, cell, 3);
    settle();
    // Once checked has a value again, the callback gets the current state of both: remote failed
    // in the meantime but still carries 5 as its latest value.
    EXPECT_EQ(seen.back(), (Seen{false, 5, true, 3})) << "the failure stays in the asynchronous value";

    QObject late;
    set(*container, cell, -2);
    // A new watch owes its caller a first callback at once, and with checked failing there is no
    // value for it. So the error is thrown to the caller, unlike in a running watch, which just
    // waits.
    EXPECT_THROW(container->watcher(&late)->watchAll(remote, checked, [](const AsyncValue<int> &, int) {}),
                 std::runtime_error);
}

TEST_F(WatchAllTest, EndsWithItsOwnerAndLetsItsProvidersGo)
{
    const auto cell = notifierProvider<test::Cell<int>>("cell");
    int disposals = 0;
    const auto doubled = provider<int>(
        "doubled",
        [&](Ref &ref) {
            // Registered anew by each computation, so it counts both the end of a computation's
            // result and the final disposal.
            ref.onDispose([&] { ++disposals; });
            return ref.watch(cell) * 2;
        },
        Options{.autoDispose = true});
    const auto tripled = provider<int>(
        "tripled", [&](Ref &ref) { return ref.watch(cell) * 3; }, Options{.autoDispose = true});
    const auto container = makeContainer();
    auto owner = std::make_unique<QObject>();
    std::vector<std::pair<int, int>> heard;
    container->watcher(owner.get())->watchAll(doubled, tripled, [&](int two, int three) {
        heard.emplace_back(two, three);
    });
    set(*container, cell, 1);
    settle();
    EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{0, 0}, {2, 3}}));

    // A new owner in the same turn, as a screen built anew, gets a watch of its own.
    owner = std::make_unique<QObject>();
    std::vector<std::pair<int, int>> heardAgain;
    // The providers are listed the other way round than for the first owner; the callback swaps
    // them back, so the pairs in both vectors read (two, three).
    container->watcher(owner.get())->watchAll(tripled, doubled, [&](int three, int two) {
        heardAgain.emplace_back(two, three);
    });
    set(*container, cell, 2);
    settle();
    EXPECT_EQ(heard.size(), 2U) << "the first owner is gone";
    EXPECT_EQ(heardAgain, (std::vector<std::pair<int, int>>{{2, 3}, {4, 6}}));
    // One for the change to 1 and one for the change to 2. Swapping the owners adds none: doubled
    // is unwatched for a moment, but a new watch takes it up before the turn ends.
    EXPECT_EQ(disposals, 2) << "only before each new computation while watched";

    owner.reset();
    // Disposal waits for the end of the turn, so the count rises here and not at reset().
    settle();
    EXPECT_EQ(disposals, 3) << "dropped once nobody watches";
}

} // namespace
} // namespace velto::state
