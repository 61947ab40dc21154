/*
 * Shows one conversation and carries out what the user does in it. The watcher on the room
 * provider hands each state to showRoom, the one place that assigns m_room, and showRoom refreshes
 * the header, banner, rows and input bar from it. Rows call back through the closures of
 * actionsFor into coroutines, which ask the container for the chat service when they run and end
 * quietly if there is none. Since m_room can be replaced during any co_await, these coroutines
 * work on copies of the messages they handle.
 */
#include "chat_screen.h"

#include "models/chat_rules.h"
#include "models/chat_texts.h"
#include "models/message_text.h"
#include "models/send_ids.h"
#include "providers/chat/chat_choice_providers.h"
#include "providers/chat/chat_state_providers.h"
#include "providers/chat/room_writes.h"
#include "providers/chat/safety_providers.h"
#include "providers/chat/safety_writes.h"
#include "screens/chat/groups/group_info_sheet.h"
#include "screens/chat/input/chat_input_bar.h"
#include "screens/chat/input/room_attachments.h"
#include "screens/chat/menu/message_menu.h"
#include "screens/chat/menu/pinned_banner.h"
#include "screens/chat/menu/unread_people_dialog.h"
#include "screens/chat/polls/poll_bubble.h"
#include "screens/chat/reactions/reactions_dialog.h"
#include "screens/chat/room/cannot_send_bar.h"
#include "screens/chat/room/message_row.h"
#include "screens/chat/room/room_backdrop.h"
#include "screens/chat/room/room_header.h"
#include "screens/chat/safety/block_user.h"
#include "screens/chat/safety/report_sheet.h"
#include "state/state.h"
#include "theme/theme_scope.h"
#include "widgets/dialogs/confirm_deletion.h"
#include "widgets/dialogs/show_dialog.h"
#include "widgets/feedback/message_bar.h"
#include "widgets/feedback/reporting_failure.h"
#include "widgets/frame/navigator.h"
#include "widgets/frame/open_route.h"
#include "widgets/frame/route_keys.h"
#include "widgets/lists/lazy_keyed_list.h"
#include "widgets/scroll/scroll_pane.h"
#include "widgets/text_view.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kListMargin = 12;
constexpr int kListBottomMargin = 8;
constexpr std::chrono::milliseconds kFocusScroll{250};
constexpr double kFocusAlignment = 0.4;

constexpr TextLook kEmptyLook{&AppTextTheme::bodyMedium, &VeltoColors::inkSoft};

// Leaves out canSend, groupName and focusMessageId, which the screen reads from the request
// itself.
[[nodiscard]] ChatRoomKey keyOf(const ChatRoomRequest &request)
{
    return {.conversationId = request.conversationId,
            .otherId = request.otherUserId,
            .title = request.title,
            .isGroup = request.isGroup};
}

// Sends the report and notes whether it blocked as well, once it went through.
// Sends the report and notes whether it blocked as well.
[[nodiscard]] QCoro::Task<> sendReport(state::Container &container, SafetyReport report, std::shared_ptr<bool> blocked)
{
    // Read now because the next line moves the report away.
    const bool alsoBlock = report.alsoBlock;
    // If this throws, the shared flag keeps its false, so the caller does not close the room for a
    // block that was not reported as done.
    co_await sendSafetyReport(container, std::move(report));
    *blocked = alsoBlock;
}

// An unknown sender can have an empty name; the report sheet then gets "이 사람" in its place.
[[nodiscard]] QString reportedName(const QString &name)
{
    return name.isEmpty() ? u"이 사람"_s : name;
}

} // namespace

