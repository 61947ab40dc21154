/*
 * Puts one message together from a day label, a swipeable block of sender, bubble and pills, and
 * the reaction buttons behind the swipe. The constructor makes the lasting widgets once and then
 * calls setData, which fills them and is called again for later specs. Reactions from the strip
 * and from the pills both end in the react action kept in m_actions. Keyboard input is caught by
 * an event filter on the swipe widget, which also carries the accessible name and description.
 */
#include "message_row.h"

#include "message_block.h"
#include "models/chat_texts.h"
#include "models/korean_format.h"
#include "screens/chat/bubbles/message_stamp.h"
#include "screens/chat/reactions/reaction_pills.h"
#include "screens/chat/reactions/reaction_strip.h"
#include "widgets/gestures/reveal_swipe.h"
#include "widgets/text_view.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kDayLabelSpace = 10;
constexpr TextLook kDayLook{&AppTextTheme::bodySmall, &VeltoColors::inkMuted};
constexpr TextLook kSenderLook{&AppTextTheme::bodySmall, &VeltoColors::inkSoft, std::nullopt, QFont::Bold};

// The desktop's other key for a context menu besides the menu key, which reaches a widget as a
// context-menu event.
[[nodiscard]] bool isShiftF10(const QKeyEvent &key)
{
    // The modifiers must be Shift alone, so Ctrl+Shift+F10 is not taken.
    return key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier;
}

[[nodiscard]] bool isEnter(const QKeyEvent &key)
{
    // Enter on the number pad arrives with KeypadModifier set, so that bit is masked out;
    // Shift+Enter and the like do not match.
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
           (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

bool operator==(const MessageRowSpec &a, const MessageRowSpec &b)
{
    return a.bubble == b.bubble && a.dayLabel == b.dayLabel && a.sender == b.sender &&
           sameReactions(a.reactions, b.reactions) && a.myReaction == b.myReaction &&
           a.reactionHighlight == b.reactionHighlight && a.swipeable == b.swipeable;
}

bool sameReactions(const QList<MessageReaction> &a, const QList<MessageReaction> &b)
{
    // Given both end iterators, std::equal answers false for lists of different length instead of
    // reading past the shorter one.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const MessageReaction &x, const MessageReaction &y) {
        return x.messageId == y.messageId && x.userId == y.userId && x.kind == y.kind;
    });
}

QString dayLabelText(const QDate &day)
{
    return koreanDate(day, u"M월 d일 EEEE");
}

// Members are initialised in the order the class declares them, so m_strip must stay declared
// before m_swipe, whose constructor takes it.
MessageRow::MessageRow(const MessageRowSpec &spec, const BubbleActions &actions, const AppTheme &theme,
                       const PollBubbleMaker &pollBubble, QWidget *parent)
    : QWidget(parent), m_dayBox(new QWidget), m_day(new TextView({}, kDayLook)), m_strip(new ReactionStrip),
      m_swipe(new RevealSwipe(m_strip, revealWidth)), m_block(new MessageBlock(spec.bubble.mine))
{
    const QString &id = spec.bubble.message.id;
    setObjectName(u"row-"_s + id);
    m_swipe->setObjectName(u"swipe-"_s + id);
    // An event filter runs before the widget's own handling, so the row can take the menu keys and
    // Enter before the swipe sees them.
    m_swipe->installEventFilter(this);
    auto *dayColumn = new QVBoxLayout(m_dayBox);
    dayColumn->setContentsMargins(0, kDayLabelSpace, 0, kDayLabelSpace);
    dayColumn->addWidget(m_day, 0, Qt::AlignHCenter);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_dayBox);
    column->addWidget(m_swipe);
    m_swipe->setBlock(m_block);
    // The handler reads m_actions when the button is clicked, so actions replaced by setData take
    // effect without a new connection. The strip closes even when there is no react action.
    connect(m_strip, &ReactionStrip::chosen, this, [this](ReactionKind kind) {
        if (m_actions.react)
            m_actions.react(kind);
        m_swipe->close();
    });
    setData(spec, actions, theme, pollBubble);
}

