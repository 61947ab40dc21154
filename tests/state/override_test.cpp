/*
 * Exercises replacing a provider's value or its computation for a single container. Providers are
 * declared as locals, a list of overrides is handed to makeContainer, and the results are read
 * back through that container. The first test then makes a second container from the same provider
 * objects without overrides, to show that the originals still apply there.
 */
#include "support/state_fixture.h"

#include <QString>

using namespace Qt::Literals::StringLiterals;

namespace velto::state {
namespace {

using OverrideTest = test::StateTest;

class Counter : public Notifier<int>
{
public:
    int build(Ref &) override { return 0; }
    virtual void bump() { setState(state() + 1); }
};

class CountByTen : public Counter
{
public:
    void bump() override { setState(state() + 10); }
};

TEST_F(OverrideTest, ReplacesValuesAndComputationsInOneContainerOnly)
{
    // Must still be 0 when it is checked below, before the plain container runs the original
    // lambda for the first time.
    int originalComputations = 0;
    const auto configured = provider<bool>("configured", [&](Ref &) {
        ++originalComputations;
        return true;
    });
    const auto userName = provider<QString>("userName", [](Ref &) { return u"real"_s; });
    const auto status = asyncProvider<int>("status", [](Ref &) -> QCoro::Task<int> { co_return 200; });
    const auto counter = notifierProvider<Counter>("counter");
    const auto label = providerFamily<QString, int>("label", [](Ref &, int key) { return QString::number(key); });

    const auto overridden = makeContainer({
        overrideValue(configured, false),
        overrideWith(userName, [](Ref &) { return u"test"_s; }),
        overrideValue(status, AsyncValue<int>::data(503)),
        overrideWith(counter, [] { return std::make_unique<CountByTen>(); }),
        overrideWith(label, [](Ref &, int key) { return u"#"_s + QString::number(key); }),
        overrideValue(label(7), u"seven"_s),
    });
    EXPECT_FALSE(overridden->read(configured));
    EXPECT_EQ(overridden->read(userName), u"test"_s);
    EXPECT_EQ(overridden->read(status).latest(), 503);
    // The notifier is a CountByTen here, so the virtual call takes build()'s 0 to 10; in the plain
    // container it goes to 1.
    overridden->notifier(counter).bump();
    EXPECT_EQ(overridden->read(counter), 10);
    EXPECT_EQ(overridden->read(label(1)), u"#1"_s);
    // Key 7 matches both the family override and its own; the one for the single member wins, so
    // "seven" and not "#7".
    EXPECT_EQ(overridden->read(label(7)), u"seven"_s);
    EXPECT_EQ(originalComputations, 0);

    const auto plain = makeContainer();
    EXPECT_TRUE(plain->read(configured));
    EXPECT_EQ(plain->read(userName), u"real"_s);
    EXPECT_EQ(plain->read(status).latest(), 200);
    plain->notifier(counter).bump();
    EXPECT_EQ(plain->read(counter), 1);
    EXPECT_EQ(plain->read(label(7)), u"7"_s);
}

TEST_F(OverrideTest, AProviderOverriddenByAValueHasNoNotifier)
{
    const auto counter = notifierProvider<Counter>("counter");
    const auto container = makeContainer({overrideValue(counter, 5)});
    EXPECT_EQ(container->read(counter), 5);
    EXPECT_THROW((void)container->notifier(counter), std::logic_error);
}

} // namespace
} // namespace velto::state