// Members are initialized in the order the header declares them, so m_scroll has to stay declared
// before m_rows, which is built from it. The body then lays the widgets out and starts watching
// the room last, so that showRoom finds every widget in place whenever the watcher calls it.
ChatScreen::ChatScreen(state::Container &container, ChatRoomRequest room, QWidget *parent)
    : Page(parent), m_container(container), m_request(std::move(room)), m_sending([this](bool sending) {
          // Stays null in a room the user cannot write in.
          if (m_composer)
              m_composer->setSending(sending);
      }),
      m_sendIds(std::make_shared<RoomSendIds>()), m_backdrop(new RoomBackdrop(this)),
      m_header(new RoomHeader(m_request.isGroup,
                              {.back = [this] { close(); },
                               .openTitle = m_request.isGroup ? std::function<void()>([this] { openGroupInfo(); })
                                                              : std::function<void()>(),
                               .report = [this] { reportPerson(); },
                               .block = [this] { blockSender(m_request.otherUserId, m_request.title); }})),
      m_banner(new PinnedBanner), m_scroll(new ScrollPane(ScrollPane::Height::room)),
      m_rows(new LazyKeyedList(m_scroll)), m_empty(new TextView({}, kEmptyLook)),
      m_roomRows(m_request.isGroup, m_request.title,
                 [this](const MessageRowSpec &spec, const std::shared_ptr<const AppTheme> &theme) {
                     return rowOf(spec, theme);
                 })
{
    // Kept in a member because the row makers from rowOf use it whenever a row gets its widget,
    // long after this constructor has ended.
    m_pollBubble = [this](const BubbleSpec &spec, const BubbleActions &actions, QWidget *stamp, QWidget *previous) {
        return pollBubble(spec, actions, stamp, previous);
    };
    setObjectName(u"chat-screen"_s);
    // The backdrop stands outside the layout: it is lowered beneath its siblings here, and
    // resizeEvent gives it its size.
    m_backdrop->lower();
    m_backdrop->hide();

    m_scroll->setObjectName(u"chat-list"_s);
    m_scroll->column()->setContentsMargins(kListMargin, kListMargin, kListMargin, kListBottomMargin);
    // The stretch above the rows pushes a short conversation down to the input bar instead of
    // leaving it at the top.
    m_scroll->column()->addStretch(1);
    m_scroll->column()->addWidget(m_rows);

    m_empty->setObjectName(u"chat-empty"_s);
    m_empty->setWrapped(true);
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setText(m_request.title +
                     (m_request.isGroup ? u"에 첫 메시지를 보내 보세요"_s : u" 님에게 첫 메시지를 보내 보세요"_s));

    auto *column = new QVBoxLayout(body());
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_header);
    column->addWidget(m_banner);
    m_banner->hide();
    column->addWidget(m_scroll, 1);
    // Shares one place with the scroll pane: showRoom hides one of the two whenever it shows the
    // other, and the visible one takes the free height.
    column->addWidget(m_empty, 1);
    // Decided once from the request. Without canSend m_composer stays null, so code that also runs
    // in such a room has to test it, as showRoom does; send() need not, because only the input bar
    // starts it.
    if (m_request.canSend) {
        m_composer = new ChatInputBar({.send = [this] { send(); },
                                       .attachEvent = [this] { attachEvent(); },
                                       .attachPoll = [this] { attachPoll(); }});
        column->addWidget(m_composer);
        setOpeningFocus(m_composer->field());
    } else {
        column->addWidget(new CannotSendBar);
    }
    connect(m_banner, &QAbstractButton::clicked, this, [this] {
        // Tested again at the click because the notice belongs to the current m_room. openNotice
        // takes its own copy, so a new room state cannot change the message under the open dialog.
        if (m_room.pinned)
            openNotice(*m_room.pinned);
    });

    container.watcher(this)->watch(chatRoomProvider(keyOf(m_request)),
                                   [this](const ChatRoom &shown) { showRoom(shown); });
    // The first read mark waits for the room's first frame.
    QTimer::singleShot(0, this, [this] { markRead(); });
}

// Brings the whole screen in line with one room state, without comparing it to the last one.
// changeEvent passes m_room itself to restyle the screen, so room and m_room can be the same
// object and code added here must not change one while still reading the other.
void ChatScreen::showRoom(const ChatRoom &room)
{
    m_room = room;
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    m_look = roomLook(room.style, room.backgroundPath.has_value(), *theme);
    m_backdrop->showFile(room.backgroundPath);
    if (m_composer)
        m_composer->setLook(
            InputLook::from(m_look.page, theme->velto.accent, room.backgroundPath.has_value(), room.style));

    // Filled in the same loop so that the name and the colour at one index belong to the same
    // participant.
    QStringList names;
    QList<QColor> colors;
    for (const ChatParticipant &other : room.participants) {
        names.append(other.nickname);
        colors.append(room.colorOf(other.userId));
    }
    // The member count is given only for a group whose member list has arrived: five members give
    // 5, while an empty list gives no count rather than 0. The names come from participants, the
    // count from members.
    m_header->setSpec({.title = m_request.title,
                       .isGroup = m_request.isGroup,
                       .otherColor = room.colorOf(m_request.otherUserId),
                       .memberNames = names,
                       .memberColors = colors,
                       .memberCount = m_request.isGroup && !room.members.isEmpty()
                                          ? std::optional(int(room.members.size()))
                                          : std::nullopt,
                       .fill = m_look.header,
                       .ink = m_look.headerInk});

    m_banner->setVisible(room.pinned.has_value());
    if (room.pinned)
        m_banner->setNotice(messageCopyText(*room.pinned), m_look.myBubble, m_look.page);

    // Only messages known to be none make the room empty: while they load it may have a history.
    const bool empty = room.messagesKnown && room.messages.isEmpty();
    m_empty->setInkColor(m_look.overText);
    m_empty->setVisible(empty);
    m_scroll->setVisible(!empty);
    // Has to come before scheduleFocus, which asks m_rows whether the message to focus is among
    // its items.
    m_rows->setItems(m_roomRows.rowsOf(room, m_look, theme));
    // paintBackground draws with m_look and the background path, so the page itself needs a
    // repaint too.
    update();

    scheduleRead(room);
    scheduleFocus();
}