void MessageRow::setData(const MessageRowSpec &spec, const BubbleActions &actions, const AppTheme &theme,
                         const PollBubbleMaker &pollBubble)
{
    // Comes first because describe, at the end, reads m_actions to decide whether to mention the
    // menu.
    m_actions = actions;
    const QString &id = spec.bubble.message.id;
    m_day->setText(spec.dayLabel.value_or(QString()));
    m_day->setObjectName(spec.dayLabel ? u"day-"_s + id : QString());
    m_dayBox->setVisible(spec.dayLabel.has_value());

    TextView *sender = nullptr;
    if (spec.sender) {
        sender = new TextView(*spec.sender, kSenderLook);
        sender->setObjectName(u"sender-"_s + id);
        sender->setInkColor(spec.bubble.look.overText);
        sender->setElided(true);
    }
    // The current bubble is passed along so that it can be used again. If the same widget comes
    // back, setParts leaves it in place; if another one does, setParts retires the old one. On the
    // first call there is none and null is passed.
    QWidget *bubble = makeMessageBubble(spec.bubble, actions, theme, pollBubble, m_block->bubble());
    bubble->setObjectName(u"msg-"_s + id);
    ReactionPills *pills = nullptr;
    // Pills are built anew on each call, and setParts removes the old ones through deleteLater.
    // Pills whose tap leads to a new spec therefore outlive their own handler.
    if (!spec.reactions.isEmpty() && !spec.bubble.message.deleted) {
        pills = new ReactionPills({.messageId = id,
                                   .reactions = spec.reactions,
                                   .myKind = spec.myReaction,
                                   .highlight = spec.reactionHighlight},
                                  {.tap =
                                       [this](ReactionKind kind) {
                                           if (m_actions.react)
                                               m_actions.react(kind);
                                       },
                                   .longPress =
                                       [this] {
                                           if (m_actions.showReactions)
                                               m_actions.showReactions();
                                       }});
    }
    m_block->setParts(sender, bubble, pills);
    m_strip->setMyKind(spec.myReaction);
    // Must come before describe, which asks the swipe whether it is swipeable. Without a react
    // action the buttons would have nothing to do, so the swipe stays off.
    m_swipe->setSwipeable(spec.swipeable && static_cast<bool>(actions.react));
    m_swipe->setKeyboardStop(static_cast<bool>(actions.menu));
    describe(spec);
}

// Sets what a screen reader says, the name from speaker and text and the description from short
// sentences joined by a full stop. My message unread by 2 people, with a menu but no swipe, gets
// the time, "안 읽은 사람 2명" and the menu hint.
void MessageRow::describe(const MessageRowSpec &spec)
{
    const ChatMessage &message = spec.bubble.message;
    const QString text = message.deleted ? u"삭제된 메시지"_s : messageCopyText(message);
    // Without a speaker the name is the text alone, with no leading comma.
    m_swipe->setAccessibleName(spec.speaker.isEmpty() ? text : spec.speaker + u", "_s + text);
    QStringList about{stampText(message.createdAt.toLocalTime().dateTime().time())};
    if (spec.bubble.mine && spec.bubble.unread > 0)
        about.append(u"안 읽은 사람 %1명"_s.arg(spec.bubble.unread));
    if (m_actions.menu)
        about.append(u"메뉴 키나 Shift+F10으로 메뉴를 열어요"_s);
    if (m_swipe->isSwipeable())
        about.append(u"오른쪽 화살표로 반응을 남겨요"_s);
    m_swipe->setAccessibleDescription(about.join(u". "_s));
}

bool MessageRow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_swipe)
        return QWidget::eventFilter(watched, event);
    // From the pointer the bubble itself opens the menu; from the keyboard the focused message does.
    const bool menuAsked = (event->type() == QEvent::ContextMenu &&
                            static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Keyboard) ||
                           (event->type() == QEvent::KeyPress && isShiftF10(*static_cast<QKeyEvent *>(event)));
    // The swipe is closed before the menu action runs. Without a menu action the event is not
    // consumed here and goes on to the checks below.
    if (menuAsked && m_actions.menu) {
        m_swipe->close();
        m_actions.menu();
        return true;
    }
    // Enter is consumed only while the buttons are revealed; on a closed row it passes on.
    if (event->type() == QEvent::KeyPress && isEnter(*static_cast<QKeyEvent *>(event)) && m_swipe->isOpen()) {
        m_swipe->close();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace velto
