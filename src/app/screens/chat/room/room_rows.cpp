/*
 * Builds the list items of a room and caches them by message id. rowsOf() first settles what all
 * rows share, then walks the messages oldest to newest, carrying along the day and sender of the
 * one before. A message whose inputs match its cached Row gives back the stored item; otherwise
 * specOf() describes the row and m_make turns that into a new item. specOf() reads m_shared and
 * m_events, so both must be up to date before the walk starts. Rows of messages that have left the
 * room are dropped at the end.
 */
#include "room_rows.h"

#include "models/chat_rules.h"
#include "theme/app_theme.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

// The conversion reads the time zone every time: a row works it out once for its message.
[[nodiscard]] QDate localDayOf(const ChatMessage &message)
{
    return message.createdAt.toLocalTime().dateTime().date();
}

} // namespace

RoomRows::RoomRows(bool isGroup, QString title, MakeRow make)
    : m_isGroup(isGroup), m_title(std::move(title)), m_make(std::move(make))
{
}

QList<KeyedItem> RoomRows::rowsOf(const ChatRoom &room, const RoomLook &look, std::shared_ptr<const AppTheme> theme)
{
    Shared shared{.myId = room.myId, .look = look, .theme = std::move(theme)};
    // The nicknames are compared as an ordered list, so a renamed, added or reordered member
    // remakes the rows.
    for (const GroupMember &member : room.members)
        shared.nicknames.append({member.userId, member.nickname});
    // On the first call m_shared is empty, which differs from any value, so it is filled here
    // before specOf() dereferences it. Themes compare by pointer: a new theme object counts as a
    // change even with equal colours.
    if (shared != m_shared) {
        m_rows.clear();
        m_shared = std::move(shared);
    }
    // Only cards and plans note conflicts with my events.
    const bool eventsChanged = room.myEvents != m_events;
    if (eventsChanged)
        m_events = room.myEvents;

    QList<KeyedItem> items;
    items.reserve(room.messages.size());
    m_rows.reserve(room.messages.size());
    bool oldest = true;
    QDate olderDay;
    QString olderSender;
    for (const ChatMessage &message : room.messages) {
        // A new id gets a default Row without an item, which fails the test below and so is built.
        // The reference holds until the next insertion into the hash, which comes only with the
        // next message.
        Row &row = m_rows[message.id];
        const bool sameMessage = row.item && sameContent(row.message, message);
        const int unread = room.unreadCounts.value(message.id, 0);
        const bool added = room.addedCards.contains(message.id);
        const QList<MessageReaction> reactions = room.reactionsByMessage.value(message.id);
        const bool same = sameMessage && row.oldest == oldest && row.olderDay == olderDay &&
                          row.olderSender == olderSender && row.unread == unread && row.added == added &&
                          sameReactions(row.reactions, reactions) && !(eventsChanged && (message.card || message.plan));
        if (!same) {
            // The right side is complete before it is assigned, so the old row.day can still be
            // read, sparing an unchanged message the time zone conversion. The assignment also
            // clears the item, which is made next from the new inputs.
            row = Row{.message = message,
                      .day = sameMessage ? row.day : localDayOf(message),
                      .oldest = oldest,
                      .olderDay = olderDay,
                      .olderSender = olderSender,
                      .unread = unread,
                      .added = added,
                      .reactions = reactions};
            row.item = m_make(specOf(row, room), m_shared->theme);
        }
        items.append(*row.item);
        oldest = false;
        olderDay = row.day;
        olderSender = message.senderId;
    }
    // Messages no longer listed leave with their rows.
    if (m_rows.size() != items.size()) {
        // More rows than items means some ids are no longer listed. The rows are fetched by item
        // key, so m_make has to key each item with its message id; another key would lose the
        // cached row.
        QHash<QString, Row> listed;
        listed.reserve(items.size());
        for (const KeyedItem &item : std::as_const(items))
            listed.insert(item.key(), m_rows.take(item.key()));
        m_rows = std::move(listed);
    }
    return items;
}

MessageRowSpec RoomRows::specOf(const Row &row, const ChatRoom &room) const
{
    const ChatMessage &message = row.message;
    const RoomLook &look = m_shared->look;
    const bool mine = message.senderId == room.myId;
    MessageRowSpec spec;
    // With messages at 23:50 on Monday and 00:10 on Tuesday, the second gets a label because
    // olderDay is Monday.
    if (row.oldest || row.olderDay != row.day)
        spec.dayLabel = dayLabelText(row.day);
    // A day label breaks a run of messages, so the sender is named again under it. This reads
    // spec.dayLabel and must stay after it is set.
    if (m_isGroup && !mine && (row.oldest || row.olderSender != message.senderId || spec.dayLabel)) {
        const QString nickname = room.nicknameOf(message.senderId);
        spec.sender = nickname.isEmpty() ? u"알 수 없는 사람"_s : nickname;
    }
    const QString speaker = mine ? u"나"_s : m_isGroup ? room.nicknameOf(message.senderId) : m_title;
    spec.speaker = speaker.isEmpty() ? u"알 수 없는 사람"_s : speaker;
    BubbleSpec &bubble = spec.bubble;
    bubble.message = message;
    bubble.mine = mine;
    bubble.unread = row.unread;
    bubble.added = row.added;
    bubble.myId = room.myId;
    bubble.look = look.bubbles;
    bubble.stripe = look.stripeFor(mine, *m_shared->theme);
    if (!mine && message.card)
        bubble.cardConflict = cardConflicts(*message.card, m_events);
    if (!mine && message.plan) {
        const PlanProposal &plan = *message.plan;
        // The plan is put in the form of a card so that both go through the same conflict check.
        bubble.planConflict =
            cardConflicts(EventCard{.title = plan.title, .start = plan.start, .end = plan.end}, m_events);
    }
    if (message.plan) {
        QStringList accepters;
        for (const QString &id : message.plan->acceptedBy) {
            const QString name = m_isGroup ? room.nicknameOf(id) : m_title;
            // Ids without a name are left out and a name is listed once: names A, empty, A, B give
            // "A·B". In a one-to-one room every id maps to m_title.
            if (!name.isEmpty() && !accepters.contains(name))
                accepters.append(name);
        }
        bubble.accepterNames = accepters.join(u"·"_s);
    }
    spec.reactions = row.reactions;
    spec.myReaction = reactionOf(spec.reactions, room.myId);
    spec.reactionHighlight = look.myBubble;
    spec.swipeable = !mine && !message.deleted;
    return spec;
}

} // namespace velto