// Describes a row without building it: the message id as its key, the spec as its content, and a
// function that makes the widget on demand. The function holds the theme through a shared pointer,
// so the theme still exists when the row is made much later.
KeyedItem ChatScreen::rowOf(const MessageRowSpec &spec, const std::shared_ptr<const AppTheme> &theme)
{
    // The actions are made with the row's widget: most rows of a long room never get one.
    return {spec.bubble.message.id, spec, [this, theme](const MessageRowSpec &shown, QWidget *previous) {
                // The actions are made from the spec being shown, not the one rowOf was called
                // with, so an updated row opens the reactions it displays.
                return updatedOrNew<MessageRow>(previous, shown,
                                                actionsFor(shown.bubble.message, shown.bubble.mine, shown.reactions),
                                                *theme, m_pollBubble);
            }};
}

// An action left empty is one the row does not have. A deleted message gets none at all, and
// addCard and accept are filled only for someone else's message with that payload, so my own plan
// has no accept.
BubbleActions ChatScreen::actionsFor(const ChatMessage &message, bool mine, const QList<MessageReaction> &reactions)
{
    BubbleActions actions;
    if (message.deleted)
        return actions;
    // showMessageMenu and addCard receive only the id and look the message up again when they run,
    // so one deleted or changed since the row was made is treated as it is now.
    const QString id = message.id;
    actions.menu = [this, id] { showMessageMenu(id); };
    actions.react = [this, message](ReactionKind kind) { react(message, kind); };
    actions.showReactions = [this, reactions] { showReactions(reactions); };
    if (!mine && message.card)
        actions.addCard = [this, id] { addCard(id); };
    if (!mine && message.plan)
        actions.accept = [this, id] { acceptPlan(id); };
    return actions;
}

// Relies on spec.message.poll being set, which makeMessageBubble checks before it calls the maker.
// The stamp arrives without a parent and travels on inside setup, whether a kept bubble or a new
// one receives it.
QWidget *ChatScreen::pollBubble(const BubbleSpec &spec, const BubbleActions &actions, QWidget *stamp, QWidget *previous)
{
    // Names are looked up when the results come, so members who join later are named too.
    const VoterNames names = [this](const QString &userId, const QString &kept) {
        return voterName(userId, kept, m_room.myId, m_room.participants);
    };
    PollBubble::Setup setup{.messageId = spec.message.id,
                            .poll = *spec.message.poll,
                            .own = spec.mine,
                            .stamp = stamp,
                            .onLongPress = actions.menu,
                            .stripe = spec.stripe,
                            .accent = spec.look.accentOnPage,
                            .myId = m_room.myId,
                            .names = names};
    // Every vote makes a new revision of the poll's message: the bubble the pointer may be on stays.
    if (auto *kept = qobject_cast<PollBubble *>(previous)) {
        kept->setData(std::move(setup));
        return kept;
    }
    return new PollBubble(m_container, std::move(setup));
}

QString ChatScreen::senderNameOf(const ChatMessage &message) const
{
    return m_request.isGroup ? m_room.nicknameOf(message.senderId) : m_request.title;
}

// Returns a copy, so the result outlives a replaced m_room. It is empty when the id is not among
// the messages the room currently holds.
std::optional<ChatMessage> ChatScreen::messageById(const QString &id) const
{
    for (const ChatMessage &message : m_room.messages) {
        if (message.id == id)
            return message;
    }
    return std::nullopt;
}

