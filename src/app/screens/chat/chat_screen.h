#pragma once

#include "open_chat_room.h"
#include "providers/chat/chat_room_provider.h"
#include "screens/chat/bubbles/message_bubble.h"
#include "screens/chat/room/room_look.h"
#include "screens/chat/room/room_rows.h"
#include "widgets/frame/busy_flag.h"
#include "widgets/frame/busy_keys.h"
#include "widgets/frame/page.h"
#include "widgets/frame/screen_action.h"

#include <QString>

#include <memory>
#include <optional>

namespace velto {

namespace state {
class Container;
} // namespace state

class KeyedItem;
class LazyKeyedList;
class PinnedBanner;
class RoomBackdrop;
class ChatInputBar;
class RoomHeader;
struct RoomSendIds;
class ScrollPane;
class TextView;

// The room of one conversation, one-to-one or group: the header, the pinned notice, the messages
// with the newest at the bottom, and the field to write in (or why the user cannot). Everything
// shown follows the room's live streams; sending, deleting, pinning and accepting take effect when
// the streams bring the change. The room marks itself read when it opens and whenever a newer
// message of someone else arrives, and scrolls once to the message it was opened for.
class ChatScreen : public Page
{
    Q_OBJECT

public:
    ChatScreen(state::Container &container, ChatRoomRequest room, QWidget *parent = nullptr);

    [[nodiscard]] bool isSending() const { return m_sending.isSet(); }
    [[nodiscard]] ChatInputBar *composer() const { return m_composer; }
    [[nodiscard]] ScrollPane *list() const { return m_scroll; }

protected:
    void paintBackground(QPainter &painter) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void showRoom(const ChatRoom &room);
    [[nodiscard]] KeyedItem rowOf(const MessageRowSpec &spec, const std::shared_ptr<const AppTheme> &theme);
    [[nodiscard]] BubbleActions actionsFor(const ChatMessage &message, bool mine,
                                           const QList<MessageReaction> &reactions);
    [[nodiscard]] QWidget *pollBubble(const BubbleSpec &spec, const BubbleActions &actions, QWidget *stamp,
                                      QWidget *previous);
    [[nodiscard]] QString senderNameOf(const ChatMessage &message) const;
    [[nodiscard]] std::optional<ChatMessage> messageById(const QString &id) const;
    void scheduleRead(const ChatRoom &room);
    void scheduleFocus();
    void jumpToFocus();
    void close();

    ScreenAction send();
    void attachEvent();
    void attachPoll();
    ScreenAction markRead();
    ScreenAction addCard(QString messageId);
    ScreenAction acceptPlan(QString messageId);
    ScreenAction showMessageMenu(QString messageId);
    ScreenAction pin(QString messageId, bool pinned);
    ScreenAction deleteMessage(ChatMessage message);
    ScreenAction reportMessage(ChatMessage message, QString senderName);
    ScreenAction reportPerson();
    ScreenAction blockSender(QString userId, QString name);
    ScreenAction openNotice(ChatMessage message);
    // The group's members and actions; leaving the group there closes the room.
    ScreenAction openGroupInfo();
    ScreenAction showUnreadPeople(ChatMessage message);
    ScreenAction react(ChatMessage message, ReactionKind kind);
    ScreenAction showReactions(QList<MessageReaction> reactions);

    state::Container &m_container;
    ChatRoomRequest m_request;
    ChatRoom m_room;
    RoomLook m_look;
    PollBubbleMaker m_pollBubble;
    std::optional<QString> m_lastIncomingId;
    BusyFlag m_sending;
    std::shared_ptr<RoomSendIds> m_sendIds;
    bool m_focusDone = false;
    // The menu key can reach the room twice, as a key and as the context menu it stands for.
    BusyFlag m_menuShown;
    // Plans being accepted: a second press waits for the first.
    BusyKeys m_acceptingPlans;

    RoomBackdrop *m_backdrop;
    RoomHeader *m_header;
    PinnedBanner *m_banner;
    ScrollPane *m_scroll;
    LazyKeyedList *m_rows;
    TextView *m_empty;
    ChatInputBar *m_composer = nullptr;
    RoomRows m_roomRows;
};

} // namespace velto
