#pragma once

#include "bubble_look.h"
#include "models/chat_records.h"
#include "models/reactions.h"

#include <QString>

#include <functional>

namespace velto {

// What the view of one message shows; equal specs show the same.
struct BubbleSpec {
    ChatMessage message;
    bool mine = false;
    int unread = 0;
    bool added = false;        // the card is already in my calendar
    bool cardConflict = false; // others' cards only
    bool planConflict = false; // others' plans only
    QString accepterNames;     // who accepted my plan, joined with "·"
    QString myId;
    BubbleLook look;
    std::optional<QColor> stripe;

    friend bool operator==(const BubbleSpec &a, const BubbleSpec &b);
};

// Whether two values of a message show the same: every field alike.
[[nodiscard]] bool sameContent(const ChatMessage &a, const ChatMessage &b);

// What the view of one message can ask of its room. An action left empty is not offered.
struct BubbleActions {
    std::function<void()> menu;
    std::function<void()> addCard;
    std::function<void()> accept;
    // Reacting as me, and who reacted how.
    std::function<void(ReactionKind)> react;
    std::function<void()> showReactions;
};

} // namespace velto