// Marks the room read once for each new incoming message at the end of the list. If m7 from
// someone else is newest, it is marked; the same room reported again with m7 still last does
// nothing, and neither does my own m8 after it, which leaves m_lastIncomingId at m7.
void ChatScreen::scheduleRead(const ChatRoom &room)
{
    if (room.messages.isEmpty())
        return;
    const ChatMessage &newest = room.messages.last();
    if (newest.senderId == room.myId || newest.id == m_lastIncomingId)
        return;
    // Noted before the timer fires, so a second room state that arrives in between does not queue
    // another mark for the same message.
    m_lastIncomingId = newest.id;
    QTimer::singleShot(0, this, [this] { markRead(); });
}

// Called for every room state because the message to focus may not be in the list at first; until
// it is, nothing is marked done.
void ChatScreen::scheduleFocus()
{
    if (!m_request.focusMessageId || m_focusDone || !m_rows->lists(*m_request.focusMessageId))
        return;
    // Set before the jump so that later room states do not pull the reader back to this message.
    m_focusDone = true;
    QTimer::singleShot(0, this, &ChatScreen::jumpToFocus);
}

// Scrolls twice: at once without a duration, then with kFocusScroll after a turn of the event
// loop. Only scheduleFocus starts it, after testing focusMessageId, so the id is dereferenced here
// without a check.
void ChatScreen::jumpToFocus()
{
    // The list makes the row where it estimates it; once laid out, it glides to its place.
    if (!m_rows->scrollToKey(*m_request.focusMessageId, kFocusAlignment))
        return;
    QTimer::singleShot(0, this,
                       [this] { (void)m_rows->scrollToKey(*m_request.focusMessageId, kFocusAlignment, kFocusScroll); });
}

// Does nothing when there is no navigator around the screen. As maybePop may decline, callers must
// not count on the room being gone afterwards.
void ChatScreen::close()
{
    if (Navigator *navigator = Navigator::of(this))
        (void)navigator->maybePop();
}

// With a background picture black lies beneath it. Without one the room's page colour is used, or
// the theme's background while that colour is not valid, as before the first room state.
void ChatScreen::paintBackground(QPainter &painter)
{
    if (m_room.backgroundPath)
        painter.fillRect(rect(), Qt::black);
    else
        painter.fillRect(rect(), m_look.page.isValid() ? m_look.page : themeOf(this)->scaffoldBackground);
}

void ChatScreen::changeEvent(QEvent *event)
{
    Page::changeEvent(event);
    // A new theme changes the colours every bubble was made with.
    if (event->type() == QEvent::PaletteChange)
        showRoom(m_room);
}

void ChatScreen::resizeEvent(QResizeEvent *event)
{
    Page::resizeEvent(event);
    m_backdrop->setGeometry(rect());
}

// The order of steps matters: the text is checked, the hold taken, the id read, and only then is
// the field cleared, so a send turned away early leaves the text where it was.
ScreenAction ChatScreen::send()
{
    const QString text = m_composer->text().trimmed();
    const std::shared_ptr<ChatService> chat = m_container.read(chatServiceProvider);
    if (isBlankText(text) || !chat)
        co_return;
    // The hold lives until the coroutine ends, on success or failure. A second send during that
    // time gets none and stops below, with its text still in the field.
    const std::optional<BusyFlag::Hold> sending = m_sending.hold();
    if (!sending)
        co_return;
    // Text put back after a failure brings the id of the failed try, so sending it again reuses
    // that id; otherwise a new one is made. It has to be read before clear() empties the bar.
    const QString id = m_composer->keptSendId().value_or(newMessageId());
    m_composer->clear();
    m_rows->followEnd();
    try {
        co_await refreshingRooms(m_container, chat->send(m_request.conversationId, text, id));
    } catch (const std::exception &failure) {
        // Recovers the text: what was typed meanwhile stays, after the text that did not go. Only
        // the text alone is the same send again.
        const QString typed = m_composer->text();
        // If "A" failed and nothing was typed since, "A" returns with its id. If "B" was typed
        // meanwhile, the field holds "A B" and the old id is not handed over.
        if (typed.isEmpty())
            m_composer->putBack(text, id);
        else
            m_composer->setText(text + u' ' + typed);
        tellFailure(*MessageBar::of(this), failure, roomWriteFailureText());
    }
}

void ChatScreen::attachEvent()
{
    // Both attachment flows receive the same m_sendIds. Shared ownership keeps the ids alive for a
    // flow that still holds them after the screen is gone.
    sendPickedEvent(this, m_container, m_request.conversationId, m_sendIds);
}

