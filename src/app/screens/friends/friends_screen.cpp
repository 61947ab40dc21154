/*
 * Builds the friends page and keeps it in step with three watched providers: the relations, their
 * colours and the profile. A change is stored in the members first, then showLists turns them into
 * keyed rows, while showProfile runs only when the friend code differs. Signals of the rows and
 * cards lead back into this class, where add, answer and cancel send their writes through run,
 * which holds m_busy for as long as the write takes. The new state of the relations then comes
 * back through the watch.
 */
#include "friends_screen.h"

#include "code_card.h"
#include "empty_friends.h"
#include "friend_code_field.h"
#include "friend_list.h"
#include "friend_sheet.h"
#include "incoming_card.h"
#include "models/friend_code.h"
#include "models/time_range.h"
#include "outgoing_row.h"
#include "providers/account/account_providers.h"
#include "providers/chat/room_writes.h"
#include "providers/friends/friend_color_providers.h"
#include "providers/friends/friend_providers.h"
#include "providers/friends/friend_writes.h"
#include "providers/photos/photo_providers.h"
#include "screens/chat/open_chat_room.h"
#include "screens/chat/safety/block_user.h"
#include "screens/sharing/share_or_say.h"
#include "section_title.h"
#include "state/state.h"
#include "widgets/auth/copy_to_clipboard.h"
#include "widgets/buttons/icon_button.h"
#include "widgets/buttons/text_button.h"
#include "widgets/dialogs/confirm_deletion.h"
#include "widgets/feedback/message_bar.h"
#include "widgets/gestures/pull_to_refresh.h"
#include "widgets/lists/keyed_list.h"
#include "widgets/marks/progress_circle.h"
#include "widgets/page_top_bar.h"
#include "widgets/scroll/scroll_pane.h"
#include "widgets/text_view.h"
#include "widgets/tour/tour_anchor.h"

#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kSide = 16;
constexpr int kGap = 12;

constexpr TextLook kCountLook{&AppTextTheme::bodySmall, &VeltoColors::inkMuted};
constexpr TextLook kErrorLook{&AppTextTheme::bodyMedium, &VeltoColors::inkSoft};

// The add message for each answer to a request; only the first two mean it went through.
[[nodiscard]] AddMessage messageFor(FriendRequestResult result)
{
    // notFound shares the return below the switch, which also covers a value outside the
    // enumerators. With no default label, a compiler that checks switches over enums can point out
    // a result added later.
    switch (result) {
    case FriendRequestResult::requested:
        return {u"친구 신청을 보냈어요"_s, false};
    case FriendRequestResult::accepted:
        return {u"친구가 되었어요"_s, false};
    case FriendRequestResult::alreadyFriends:
        return {u"이미 친구예요"_s, true};
    case FriendRequestResult::alreadyRequested:
        return {u"이미 신청을 보냈어요. 수락을 기다리고 있어요"_s, true};
    case FriendRequestResult::notFound:
        break;
    case FriendRequestResult::self:
        return {u"내 코드는 친구로 추가할 수 없어요"_s, true};
    case FriendRequestResult::limit:
        return {u"친구는 최대 100명까지 만들 수 있어요"_s, true};
    }
    return {u"이 코드의 친구를 찾지 못했어요. 코드를 다시 확인해 주세요"_s, true};
}

// Sends the request, keeping the server's answer for the screen to tell once it went through.
QCoro::Task<> requestInto(state::Container &container, QString code, std::optional<FriendRequestResult> &answer)
{
    // The code is a by-value parameter, so it lives in the coroutine's frame; the answer is a
    // reference, so its owner must outlive the wait. If the request throws, the assignment never
    // happens and the answer stays empty.
    answer = co_await requestFriendByCode(container, std::move(code));
}

// The friend code the code card shows; none without a profile.
[[nodiscard]] std::optional<QString> codeOf(const std::optional<Profile> &profile)
{
    return profile ? std::optional(profile->friendCode) : std::nullopt;
}

} // namespace

