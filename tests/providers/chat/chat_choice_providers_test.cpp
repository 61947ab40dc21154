/*
 * Tests the muted chats, hidden chats, added cards and chat style as they are loaded, changed and
 * saved. ChoiceProviders uses prefs in memory whose loads can be held back, ChoicesOfTwoPrograms
 * runs two containers over one data folder, and ChatLook answers the style load by hand. What
 * matters throughout is which value survives when a change meets a late load, another user or
 * another program. The stored choices are looked at only after settle, which lets the loads and
 * saves under way finish.
 */
#include "chat_provider_fixture.h"
#include "providers/chat/chat_choice_providers.h"
#include "providers/chat/chat_style_providers.h"
#include "services/prefs/preference_store.h"
#include "support/temp_app_data.h"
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

// Listens to the three choice providers for the whole test, so their state lives on between reads
// and follows the signed-in user. The subscriptions are declared after the container and so are
// destroyed before it.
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

TEST_F(ChoiceProviders, EachUserLoadsTheirOwnChoicesAndEveryChangeIsSaved)
{
    prefs->muted.insert(u"A"_s, setOf({u"r1"_s}));
    prefs->muted.insert(u"B"_s, setOf({u"r9"_s}));
    signIn(*container, u"A"_s);
    EXPECT_EQ(muted(), QList<QString>{u"r1"_s});

    // From the loaded r1 the first toggle gives r1 and r2, and the second takes r1 out again,
    // which leaves r2.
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
    // Two toggles for A and two adds for B make 4. The second add of m1 changes nothing in the set
    // but still counts as a save, and loading adds none.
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
    // Held before the sign-in, because signing in is what starts the load.
    prefs->holdLoads();
    signIn(*container, u"A"_s);

    container->notifier(mutedChatsProvider).toggle(u"new"_s);
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(5'000);
    // The stored hiding of h2 is at 200 and this one at 5000, so the merge has to choose between
    // them; h1 is only in the store and must come through as it is.
    container->notifier(hiddenChatsProvider).hide(u"h2"_s, at);
    settle();
    prefs->release();
    settle();

    EXPECT_EQ(muted(), (QList<QString>{u"stored"_s, u"new"_s}));
    const OrderedMap<QString, qint64> merged = container->read(hiddenChatsProvider);
    EXPECT_EQ(merged.value(u"h1"_s), 100);
    EXPECT_EQ(merged.value(u"h2"_s), 5'000) << "the newer hiding wins";
    // The store has to end with the merged state. Had only the early changes been written, the
    // stored mute and h1 would be lost.
    EXPECT_EQ(prefs->muted.value(u"A"_s).values(), (QList<QString>{u"stored"_s, u"new"_s}));
    EXPECT_EQ(prefs->hidden.value(u"A"_s).entries(), merged.entries());
}

TEST_F(ChoiceProviders, AChangeUndoneBeforeTheLoadStaysUndone)
{
    prefs->muted.insert(u"A"_s, setOf({u"r"_s}));
    prefs->holdLoads();
    signIn(*container, u"A"_s);
    // The first toggle mutes r and the second unmutes it, all before the load brings the stored r.
    // The set is then as empty as if nothing had happened, so the unmuting itself has to be
    // remembered for r to stay out.
    container->notifier(mutedChatsProvider).toggle(u"r"_s);
    container->notifier(mutedChatsProvider).toggle(u"r"_s);
    settle();
    prefs->release();
    settle();
    EXPECT_TRUE(muted().isEmpty());
    EXPECT_TRUE(prefs->muted.value(u"A"_s).isEmpty());
}

TEST_F(ChoiceProviders, ALoadThatLandsAfterTheUserChangedIsDropped)
{
    prefs->muted.insert(u"A"_s, setOf({u"of-a"_s}));
    prefs->holdLoads();
    signIn(*container, u"A"_s);
    // A's load is still held when B signs in, so its answer arrives while B is the current user.
    // It must neither show up in B's choices nor cause A's stored ones to be rewritten.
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
    // The subscriptions go first, then the container they came from. The load is released only
    // after that, so its continuation runs with the graph gone and must not save.
    m_kept.clear();
    container.reset();
    prefs->release();
    settle();
    EXPECT_EQ(prefs->saves, 0);
}

// Two instances of the program on one data folder, signed in as one user, each showing the
// choices it loaded: a change in one keeps what the other changed meanwhile.
class ChoicesOfTwoPrograms : public test::ChatProviderTest
{
protected:
    void SetUp() override { ASSERT_TRUE(m_data.isValid()); }

    // Once it has loaded the choices.
    [[nodiscard]] state::Container &started()
    {
        // The vector holds pointers to the containers, so the reference returned here stays valid
        // when a second program makes the vector grow.
        state::Container &program = *m_programs.emplace_back(
            makeChatContainer({state::overrideValue(chatPrefsProvider, std::shared_ptr<ChatPrefs>(m_stored))}));
        m_kept.push_back(program.listen(mutedChatsProvider, [](const auto &) {}));
        m_kept.push_back(program.listen(hiddenChatsProvider, [](const auto &) {}));
        m_kept.push_back(program.listen(addedCardsProvider, [](const auto &) {}));
        signIn(program, u"A"_s);
        // Loaded means that none of the three is empty any more, so a test has to store at least
        // one entry for each before it calls this.
        EXPECT_TRUE(settleUntil([&] {
            return !program.read(mutedChatsProvider).isEmpty() && !program.read(hiddenChatsProvider).isEmpty() &&
                   !program.read(addedCardsProvider).isEmpty();
        }));
        return program;
    }

    [[nodiscard]] QStringList stored(const QString &key) const
    {
        return test::waitForTask(m_store.getStringList(key)).valueOr({});
    }

    // Declared first, so the temporary data folder is there before the stores are made and goes
    // only after the programs and their subscriptions.
    test::TempAppData m_data;
    const PreferenceStore m_store;
    std::shared_ptr<SharedChatPrefs> m_stored = std::make_shared<SharedChatPrefs>();
    std::vector<std::unique_ptr<state::Container>> m_programs;
    std::vector<state::Subscription> m_kept;
};

TEST_F(ChoicesOfTwoPrograms, NeitherUndoesTheOthersChanges)
{
    ASSERT_TRUE(test::waitForTask(m_store.setAll({
        {SharedChatPrefs::mutedKey(u"A"_s).name(), PrefEntry(QStringList{u"r1"_s, u"r2"_s})},
        {SharedChatPrefs::hiddenKey(u"A"_s).name(), PrefEntry(QStringList{u"h1|100"_s})},
        {SharedChatPrefs::addedCardsKey(u"A"_s).name(), PrefEntry(QStringList{u"m1"_s})},
    })));
    // Both programs load before either changes anything, so the other one still shows r1 as muted
    // after the first has unmuted it.
    state::Container &one = started();
    state::Container &other = started();

    one.notifier(mutedChatsProvider).toggle(u"r1"_s);
    one.notifier(hiddenChatsProvider).hide(u"h2"_s, QDateTime::fromMSecsSinceEpoch(200));
    one.notifier(addedCardsProvider).add(u"m2"_s);
    settle();
    // The other program loaded r1 and r2, so writing its whole set would bring r1 back. The result
    // r2, r3 needs its change applied to what is stored by now; in the same way h2 and m2, added
    // after it loaded, have to stay.
    other.notifier(mutedChatsProvider).toggle(u"r3"_s);
    other.notifier(hiddenChatsProvider).hide(u"h3"_s, QDateTime::fromMSecsSinceEpoch(300));
    other.notifier(addedCardsProvider).add(u"m3"_s);
    settle();

    // Read after the writes, in the queue's order.
    EXPECT_EQ(stored(SharedChatPrefs::mutedKey(u"A"_s).name()), (QStringList{u"r2"_s, u"r3"_s}))
        << "unmuted in the one, still unmuted";
    EXPECT_EQ(stored(SharedChatPrefs::hiddenKey(u"A"_s).name()), (QStringList{u"h1|100"_s, u"h2|200"_s, u"h3|300"_s}));
    EXPECT_EQ(stored(SharedChatPrefs::addedCardsKey(u"A"_s).name()), (QStringList{u"m1"_s, u"m2"_s, u"m3"_s}));
}

class ChatLook : public test::ChatProviderTest
{
protected:
    // A store whose load the test answers.
    class HeldStylePrefs final : public ChatStylePrefs
    {
    public:
        [[nodiscard]] QCoro::Task<ChatStyle> load() override { co_return co_await stored; }
        // The first style is ignored. Each call is noted and answered as a success, so the list
        // also shows how often the provider saved.
        [[nodiscard]] QCoro::Task<bool> save(ChatStyle, ChatStyle style) override
        {
            saved.append(style);
            co_return true;
        }
        test::Pending<ChatStyle> stored;
        QList<ChatStyle> saved;
    };

    std::shared_ptr<HeldStylePrefs> stylePrefs = std::make_shared<HeldStylePrefs>();
    // Declared after stylePrefs, which its initializer passes on.
    std::unique_ptr<state::Container> container =
        makeChatContainer({state::overrideValue(chatStylePrefsProvider, std::shared_ptr<ChatStylePrefs>(stylePrefs))});
};

TEST_F(ChatLook, AStoredLookWithAnythingSetReplacesTheDefault)
{
    // The load is still unanswered, so the default shows. Once the stored look arrives it is taken
    // over without being saved back.
    EXPECT_EQ(container->read(chatStyleProvider), ChatStyle{});
    stylePrefs->stored.resolve(ChatStyle{.backgroundImage = u"bg.jpg"_s});
    settle();
    EXPECT_EQ(container->read(chatStyleProvider), ChatStyle{.backgroundImage = u"bg.jpg"_s});
    EXPECT_TRUE(stylePrefs->saved.isEmpty());
}

TEST_F(ChatLook, ALookSetWhileTheStoreLoadsIsNewerThanTheStoredOne)
{
    (void)container->read(chatStyleProvider);
    // Set before the load is answered, this look wins as a whole: the stored background picture is
    // not merged in, unlike the choices above, where both sides are joined.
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
    // The same look again is not saved. The first reset below changes the look to the default and
    // is saved, the second finds it there already, so four calls lead to two saves.
    container->notifier(chatStyleProvider).update(ChatStyle{.theirs = 7});
    container->notifier(chatStyleProvider).reset();
    container->notifier(chatStyleProvider).reset();
    EXPECT_EQ(stylePrefs->saved, (QList<ChatStyle>{ChatStyle{.theirs = 7}, ChatStyle{}}));
}

} // namespace
} // namespace velto
