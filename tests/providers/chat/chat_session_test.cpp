/*
 * Runs a real client against the shared local backend to check that a change of user leaves
 * nothing behind in the state graph. The fixture prepares Ana, Ben and a room between Ana and her
 * friend, using clients separate from the one under test. The test keeps the chat providers
 * listened to, signs Ana in and out on that client, then signs Ben in, comparing what the
 * providers hold with the channels the gateway reports at each stage.
 */
#include "providers/account/account_providers.h"
#include "providers/chat/chat_choice_providers.h"
#include "providers/chat/chat_inbox_provider.h"
#include "providers/chat/chat_prefs_providers.h"
#include "providers/chat/chat_state_providers.h"
#include "providers/chat/room_providers.h"
#include "support/chat_fakes.h"
#include "support/local_backend.h"
#include "support/signed_in_user.h"
#include "support/state_fixture.h"
#include "support/wait_for_task.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// One program's client over the local test backend: a user signs out and another signs in.
namespace velto {
namespace {

class ChatSession : public test::StateTest
{
protected:
    ChatSession()
    {
        // The friendship is made before the one-to-one room is asked for. Both go through Ana's
        // own client, so the client under test is still signed out when the test body begins.
        test::makeFriends(ana.account(), friendOfAna);
        room = test::waitForTask(ana.account().client().rpc(u"get_or_create_dm"_s, {{u"p_friend"_s, friendOfAna.id()}}))
                   .toString();
    }

    // Signs in on the program's client and lets the graph follow.
    void signIn(const test::BackendUser &user)
    {
        test::waitForTask(client->auth().signInWithPassword(user.email, user.password));
        // The finished sign-in task does not prove that the graph knows the new user, so this
        // waits until the user id provider shows it.
        ASSERT_TRUE(settleUntil([&] { return container->read(signedInUserIdProvider) == user.id; }));
    }

    // The topics of the realtime channels the gateway holds for the account's user.
    [[nodiscard]] static QStringList channelsOf(const auto &account)
    {
        return test::LocalBackend::shared().joinedChannels(account.user().id);
    }

    template <typename V>
    void keep(const state::Provider<V> &provider)
    {
        // The subscription has to be stored: the listening keeps the provider active across the
        // change of user.
        m_kept.push_back(container->listen(
            provider, [](const V &) {}, state::Fire::immediately));
    }

    // The two users the test switches between, each with a client of their own for set-up.
    struct Account {
        explicit Account(const QString &nickname) : signedIn(nickname) {}
        [[nodiscard]] const test::SignedInUser &account() const { return signedIn; }
        [[nodiscard]] const test::BackendUser &user() const { return signedIn.user(); }
        test::SignedInUser signedIn;
    };

    Account ana{u"아나"_s};
    Account ben{u"벤"_s};
    test::SignedInUser friendOfAna{u"친구"_s};
    QString room;
    QTemporaryDir folder;
    // The container is given this client as a raw pointer, so the client is declared first and
    // destroyed after it.
    std::unique_ptr<backend::SupabaseClient> client = test::LocalBackend::shared().client(folder.path());
    std::shared_ptr<test::FakeChatPrefs> prefs = std::make_shared<test::FakeChatPrefs>();
    std::unique_ptr<state::Container> container =
        makeContainer({state::overrideValue(backendClientProvider, client.get()),
                       state::overrideValue(chatPrefsProvider, std::shared_ptr<ChatPrefs>(prefs))});
    std::vector<state::Subscription> m_kept;
};

TEST_F(ChatSession, NothingOfTheFirstUserOutlastsTheirSignOut)
{
    // Put in place before the sign-in, under Ana's id, so that it is there when her choices are
    // loaded.
    prefs->muted.insert(ana.user().id, OrderedSet<QString>{u"muted-by-ana"_s});
    keep(chatInboxProvider);
    keep(unreadTotalProvider);
    keep(mutedChatsProvider);
    keep(chatMessagesProvider(room));
    keep(reactionsProvider(room));
    keep(groupMembersProvider(room));
    signIn(ana.user());
    ASSERT_TRUE(settleUntil([&] { return channelsOf(ana).size() == 4; }))
        << "inbox, messages, reactions and members: " << channelsOf(ana).join(u' ').toStdString();
    EXPECT_EQ(container->read(mutedChatsProvider).values(), QList<QString>{u"muted-by-ana"_s});

    test::waitForTask(client->auth().signOut());
    ASSERT_TRUE(settleUntil([&] { return !container->read(signedInUserIdProvider); }));
    EXPECT_EQ(container->read(chatServiceProvider), nullptr);
    // The gateway is asked repeatedly because it may learn of the left channels later than the
    // graph learns of the sign-out.
    EXPECT_TRUE(settleUntil([&] { return channelsOf(ana).isEmpty(); })) << channelsOf(ana).join(u' ').toStdString();
    EXPECT_TRUE(container->read(mutedChatsProvider).isEmpty());
    EXPECT_EQ(container->read(unreadTotalProvider), 0);

    signIn(ben.user());
    // The listeners kept since Ana's session are still there, so the same providers join four
    // channels again, now as Ben.
    EXPECT_TRUE(settleUntil([&] { return channelsOf(ben).size() == 4; }));
    EXPECT_TRUE(channelsOf(ana).isEmpty());
    EXPECT_TRUE(container->read(mutedChatsProvider).isEmpty()) << "Ana's choices are not Ben's";
    EXPECT_TRUE(container->read(chatMessagesProvider(room)).latest()->isEmpty()) << "Ana's room is closed to Ben";
}

} // namespace
} // namespace velto