// The callbacks of the flags use m_addCard, m_lists and m_pull, which get their values later than
// the flags themselves, m_pull only in the body. No flag may therefore be held before the
// constructor has set them.
FriendsScreen::FriendsScreen(state::Container &container, QWidget *parent)
    : Page(u"친구"_s, parent), m_container(container), m_busy([this](bool busy) {
          m_addCard->setBusy(busy);
          showBusy();
      }),
      m_refreshing([this](bool refreshing) { showRefreshing(refreshing); }),
      m_pulling([this](bool pulling) { m_pull->setRefreshing(pulling); }),
      m_refresh(new IconButton(Icon::refresh, u"새로고침"_s)),
      m_refreshProgress(new ProgressCircle(20, 2.4, &AppColorScheme::onSurface)), m_count(new TextView({}, kCountLook)),
      m_scroll(new ScrollPane(ScrollPane::Height::content)), m_codeSlot(new KeyedList), m_addCard(new AddFriendCard),
      m_lists(new KeyedList)
{
    m_refresh->setObjectName(u"friends-refresh"_s);
    m_refresh->setAccessibleName(u"새로고침"_s);
    connect(m_refresh, &QAbstractButton::clicked, this, [this] { refresh(); });
    m_refreshProgress->hide();
    m_count->setObjectName(u"friends-count"_s);
    topBar()->addAction(m_refresh);
    topBar()->addAction(m_refreshProgress);
    topBar()->addAction(m_count);

    QVBoxLayout *column = m_scroll->column();
    column->setContentsMargins(kSide, 8, kSide, 24);
    column->setSpacing(0);
    column->addWidget(m_codeSlot);
    column->addWidget(new TourAnchor(u"friends.add"_s, m_addCard));
    column->addSpacing(8);
    column->addWidget(m_lists);
    column->addStretch(1);
    auto *page = new QVBoxLayout(body());
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(m_scroll);
    m_pull = new PullToRefresh(m_scroll);
    connect(m_pull, &PullToRefresh::pulled, this, [this] { pullRefresh(); });

    connect(m_addCard, &AddFriendCard::addRequested, this, [this] { add(); });
    // A message belongs to the code it answered, so editing the code drops both the stored message
    // and the one on the card.
    connect(m_addCard, &AddFriendCard::codeChanged, this, [this] {
        m_addMessage.reset();
        m_addCard->setMessage(std::nullopt);
    });

    // One callback serves all three providers, so a change in one rebuilds the lists from a
    // consistent set of values. The members are assigned before showProfile and showLists run,
    // because both read the members and not the arguments.
    container.watcher(this)->watchAll(
        friendshipsProvider, friendColorsProvider, profileProvider,
        [this](const state::AsyncValue<QList<Friendship>> &relations, const FriendColors &colors,
               const state::AsyncValue<std::optional<Profile>> &profile) {
            m_relations = relations;
            m_colors = colors;
            // A profile in error counts as no profile, even if an earlier value exists; one that
            // is loading again keeps its latest value, so the code card does not vanish meanwhile.
            std::optional<Profile> shown = profile.hasError() ? std::nullopt : profile.latestOr(std::nullopt);
            // This must be compared before m_profile is overwritten below. Two missing profiles
            // compare equal, and a change to other profile fields leaves the code card alone.
            const bool newCode = codeOf(shown) != codeOf(m_profile);
            m_profile = std::move(shown);
            if (newCode)
                showProfile();
            showLists();
        });
    // Entering the tab always asks for the relations and the statuses anew, once it is drawn.
    QMetaObject::invokeMethod(
        this, [this] { readFriendsAgain(m_container); }, Qt::QueuedConnection);
}

QList<Friendship> FriendsScreen::relations() const
{
    // Colours are applied on every read and never stored in m_relations, so a new colour needs no
    // new fetch of the relations.
    return applyFriendColors(m_relations.latestOr({}), m_colors);
}

void FriendsScreen::showProfile()
{
    if (!m_profile) {
        m_codeSlot->setItems({});
        return;
    }
    const auto card = [this](const QString &friendCode) {
        auto *made = new CodeCard(friendCode);
        connect(made, &CodeCard::copyRequested, this, &FriendsScreen::copyCode);
        connect(made, &CodeCard::shareRequested, this, [this] { share(m_profile->friendCode); });
        return new TourAnchor(u"friends.code"_s, made);
    };
    // The friend code is the input of the item, and the key stays the same, so another code means
    // another card in the same place.
    m_codeSlot->setItems({KeyedItem(u"code"_s, m_profile->friendCode, card).placed({.spaceAfter = kGap})});
}