void ChatScreen::attachPoll()
{
    sendNewPoll(this, m_container, m_request.conversationId, m_sendIds);
}

ScreenAction ChatScreen::markRead()
{
    // A copy to give away, because m_request needs its id for later calls.
    QString room = m_request.conversationId;
    co_await markRoomRead(m_container, std::move(room));
}

ScreenAction ChatScreen::addCard(QString messageId)
{
    const std::optional<ChatMessage> message = messageById(messageId);
    if (!message || !message->card)
        co_return;
    // Saving and recording the card are one step of their own, which a room closed meanwhile
    // does not cut short.
    if (co_await m_container.notifier(addedCardsProvider).addToCalendar(messageId, *message->card))
        MessageBar::of(this)->show(u"내 일정에 담았어요"_s);
}

ScreenAction ChatScreen::acceptPlan(QString messageId)
{
    const std::shared_ptr<ChatService> chat = m_container.read(chatServiceProvider);
    if (!chat)
        co_return;
    // Held per message id until the coroutine ends: pressing the same plan again meanwhile stops
    // below, while another plan can still be accepted.
    const std::optional<BusyKeys::Hold> accepting = m_acceptingPlans.hold(messageId);
    if (!accepting)
        co_return;
    co_await chat->acceptPlan(messageId);
    MessageBar::of(this)->show(u"약속을 내 일정에 담았어요"_s);
}

ScreenAction ChatScreen::showMessageMenu(QString messageId)
{
    const std::optional<ChatMessage> found = messageById(messageId);
    if (!found || found->deleted)
        co_return;
    // Everything the choice needs is copied or worked out before the menu opens, since a new room
    // state may replace m_room while it is shown.
    const ChatMessage message = *found;
    const bool mine = message.senderId == m_room.myId;
    const bool pinned = m_room.pinned && m_room.pinned->id == message.id;
    const QString senderName = senderNameOf(message);
    std::optional<BusyFlag::Hold> menu = m_menuShown.hold();
    if (!menu)
        co_return;
    // The qualified name is needed: inside the class the member of the same name hides the free
    // function.
    const std::optional<MessageMenuChoice> choice = co_await velto::showMessageMenu(this, mine, pinned);
    // Released as soon as the menu has closed, so a dialog started by the choice does not keep the
    // next menu from opening.
    menu.reset();
    if (!choice)
        co_return;
    // The actions started from here are not awaited; each runs on its own, and this one ends while
    // their dialogs may still be open.
    switch (*choice) {
    case MessageMenuChoice::copy:
        QGuiApplication::clipboard()->setText(messageCopyText(message));
        MessageBar::of(this)->show(u"복사했어요"_s);
        break;
    case MessageMenuChoice::unread:
        showUnreadPeople(message);
        break;
    case MessageMenuChoice::pin:
    case MessageMenuChoice::unpin:
        // Both cases share this call: pin passes true, unpin passes false.
        pin(message.id, *choice == MessageMenuChoice::pin);
        break;
    case MessageMenuChoice::remove:
        deleteMessage(message);
        break;
    case MessageMenuChoice::report:
        reportMessage(message, senderName);
        break;
    case MessageMenuChoice::block:
        blockSender(message.senderId, senderName);
        break;
    }
}

ScreenAction ChatScreen::pin(QString messageId, bool pinned)
{
    const std::shared_ptr<ChatService> chat = m_container.read(chatServiceProvider);
    if (!chat)
        co_return;
    // Unpinning needs only the conversation, so messageId plays no part when pinned is false.
    if (pinned)
        co_await chat->pinMessage(m_request.conversationId, messageId);
    else
        co_await chat->unpinMessage(m_request.conversationId);
}

// The message is taken by value, as in the other actions: a coroutine keeps its parameters in its
// own frame, while a reference could point into an m_room replaced while the question is open.
ScreenAction ChatScreen::deleteMessage(ChatMessage message)
{
    DeletionQuestion question{.title = u"메시지를 지울까요?"_s,
                              .text = u"상대에게도 \"삭제된 메시지\"로 보여요."_s,
                              .action = u"삭제"_s,
                              .actionKey = u"confirm-delete-message"_s};
    const bool yes = co_await confirmDeletion(this, std::move(question));
    // Asked for after the answer, so the service in use is the one present when the deletion is
    // confirmed.
    const std::shared_ptr<ChatService> chat = m_container.read(chatServiceProvider);
    if (!yes || !chat)
        co_return;
    co_await chat->deleteMessage(message.id);
}

