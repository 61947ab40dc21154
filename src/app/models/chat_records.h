#pragma once

#include "chat_payloads.h"
#include "micro_date_time.h"
#include "poll.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace velto {

// Kinds of chat rooms, as the backend names them.
namespace ConversationKind {
inline const QString dm = QStringLiteral("dm");
inline const QString group = QStringLiteral("group");
} // namespace ConversationKind

// Kinds of chat messages, as the backend names them. This program never sends images.
namespace MessageKind {
inline const QString text = QStringLiteral("text");
inline const QString eventCard = QStringLiteral("event_card");
inline const QString plan = QStringLiteral("plan");
inline const QString poll = QStringLiteral("poll");
inline const QString image = QStringLiteral("image");
} // namespace MessageKind

// A chat room as listed, with a summary of its last message. Matched by id.
struct Conversation {
    QString kind;
    std::optional<QString> title;               // the group's stored title
    std::optional<QStringList> memberNicknames; // groups only
    QString id;
    std::optional<QStringList> memberIds; // groups only
    QString otherId;                      // one-to-one rooms only; "" in groups
    QString name;                         // the name shown
    bool canSend = false;
    int unread = 0;
    QString lastBody;
    QString lastKind = MessageKind::text;
    std::optional<MicroDateTime> lastAt; // none before the first message
    std::optional<QString> lastSenderId;
    bool lastDeleted = false;

    [[nodiscard]] bool isGroup() const;
    // The line under the room's name; senderName is the nickname of the last sender, if known.
    [[nodiscard]] QString previewText(const std::optional<QString> &senderName) const;
    // The member ids, or the other user's alone when the room lists none.
    [[nodiscard]] QStringList memberIdsOrOther() const;
    // The people in the room, the user included.
    [[nodiscard]] int headCount() const { return int(memberIdsOrOther().size()) + 1; }

    friend bool operator==(const Conversation &, const Conversation &) = default;
};

// One message of a room. Matched by id. Which payload counts is decided by the kind.
struct ChatMessage {
    QString id;
    QString senderId;
    QString body;
    MicroDateTime createdAt; // stamps of one millisecond still keep their order
    QString kind = MessageKind::text;
    bool deleted = false;
    std::optional<EventCard> card;
    std::optional<PlanProposal> plan;
    std::optional<Poll> poll;
};

// A member of a group room and how far they have read.
struct GroupMember {
    QString userId;
    QString nickname;
    std::optional<MicroDateTime> readAt;
    bool isMe = false;
};

// Another participant of a room, as the read markers need it.
struct ChatParticipant {
    QString userId;
    QString nickname;
    std::optional<MicroDateTime> readAt;
};

} // namespace velto