namespace {

// What a card of a received request shows: the relation, and how long ago it came.
struct AskedInputs {
    Friendship relation;
    // The finished text is compared and not the time itself, so a card stays as it is for as long
    // as the wording would be the same.
    std::optional<QString> ago;

    friend bool operator==(const AskedInputs &, const AskedInputs &) = default;
};

// What the heading of the friends shows: their number, and whether they are being edited when
// there are any.
struct FriendsTitleInputs {
    int count = 0;
    std::optional<bool> editing;

    friend bool operator==(const FriendsTitleInputs &, const FriendsTitleInputs &) = default;
};

} // namespace

// Runs after each provider change and after the edit button is pressed. It sorts the relations by
// state, keeping their order within each group, and lays out received requests, sent requests, the
// heading and the friends, in that order.
void FriendsScreen::showLists()
{
    QList<Friendship> friends;
    QList<Friendship> incoming;
    QList<Friendship> outgoing;
    for (const Friendship &relation : relations()) {
        switch (relation.state) {
        case FriendshipState::friend_:
            friends.append(relation);
            break;
        case FriendshipState::incoming:
            incoming.append(relation);
            break;
        case FriendshipState::outgoing:
            outgoing.append(relation);
            break;
        }
    }
    m_count->setText(u"친구 %1명"_s.arg(friends.size()));

    QList<KeyedItem> items = requestRows(incoming, outgoing);
    items.append(friendsTitle(static_cast<int>(friends.size())));
    items.append(friendsBody(friends));
    m_lists->setItems(std::move(items));
    // Rows made just now do not know about a write in progress, so the busy state is handed out
    // again once they are in the list.
    showBusy();
}

QList<KeyedItem> FriendsScreen::requestRows(const QList<Friendship> &incoming, const QList<Friendship> &outgoing)
{
    QList<KeyedItem> rows;
    if (!incoming.isEmpty()) {
        rows.append(KeyedItem(u"incoming-title"_s, static_cast<int>(incoming.size()),
                              [](int count) { return new SectionTitle(u"받은 신청"_s, count, true); }));
    }
    // Read once, so that every request in this pass is measured against the same moment.
    const QDateTime now = veltoNow();
    for (const Friendship &relation : incoming) {
        // The card says how long ago the request came: once that reads otherwise, it is made anew.
        const AskedInputs asked{.relation = relation, .ago = friendRequestAgo(relation.createdAt, now)};
        const auto card = [this, now](const AskedInputs &shown) {
            auto *made = new IncomingCard(shown.relation, now);
            connect(made, &IncomingCard::answered, this,
                    [this, relation = shown.relation](bool accept) { answer(relation, accept); });
            return made;
        };
        // The prefix keeps keys unique beside the outgoing rows, and the id ties a card to its
        // relation, so one request arriving or leaving does not disturb the others.
        rows.append(KeyedItem(u"incoming-"_s + relation.id, asked, card).placed({.spaceAfter = 8}));
    }
    if (!outgoing.isEmpty())
        rows.append(
            KeyedItem(u"outgoing-title"_s, [] { return new SectionTitle(u"보낸 신청"_s, std::nullopt, false); }));
    for (const Friendship &relation : outgoing) {
        rows.append(KeyedItem(u"outgoing-"_s + relation.id, relation, [this](const Friendship &sent) {
            auto *row = new OutgoingRow(sent);
            connect(row, &OutgoingRow::cancelled, this, [this, sent] { cancel(sent); });
            return row;
        }));
    }
    return rows;
}

KeyedItem FriendsScreen::friendsTitle(int count)
{
    // The edit button stands only while there are friends to edit.
    const FriendsTitleInputs title{.count = count, .editing = count == 0 ? std::nullopt : std::optional(m_editing)};
    return KeyedItem(u"friends-title"_s, title, [this](const FriendsTitleInputs &shown) {
        TextButton *edit = nullptr;
        if (shown.editing) {
            edit = new TextButton(*shown.editing ? u"완료"_s : u"편집"_s, &VeltoColors::inkSoft);
            edit->setObjectName(u"friends-edit"_s);
            // Flipping the flag alone shows nothing: showLists passes it on to both the heading,
            // whose label changes, and the friend list.
            connect(edit, &QAbstractButton::clicked, this, [this] {
                m_editing = !m_editing;
                showLists();
            });
        }
        return new SectionTitle(u"내 친구"_s, shown.count, false, edit);
    });
}

