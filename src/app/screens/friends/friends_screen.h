#pragma once

#include "add_friend_card.h"
#include "models/friend.h"
#include "providers/account/account_providers.h"
#include "providers/friends/friend_color_providers.h"
#include "state/async_value.h"
#include "widgets/frame/busy_flag.h"
#include "widgets/frame/page.h"
#include "widgets/frame/screen_action.h"

#include <QList>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

namespace velto {

namespace state {
class Container;
} // namespace state

class FriendList;
class IconButton;
class KeyedItem;
class KeyedList;
class ProgressCircle;
class PullToRefresh;
class ScrollPane;
class TextView;

// The friends tab for a signed-in user: the user's code card, adding a friend by code, the
// requests received and sent, and the friends with today's status of each. One friend-service
// action runs at a time; every write asks the relations anew.
class FriendsScreen : public Page
{
    Q_OBJECT

public:
    explicit FriendsScreen(state::Container &container, QWidget *parent = nullptr);

    [[nodiscard]] bool isBusy() const { return m_busy.isSet(); }
    [[nodiscard]] bool isEditing() const { return m_editing; }
    [[nodiscard]] PullToRefresh *pull() const { return m_pull; }

private:
    void add();
    void answer(const Friendship &relation, bool accept);
    void cancel(const Friendship &relation);
    ScreenAction confirmRemove(Friendship relation);
    ScreenAction openSheet(Friendship relation);
    ScreenAction openChat(Friendship relation);
    ScreenAction refresh();
    ScreenAction pullRefresh();
    void share(const QString &code);

    // One friend-service write, started only once run lets it.
    using Write = std::function<QCoro::Task<>()>;

    // Runs one friend-service write unless another runs: the relations are fetched anew after it
    // and `then` runs once it went through; a failure meant for the user reaches the message bar.
    //
    // In the actions of this screen every argument of an awaited call is a local moved in, or
    // an lvalue the callee copies: GCC 12 destroys temporaries of a co_await expression twice,
    // which a closure or record holding strings does not survive, while a moved-from one does.
    ScreenAction run(Write action, std::function<void()> then);
    void showBusy();
    ScreenAction copyCode();

    void showProfile();
    void showLists();
    // The requests received and sent, each under its heading when there are any.
    [[nodiscard]] QList<KeyedItem> requestRows(const QList<Friendship> &incoming, const QList<Friendship> &outgoing);
    [[nodiscard]] KeyedItem friendsTitle(int count);
    // The friends, or what stands in their place while they load, failed or are none.
    [[nodiscard]] KeyedItem friendsBody(const QList<Friendship> &friends);
    void showRefreshing(bool refreshing);
    [[nodiscard]] QList<Friendship> relations() const;

    state::Container &m_container;
    state::AsyncValue<QList<Friendship>> m_relations = state::AsyncValue<QList<Friendship>>::loading();
    FriendColors m_colors;
    std::optional<Profile> m_profile;
    // One friend-service write at a time; the refresh button and the pull each run once at a time.
    BusyFlag m_busy;
    BusyFlag m_refreshing;
    BusyFlag m_pulling;
    bool m_editing = false;
    std::optional<AddMessage> m_addMessage;

    IconButton *m_refresh;
    ProgressCircle *m_refreshProgress;
    TextView *m_count;
    ScrollPane *m_scroll;
    PullToRefresh *m_pull;
    KeyedList *m_codeSlot;
    AddFriendCard *m_addCard;
    KeyedList *m_lists;
    QPointer<FriendList> m_friendList;
};

} // namespace velto
