#include "chat_provider_fixture.h"
#include "providers/chat/chat_choice_providers.h"
#include "providers/chat/chat_style_providers.h"
#include "support/test_values.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// The per-user chat choices and the chat look in the state graph.
namespace velto {
namespace {

OrderedSet<QString> setOf(std::initializer_list<QString> ids)
{
    return OrderedSet<QString>(ids);
}

class ChoiceProviders : public test::ChatProviderTest
{
protected:
    void SetUp() override
    {
        m_kept.push_back(container->listen(
            mutedChatsProvider, [](const auto &) {}, state::Fire::immediately));
        m_kept.push_back(container->listen(
            hiddenChatsProvider, [](const auto &) {}, state::Fire::immediately));
        m_kept.push_back(container->listen(
            addedCardsProvider, [](const auto &) {}, state::Fire::immediately));
    }

    [[nodiscard]] QList<QString> muted() { return container->read(mutedChatsProvider).values(); }

    std::unique_ptr<state::Container> container = makeChatContainer();
    std::vector<state::Subscription> m_kept;
};

TEST_F(ChoiceProviders, EachUserLoadsTheirOwnChoicesAndChangesAreSavedWhole)
{
    prefs->muted.insert(u"A"_s, setOf({u"r1"_s}));
    prefs->muted.insert(u"B"_s, setOf({u"r9"_s}));
    signIn(*container, u"A"_s);
    EXPECT_EQ(muted(), QList<QString>{u"r1"_s});

    container->notifier(mutedChatsProvider).toggle(u"r2"_s);
    container->notifier(mutedChatsProvider).toggle(u"r1"_s);
    EXPECT_EQ(muted(), QList<QString>{u"r2"_s});
    settle();
    EXPECT_EQ(prefs->muted.value(u"A"_s).values(), QList<QString>{u"r2"_s});

    signIn(*container, u"B"_s);
    EXPECT_EQ(muted(), QList<QString>{u"r9"_s});
    container->notifier(addedCardsProvider).add(u"m1"_s);
    container->notifier(addedCardsProvider).add(u"m1"_s);
    settle();
    EXPECT_EQ(prefs->saves, 4) << "an added card is saved again";
    EXPECT_EQ(prefs->addedCards.value(u"B"_s).values(), QList<QString>{u"m1"_s});
}

TEST_F(ChoiceProviders, ChangesBeforeTheLoadAreMergedWithItAndTheStoreEndsWithTheLastState)
{
    prefs->muted.insert(u"A"_s, setOf({u"stored"_s}));
    OrderedMap<QString, qint64> hidden;
    hidden.insert(u"h1"_s, 100);
    hidden.insert(u"h2"_s, 200);
    prefs->hidden.insert(u"A"_s, hidden);
    prefs->holdLoads();
    signIn(*container, u"A"_s);

    container->notifier(mutedChatsProvider).toggle(u"new"_s);
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(5'000);
    container->notifier(hiddenChatsProvider).hide(u"h2"_s, at);
    settle();
    prefs->release();
    settle();

    EXPECT_EQ(muted(), (QList<QString>{u"stored"_s, u"new"_s}));
    const OrderedMap<QString, qint64> merged = container->read(hiddenChatsProvider);
    EXPECT_EQ(merged.value(u"h1"_s), 100);
    EXPECT_EQ(merged.value(u"h2"_s), 5'000) << "the newer hiding wins";
    EXPECT_EQ(prefs->muted.value(u"A"_s).values(), (QList<QString>{u"stored"_s, u"new"_s}));
    EXPECT_EQ(prefs->hidden.value(u"A"_s).entries(), merged.entries());
}

TEST_F(ChoiceProviders, ALoadThatLandsAfterTheUserChangedIsDropped)
{
    prefs->muted.insert(u"A"_s, setOf({u"of-a"_s}));
    prefs->holdLoads();
    signIn(*container, u"A"_s);
    signIn(*container, u"B"_s);
    container->notifier(mutedChatsProvider).toggle(u"of-b"_s);
    prefs->release();
    settle();
    EXPECT_EQ(muted(), QList<QString>{u"of-b"_s});
    EXPECT_EQ(prefs->muted.value(u"A"_s).values(), QList<QString>{u"of-a"_s});
}

TEST_F(ChoiceProviders, ALoadThatLandsAfterTheGraphEndedTouchesNothing)
{
    prefs->muted.insert(u"A"_s, setOf({u"of-a"_s}));
    prefs->holdLoads();
    signIn(*container, u"A"_s);
    m_kept.clear();
    container.reset();
    prefs->release();
    settle();
    EXPECT_EQ(prefs->saves, 0);
}

class ChatLook : public test::ChatProviderTest
{
protected:
    // A store whose load the test answers.
    class HeldStylePrefs final : public ChatStylePrefs
    {
    public:
        [[nodiscard]] QCoro::Task<ChatStyle> load() override { co_return co_await stored; }
        [[nodiscard]] QCoro::Task<bool> save(ChatStyle style) override
        {
            saved.append(style);
            co_return true;
        }
        test::Pending<ChatStyle> stored;
        QList<ChatStyle> saved;
    };

    std::shared_ptr<HeldStylePrefs> stylePrefs = std::make_shared<HeldStylePrefs>();
    std::unique_ptr<state::Container> container =
        makeChatContainer({state::overrideValue(chatStylePrefsProvider, std::shared_ptr<ChatStylePrefs>(stylePrefs))});
};

TEST_F(ChatLook, AStoredLookWithAnythingSetReplacesTheDefault)
{
    EXPECT_EQ(container->read(chatStyleProvider), ChatStyle{});
    stylePrefs->stored.resolve(ChatStyle{.backgroundImage = u"bg.jpg"_s});
    settle();
    EXPECT_EQ(container->read(chatStyleProvider), ChatStyle{.backgroundImage = u"bg.jpg"_s});
    EXPECT_TRUE(stylePrefs->saved.isEmpty());
}

TEST_F(ChatLook, ALookSetWhileTheStoreLoadsIsNewerThanTheStoredOne)
{
    (void)container->read(chatStyleProvider);
    container->notifier(chatStyleProvider).update(ChatStyle{.mine = 1});
    stylePrefs->stored.resolve(ChatStyle{.backgroundImage = u"bg.jpg"_s});
    settle();
    EXPECT_EQ(container->read(chatStyleProvider), ChatStyle{.mine = 1}) << "what the screen shows is what was saved";
    EXPECT_EQ(stylePrefs->saved, QList<ChatStyle>{ChatStyle{.mine = 1}});
}

TEST_F(ChatLook, AnUnsetStoredLookLeavesTheStateAndOnlyRealChangesAreSaved)
{
    container->notifier(chatStyleProvider).update(ChatStyle{.theirs = 7});
    stylePrefs->stored.resolve(ChatStyle{});
    settle();
    EXPECT_EQ(container->read(chatStyleProvider), ChatStyle{.theirs = 7});
    container->notifier(chatStyleProvider).update(ChatStyle{.theirs = 7});
    container->notifier(chatStyleProvider).reset();
    container->notifier(chatStyleProvider).reset();
    EXPECT_EQ(stylePrefs->saved, (QList<ChatStyle>{ChatStyle{.theirs = 7}, ChatStyle{}}));
}

} // namespace
} // namespace velto