KeyedItem FriendsScreen::friendsBody(const QList<Friendship> &friends)
{
    // The progress circle and the error below stand only while there is no value at all. Once
    // relations have arrived, a later reload or a failed one leaves the friends on screen.
    if (!m_relations.hasValue() && m_relations.isLoading()) {
        return KeyedItem(u"loading"_s, [] { return new ProgressCircle(28, 3, &VeltoColors::accent); })
            .placed({.spaceBefore = 24, .alignment = Qt::AlignHCenter});
    }
    if (!m_relations.hasValue() && m_relations.hasError()) {
        return KeyedItem(u"error"_s, [] {
            auto *error =
                new TextView(u"친구 목록을 불러오지 못했어요. 아래로 당겨서 다시 시도해 주세요."_s, kErrorLook);
            error->setObjectName(u"friends-error"_s);
            error->setWrapped(true);
            return error;
        });
    }
    if (friends.isEmpty()) {
        // Whether a profile exists is the input, so the empty view is made anew when the profile
        // arrives or goes. The click handler tests m_profile again, because it reads the member at
        // that later moment.
        return KeyedItem(u"empty"_s, m_profile.has_value(), [this](bool hasProfile) {
            auto *empty = new EmptyFriends(hasProfile);
            connect(empty, &EmptyFriends::inviteRequested, this, [this] {
                if (m_profile)
                    share(m_profile->friendCode);
            });
            return new TourAnchor(u"friends.list"_s, empty);
        });
    }
    // The list stays, and with it every row whose friend it shows alike.
    const FriendList::Shown shown{.friends = friends, .editing = m_editing};
    // The builder gets the widget it made before, if there is one. The first call creates the
    // list, connects it once and wraps it in the anchor; later calls reuse that anchor. Both paths
    // end in setFriends, so new and kept lists are filled the same way.
    return KeyedItem(u"friends"_s, shown, [this](const FriendList::Shown &listed, QWidget *previous) {
        if (previous == nullptr) {
            m_friendList = new FriendList(m_container);
            connect(m_friendList, &FriendList::openRequested, this,
                    [this](const Friendship &relation) { openSheet(relation); });
            connect(m_friendList, &FriendList::removeRequested, this,
                    [this](const Friendship &relation) { confirmRemove(relation); });
            previous = new TourAnchor(u"friends.list"_s, m_friendList);
        }
        m_friendList->setFriends(listed);
        return previous;
    });
}

void FriendsScreen::showBusy()
{
    // Busy is no input of a row: the rows show it in place, and keep the pointer and the keyboard.
    for (QWidget *shown : m_lists->widgets()) {
        if (auto *card = qobject_cast<IncomingCard *>(shown))
            card->setBusy(m_busy.isSet());
        else if (auto *row = qobject_cast<OutgoingRow *>(shown))
            row->setBusy(m_busy.isSet());
    }
    // The pointer is a QPointer, so it reads null before the first list is made and after a list
    // has been destroyed, for example when the empty view took its place.
    if (m_friendList)
        m_friendList->setBusy(m_busy.isSet());
}

// A call made while another write runs ends at once and is dropped, not queued. The hold is a
// local of the coroutine, so the flag is released on every way out, including an exception, which
// also skips `then`. The action is a parameter kept in the same frame, so what it captured stays
// alive until the write is done.
ScreenAction FriendsScreen::run(Write action, std::function<void()> then)
{
    const std::optional<BusyFlag::Hold> busy = m_busy.hold();
    if (!busy)
        co_return;
    QCoro::Task<> writing = action();
    co_await std::move(writing);
    if (then)
        then();
}

void FriendsScreen::add()
{
    const QString typed = m_addCard->field()->text();
    // The field holds the code without its prefix, which is put in front below. Text shorter than
    // kFriendCodeLength is ignored without a message.
    if (m_busy.isSet() || typed.size() < kFriendCodeLength)
        return;
    // Shared by the write, which fills it, and the follow-up, which reads it. The write's own
    // share keeps the reference given to requestInto valid while the request is under way.
    auto result = std::make_shared<std::optional<FriendRequestResult>>();
    Write request = [container = &m_container, code = friendCodePrefix() + typed, result] {
        return requestInto(*container, code, *result);
    };
    run(std::move(request), [this, result] {
        if (!*result)
            return;
        const AddMessage message = messageFor(**result);
        // Only a request that went through empties the field, so a mistyped code can be corrected.
        // Clearing comes before the message is set, since the codeChanged handler removes whatever
        // message is there.
        if (!message.error)
            m_addCard->field()->clear();
        m_addMessage = message;
        m_addCard->setMessage(message);
    });
}