ScreenAction ChatScreen::reportMessage(ChatMessage message, QString senderName)
{
    // Without the service a report could not be sent, so the sheet is not opened at all.
    if (!m_container.read(safetyServiceProvider))
        co_return;
    // The sheet tells only whether a report was sent; whether it also blocked comes back through
    // this flag, which sendReport sets. It is shared so that the submit function and this
    // coroutine can each keep it alive.
    auto blocked = std::make_shared<bool>(false);
    const ReportSubmit submit = [container = &m_container, id = message.id, blocked](ReportReason reason,
                                                                                     QString detail, bool alsoBlock) {
        SafetyReport report{.messageId = id, .reason = reason, .detail = std::move(detail), .alsoBlock = alsoBlock};
        return sendReport(*container, std::move(report), blocked);
    };
    const bool sent = co_await showReportSheet(this, submit, reportedName(senderName));
    if (!sent)
        co_return;
    // Blocking one member leaves a group room open, while a one-to-one room has nobody else in it
    // and closes.
    if (*blocked && !m_request.isGroup)
        close();
}

// Works like reportMessage, but the report names the person by userId instead of a message.
ScreenAction ChatScreen::reportPerson()
{
    if (!m_container.read(safetyServiceProvider))
        co_return;
    auto blocked = std::make_shared<bool>(false);
    const ReportSubmit submit = [container = &m_container, userId = m_request.otherUserId,
                                 blocked](ReportReason reason, QString detail, bool alsoBlock) {
        SafetyReport report{.userId = userId, .reason = reason, .detail = std::move(detail), .alsoBlock = alsoBlock};
        return sendReport(*container, std::move(report), blocked);
    };
    const bool sent = co_await showReportSheet(this, submit, reportedName(m_request.title));
    if (!sent)
        co_return;
    if (*blocked)
        close();
}

// Serves the header, which passes the other person, and the message menu, which passes the
// message's sender. A declined confirmation leaves the room open.
ScreenAction ChatScreen::blockSender(QString userId, QString name)
{
    const bool blocked = co_await confirmBlockUser(this, m_container, name, userId);
    if (blocked && !m_request.isGroup)
        close();
}

ScreenAction ChatScreen::openGroupInfo()
{
    const bool left = co_await showGroupInfoSheet(this, m_request.conversationId, m_request.groupName, m_request.title);
    if (left)
        close();
}

ScreenAction ChatScreen::openNotice(ChatMessage message)
{
    // Named before the await: GCC 12 loses braced lists inside one.
    Alert<bool> notice{.title = u"공지"_s,
                       .text = messageCopyText(message),
                       .answers = {{.label = u"공지 해제"_s, .value = true, .key = u"notice-unpin"_s},
                                   {.label = u"닫기"_s, .value = false, .key = u"notice-close"_s}},
                       .key = u"notice-dialog"_s};
    const std::optional<bool> unpin = co_await showAlertDialog<bool>(this, std::move(notice));
    const std::shared_ptr<ChatService> chat = m_container.read(chatServiceProvider);
    // Closing the dialog without an answer gives no value, which counts as false and keeps the
    // notice pinned.
    if (unpin.value_or(false) && chat)
        co_await chat->unpinMessage(m_request.conversationId);
}

ScreenAction ChatScreen::showUnreadPeople(ChatMessage message)
{
    // Who has not read the message is worked out from m_room as it stands when this entry is
    // chosen.
    co_await showUnreadPeopleDialog(this, unreadParticipants(message, m_room.participants), m_room.friendColors);
}

ScreenAction ChatScreen::react(ChatMessage message, ReactionKind kind)
{
    // No change here: the reactions stream brings it.
    if (const std::shared_ptr<ChatService> chat = m_container.read(chatServiceProvider))
        co_await chat->react(m_request.conversationId, message.id, kind);
}

ScreenAction ChatScreen::showReactions(QList<MessageReaction> reactions)
{
    // The reactions are those the row was made with, while the members and colours come from
    // m_room at the moment of opening.
    ReactionsDialogSpec spec{.reactions = std::move(reactions),
                             .myId = m_room.myId,
                             .otherId = m_request.otherUserId,
                             .title = m_request.title,
                             .members = m_room.members,
                             .friendColors = m_room.friendColors};
    co_await showReactionsDialog(this, std::move(spec));
}

} // namespace velto
