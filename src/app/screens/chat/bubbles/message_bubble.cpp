/*
 * Turns one message into the widget that shows it in a room. makeMessageBubble chooses the view by
 * kind and payload, then rowOf sets that view beside a fresh stamp; a poll's maker is handed the
 * stamp instead and returns the whole view. The row from rowOf has no parent, so the caller has to
 * take it over.
 */
#include "message_bubble.h"

#include "card_bubbles.h"
#include "message_stamp.h"
#include "theme/app_theme.h"
#include "widgets/chat/chat_text_bubble.h"

#include <QHBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kStampGap = 6;
constexpr int kRowPadding = 3;

[[nodiscard]] QWidget *stampOf(const BubbleSpec &spec, const std::optional<QColor> &timeColor)
{
    // The stamp prints the clock time exactly as given, so the change to local time has to happen
    // here.
    return new MessageStamp({.messageId = spec.message.id,
                             .sentAt = spec.message.createdAt.toLocalTime().dateTime(),
                             .mine = spec.mine,
                             .unread = spec.unread,
                             .countColor = spec.look.accentOnPage,
                             .timeColor = timeColor});
}

[[nodiscard]] QWidget *textBubble(const BubbleSpec &spec, const BubbleActions &actions, const AppTheme &theme)
{
    auto *bubble =
        new ChatTextBubble(textBubbleSpec(spec.message.body, spec.mine, spec.message.deleted, spec.look, theme));
    // ChatScreen::actionsFor leaves the menu empty for a deleted message, and an empty function
    // must not be connected to the press.
    if (actions.menu)
        QObject::connect(bubble, &ChatTextBubble::longPressed, bubble, actions.menu);
    return bubble;
}

// The bubble and its stamp side by side at their bottom edges, towards the sender's side.
[[nodiscard]] QWidget *rowOf(QWidget *bubble, QWidget *stamp, bool mine)
{
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, kRowPadding, 0, kRowPadding);
    line->setSpacing(kStampGap);
    // The stretch takes up the free width, so its place decides the side: first it pushes the pair
    // right, last it keeps it left.
    if (mine) {
        line->addStretch(1);
        line->addWidget(stamp, 0, Qt::AlignBottom);
        line->addWidget(bubble, 0, Qt::AlignBottom);
    } else {
        line->addWidget(bubble, 0, Qt::AlignBottom);
        line->addWidget(stamp, 0, Qt::AlignBottom);
        line->addStretch(1);
    }
    return row;
}

} // namespace

QWidget *makeMessageBubble(const BubbleSpec &spec, const BubbleActions &actions, const AppTheme &theme,
                           const PollBubbleMaker &pollBubble, QWidget *previous)
{
    const ChatMessage &message = spec.message;
    // Testing the payload as well as the kind is what lets ChatScreen::pollBubble dereference
    // message.poll unchecked.
    if (!message.deleted && message.kind == MessageKind::poll && message.poll && pollBubble)
        return pollBubble(spec, actions, stampOf(spec, std::nullopt), previous);
    if (!message.deleted && message.kind == MessageKind::plan && message.plan)
        return rowOf(makePlanBubble(spec, actions, theme), stampOf(spec, std::nullopt), spec.mine);
    if (!message.deleted && message.kind == MessageKind::eventCard && message.card)
        return rowOf(makeCardBubble(spec, actions, theme), stampOf(spec, std::nullopt), spec.mine);
    QWidget *bubble = textBubble(spec, actions, theme);
    bubble->setObjectName(u"bubble-"_s + message.id);
    return rowOf(bubble, stampOf(spec, spec.look.overText), spec.mine);
}

} // namespace velto
