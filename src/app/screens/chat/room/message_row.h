#pragma once

#include "screens/chat/bubbles/message_bubble.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

class QVBoxLayout;

namespace velto {

class MessageBlock;
class RevealSwipe;
class ReactionStrip;
class TextView;

// One row of the room's list: what it shows.
struct MessageRowSpec {
    BubbleSpec bubble;
    std::optional<QString> dayLabel; // above the first message of a day
    std::optional<QString> sender;   // groups: the sender's name above the first of a run
    QString speaker;                 // who wrote it, as a screen reader names them: "나" for me
    // Reactions: the message's, one per user, and mine; pills show under a message that has any
    // and is not deleted, bordered in the highlight colour for my kind.
    QList<MessageReaction> reactions;
    std::optional<ReactionKind> myReaction;
    QColor reactionHighlight;
    bool swipeable = false; // others' messages not deleted: a swipe reveals the reaction buttons

    friend bool operator==(const MessageRowSpec &a, const MessageRowSpec &b);
};

// Whether two lists hold the same reactions in the same order.
[[nodiscard]] bool sameReactions(const QList<MessageReaction> &a, const QList<MessageReaction> &b);

// "M월 d일 EEEE" of the day, as the label between days says it.
[[nodiscard]] QString dayLabelText(const QDate &day);

// A message of the room with the day label and the sender's name above it where they belong and
// its reactions below. The message swipes right to reveal the reaction buttons (`swipe()`); a row
// given a new spec keeps its swipe, and with it how far it is open.
//
// The keyboard: a message with a menu is a Tab stop named by its sender and text; the menu key and
// Shift+F10 open its menu as a long press does, Right opens the reaction buttons of others'
// messages, and Enter closes them again as a tap on the row does.
class MessageRow : public QWidget
{
    Q_OBJECT

public:
    static constexpr int revealWidth = 156;

    MessageRow(const MessageRowSpec &spec, const BubbleActions &actions, const AppTheme &theme,
               const PollBubbleMaker &pollBubble, QWidget *parent = nullptr);

    // Shows another spec of the same message.
    void setData(const MessageRowSpec &spec, const BubbleActions &actions, const AppTheme &theme,
                 const PollBubbleMaker &pollBubble);

    [[nodiscard]] RevealSwipe *swipe() const { return m_swipe; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void describe(const MessageRowSpec &spec);

    QWidget *m_dayBox;
    TextView *m_day;
    ReactionStrip *m_strip;
    RevealSwipe *m_swipe;
    MessageBlock *m_block;
    BubbleActions m_actions;
};

} // namespace velto