void FriendsScreen::answer(const Friendship &relation, bool accept)
{
    run([container = &m_container, id = relation.id, accept] { return answerFriendRequest(*container, id, accept); },
        {});
}

// Serves both withdrawing a sent request and ending a friendship after confirmRemove: either way
// the relation is removed by its id.
void FriendsScreen::cancel(const Friendship &relation)
{
    run([container = &m_container, id = relation.id] { return removeFriendship(*container, id); }, {});
}

// The relation is taken by value because the lists may be rebuilt while the dialog is open. m_busy
// is not held during the question; it is taken only when cancel reaches run.
ScreenAction FriendsScreen::confirmRemove(Friendship relation)
{
    DeletionQuestion question{.title = relation.nickname + u" 님과 친구를 끊을까요?"_s,
                              .text = u"서로의 일정이 더 이상 보이지 않아요. 다시 친구 코드로 신청할 수 있어요."_s,
                              .action = u"끊기"_s,
                              .actionKey = u"confirm-remove"_s,
                              .dialogKey = u"remove-dialog"_s};
    const bool confirmed = co_await confirmDeletion(this, std::move(question));
    if (confirmed)
        cancel(relation);
}

ScreenAction FriendsScreen::openSheet(Friendship relation)
{
    const std::optional<FriendSheetAction> chosen = co_await showFriendSheet(this, m_container, relation);
    // None means the sheet was closed without an action; a colour picked there needs nothing more
    // here.
    if (!chosen)
        co_return;
    switch (*chosen) {
    // Removal and chat are started as actions of their own and not awaited, whereas blocking is
    // awaited in place. Blocking does not pass through run, so m_busy is not set by it here.
    case FriendSheetAction::remove:
        confirmRemove(relation);
        break;
    case FriendSheetAction::message:
        openChat(relation);
        break;
    case FriendSheetAction::block:
        (void)co_await confirmBlockUser(this, m_container, relation.nickname, relation.otherId);
        break;
    }
}

ScreenAction FriendsScreen::openChat(Friendship relation)
{
    // A copy is moved into the call, as relation.otherId is needed again for the room request
    // below.
    QString otherId = relation.otherId;
    std::optional<QString> roomId = co_await openDirectRoom(m_container, std::move(otherId));
    if (!roomId)
        co_return;
    ChatRoomRequest room{
        .conversationId = std::move(*roomId), .otherUserId = relation.otherId, .title = relation.nickname};
    co_await openChatRoom(this, m_container, std::move(room));
}

ScreenAction FriendsScreen::refresh()
{
    // The button and the pull have separate flags, so each shows its own progress and ignores only
    // its own repeats. Neither takes m_busy, so friend writes stay possible during a refresh.
    const std::optional<BusyFlag::Hold> refreshing = m_refreshing.hold();
    if (!refreshing)
        co_return;
    co_await fetchFriendsAgain(m_container);
}

ScreenAction FriendsScreen::pullRefresh()
{
    const std::optional<BusyFlag::Hold> pulling = m_pulling.hold();
    if (!pulling)
        co_return;
    co_await fetchFriendsAgain(m_container);
}

void FriendsScreen::showRefreshing(bool refreshing)
{
    // Exactly one of the two is set visible, so the progress circle stands in for the button while
    // it cannot be used.
    m_refresh->setVisible(!refreshing);
    m_refreshProgress->setVisible(refreshing);
}

void FriendsScreen::share(const QString &code)
{
    // This desktop has no share sheet: the invitation waits on the clipboard.
    shareOrSay(this, m_container.read(textSharerProvider), inviteMessage(code),
               u"초대 메시지를 복사했어요. 친구에게 붙여 넣어 보내 주세요"_s);
}

ScreenAction FriendsScreen::copyCode()
{
    if (!m_profile)
        co_return;
    QCoro::Task<> copying = copyToClipboard(m_profile->friendCode);
    // The message follows the wait, so it appears only once copying has finished without an
    // exception.
    co_await std::move(copying);
    showMessage(this, u"친구 코드를 복사했어요"_s);
}

} // namespace velto
