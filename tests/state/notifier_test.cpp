/*
 * Checks notifiers, which are objects that hold a state and can change it themselves. The
 * container keeps one instance while its build runs again whenever something it watches changes,
 * and each build replaces the state. Between builds the state is set directly, and an equal one
 * goes unnoticed. Work that outlives a build has to find out whether its notifier still exists
 * before touching it.
 */
#include "support/pending.h"
#include "support/state_fixture.h"

#include <QString>

#include <optional>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace velto::state {
namespace {

using NotifierTest = test::StateTest;

// At namespace scope because Greeting's build refers to it. It only names the provider; the value
// lives in each test's container.
const auto userId = notifierProvider<test::Cell<QString>>("userId");

// Counts its instances and builds; its state starts from the watched user id.
class Greeting : public Notifier<QString>
{
public:
    // Shared by all instances, so the test using them sets both counters to zero first.
    static inline int instances = 0;
    static inline int builds = 0;

    Greeting() { ++instances; }

    QString build(Ref &ref) override
    {
        ++builds;
        return u"hello "_s + ref.watch(userId);
    }
    // Changes the state without a build, so the result lasts only until the watched user id causes
    // the next one.
    void shout() { setState(state().toUpper()); }
};

TEST_F(NotifierTest, TheInstanceSurvivesRebuildsOfItselfAndOfItsDependants)
{
    Greeting::instances = 0;
    Greeting::builds = 0;
    const auto greeting = notifierProvider<Greeting>("greeting");
    const auto unrelated = notifierProvider<test::Cell<int>>("unrelated");
    int dependantComputations = 0;
    const auto dependant = provider<QString>("dependant", [&](Ref &ref) {
        ++dependantComputations;
        return ref.watch(greeting) + QString::number(ref.watch(unrelated));
    });
    const auto container = makeContainer();
    const Subscription keep = container->listen(dependant, [](const QString &) {});
    // The raw pointer may be kept because builds do not replace the instance, which the end of the
    // test confirms by address and by count.
    Greeting *const instance = &container->notifier(greeting);

    set(*container, unrelated, 1);
    settle();
    EXPECT_EQ(dependantComputations, 2);
    // Only the dependant watches the unrelated cell, so the greeting it also uses is not built
    // again.
    EXPECT_EQ(Greeting::builds, 1);

    instance->shout();
    settle();
    EXPECT_EQ(container->read(dependant), u"HELLO 1"_s);
    EXPECT_EQ(Greeting::builds, 1);

    set(*container, userId, u"mina"_s);
    settle();
    // The build caused by the new id starts afresh from that id, so the upper-case state is gone.
    EXPECT_EQ(container->read(dependant), u"hello mina1"_s);
    EXPECT_EQ(Greeting::builds, 2);
    EXPECT_EQ(&container->notifier(greeting), instance);
    EXPECT_EQ(Greeting::instances, 1);
}

TEST_F(NotifierTest, AnEqualStateIsNoChange)
{
    const auto cell = notifierProvider<test::Cell<int>>("cell");
    int computations = 0;
    const auto dependant = provider<int>("dependant", [&](Ref &ref) {
        ++computations;
        return ref.watch(cell);
    });
    const auto container = makeContainer();
    const Subscription keep = container->listen(dependant, [](int) {});
    set(*container, cell, 0);
    // The cell already holds 0, so setting 0 must not reach the dependant; its one computation is
    // the one made on listening.
    settle();
    EXPECT_EQ(computations, 1);
}

// Sets its state while it is still being built. That is refused with a logic error, so reading
// gives neither the 1 nor the returned 0.
class SelfSetting : public Notifier<int>
{
public:
    int build(Ref &) override
    {
        setState(1);
        return 0;
    }
};

TEST_F(NotifierTest, ItsStateIsTheResultOfItsBuildNotASetStateDuringIt)
{
    const auto selfSetting = notifierProvider<SelfSetting>("selfSetting");
    const auto container = makeContainer();
    EXPECT_THROW((void)container->read(selfSetting), std::logic_error);
}

// Loads in the background, as the per-user preference providers do.
class Loader : public Notifier<int>
{
public:
    // Static because the container creates the notifier, leaving the test no instance to hand a
    // result to. Each case puts in a new one.
    static inline test::Pending<int> stored;
    static inline std::optional<bool> aliveAfterLoad;

    int build(Ref &) override
    {
        (void)load();
        // The load has only run up to its await by now, so the state starts at 0 and the loaded
        // value is set after the build.
        return 0;
    }

private:
    [[nodiscard]] QCoro::Task<> load()
    {
        // Taken before the await, while the notifier certainly exists. Afterwards the object may
        // be gone, so only this local and static members are used until the token has been
        // checked.
        const AliveToken token = alive();
        const int value = co_await stored;
        aliveAfterLoad = static_cast<bool>(token);
        if (token)
            setState(value);
    }
};

TEST_F(NotifierTest, BackgroundWorkCanTellWhetherItsNotifierIsStillThere)
{
    struct Case {
        const char *name;
        bool watched;
        std::optional<int> expectedState;
    };
    // When watched, the state goes from 0 to the loaded 5. When only read, the notifier is
    // disposed in the settle, so there is no state to check.
    const Case cases[] = {{"still watched", true, 5}, {"disposed meanwhile", false, std::nullopt}};
    for (const Case &c : cases) {
        Loader::stored = {};
        Loader::aliveAfterLoad.reset();
        const auto loader = notifierProvider<Loader>("loader", Options{.autoDispose = true});
        const auto container = makeContainer();
        std::optional<Subscription> keep;
        if (c.watched)
            keep = container->listen(loader, [](int) {});
        else
            (void)container->read(loader);
        settle();
        Loader::stored.resolve(5);
        // An empty optional would also fail here, so this proves that the load resumed in both
        // cases, even after its notifier had gone.
        EXPECT_EQ(Loader::aliveAfterLoad, c.watched) << c.name;
        if (c.expectedState) {
            EXPECT_EQ(container->read(loader), *c.expectedState) << c.name;
        }
    }
}

} // namespace
} // namespace velto::state
