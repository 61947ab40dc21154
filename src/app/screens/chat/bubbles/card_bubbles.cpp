/*
 * Builds the boxes for shared events and plan proposals from a spec, the room's actions and the
 * theme. Each maker first chooses a footer by whose message it is and how far it has been
 * answered, then wraps it in a box with a stripe colour and connects the long press. Nothing is
 * kept or updated afterwards: a changed spec needs a new widget. The message must hold a card or a
 * plan to match the maker called, as both dereference it unchecked.
 */
#include "card_bubbles.h"

#include "card_note.h"
#include "models/free_day.h"
#include "models/friend.h"
#include "models/local_time.h"
#include "theme/app_theme.h"
#include "widgets/buttons/stadium_button.h"
#include "widgets/chat/plan_card_box.h"
#include "widgets/text_view.h"

#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kButtonHeight = 44;
constexpr int kConflictGap = 8;
constexpr TextLook kConflictLook{&AppTextTheme::bodySmall, &VeltoColors::accent, std::nullopt, QFont::Bold};

[[nodiscard]] QWidget *conflictNote(const QString &key, const QColor &accent)
{
    auto *note = new TextView(u"이 시간에 내 일정이 있어요"_s, kConflictLook);
    note->setObjectName(key);
    // Replaces the theme accent named in the look with the room's accent, which is chosen to read
    // on the page.
    note->setInkColor(accent);
    note->setWrapped(true);
    return note;
}

[[nodiscard]] QWidget *addedNote(const QString &key)
{
    auto *note = new CardNote(Icon::checkCircleFilled, &VeltoColors::positive, u"내 일정에 담았어요"_s,
                              &VeltoColors::positiveInk);
    note->setObjectName(key);
    return note;
}

[[nodiscard]] QVBoxLayout *footerColumn(QWidget *footer)
{
    auto *column = new QVBoxLayout(footer);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    return column;
}

// The room's stripe wins over the card's own colour, and the theme's secondary accent is the last
// resort.
[[nodiscard]] QColor stripeOf(const BubbleSpec &spec, std::optional<qint64> ownColor, const AppTheme &theme)
{
    if (spec.stripe)
        return *spec.stripe;
    if (ownColor)
        return QColor::fromRgba(static_cast<QRgb>(*ownColor));
    return theme.velto.secondaryAccent;
}

[[nodiscard]] QWidget *cardFooter(const BubbleSpec &spec, const BubbleActions &actions)
{
    auto *footer = new QWidget;
    // My own card, or a room that offers no adding, gets an empty footer without a layout, so
    // neither note shows.
    if (spec.mine || !actions.addCard)
        return footer;
    QVBoxLayout *column = footerColumn(footer);
    // Once the card is added, the note about the clash gives way to the one that it was added.
    if (spec.cardConflict && !spec.added) {
        column->addWidget(conflictNote(u"card-conflict"_s, spec.look.accentOnPage));
        column->addSpacing(kConflictGap + 2);
    }
    if (spec.added) {
        column->addWidget(addedNote(u"card-added"_s));
        return footer;
    }
    auto *add = new StadiumButton(u"내 일정에 담기"_s, StadiumButton::Look{.fill = &VeltoColors::accentSoft,
                                                                           .inkColor = spec.look.accentOnPage,
                                                                           .weight = QFont::ExtraBold});
    add->setObjectName(u"card-add"_s);
    add->setFixedHeight(kButtonHeight);
    add->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The connection holds its own copy of the action, so `actions` needn't outlive this call, and
    // it ends with the button.
    QObject::connect(add, &QAbstractButton::clicked, add, actions.addCard);
    column->addWidget(add);
    return footer;
}

[[nodiscard]] QWidget *planFooter(const BubbleSpec &spec, const BubbleActions &actions)
{
    auto *footer = new QWidget;
    QVBoxLayout *column = footerColumn(footer);
    const PlanProposal &plan = *spec.message.plan;
    if (spec.mine) {
        // Whether anyone accepted is read from the plan, but the names come from the spec, so the
        // two must be filled in together.
        QWidget *note = plan.acceptedBy.isEmpty()
                            ? new CardNote(Icon::hourglass, &VeltoColors::inkMuted, u"수락을 기다리고 있어요"_s,
                                           &VeltoColors::inkSoft)
                            : new CardNote(Icon::checkCircleFilled, &VeltoColors::positive,
                                           spec.accepterNames + u"님이 수락했어요"_s, &VeltoColors::positiveInk);
        note->setObjectName(plan.acceptedBy.isEmpty() ? u"plan-waiting"_s : u"plan-accepted"_s);
        column->addWidget(note);
        return footer;
    }
    if (plan.acceptedByUser(spec.myId)) {
        column->addWidget(addedNote(u"plan-added"_s));
        return footer;
    }
    if (spec.planConflict) {
        column->addWidget(conflictNote(u"plan-conflict"_s, spec.look.accentOnPage));
        column->addSpacing(kConflictGap);
    }
    // The button is made even without an accept action and is told whether there is one. It is
    // connected only if there is, since calling an empty std::function throws.
    auto *join = new PlanJoinButton(bool(actions.accept), spec.look.accentOnPage, friendInk(spec.look.accentOnPage));
    join->setObjectName(u"plan-accept"_s);
    if (actions.accept)
        QObject::connect(join, &QAbstractButton::clicked, join, actions.accept);
    column->addWidget(join);
    return footer;
}

[[nodiscard]] QWidget *withMenu(PlanCardBox *box, const BubbleActions &actions)
{
    // Without a menu action a long press on the box is left unconnected.
    if (actions.menu)
        QObject::connect(box, &PlanCardBox::longPressed, box, actions.menu);
    return box;
}

} // namespace

QWidget *makeCardBubble(const BubbleSpec &spec, const BubbleActions &actions, const AppTheme &theme)
{
    const EventCard &card = *spec.message.card;
    // Only the minutes of the day go into this text, so an event over several days shows two clock
    // times here; the dates reach the box through start and end.
    const QString time = card.allDay
                             ? u"하루 종일"_s
                             : koreanClock(minuteOfDay(card.start)) + u" – "_s + koreanClock(minuteOfDay(card.end));
    auto *box = new PlanCardBox(PlanCardSpec{.title = card.title,
                                             .start = card.start,
                                             .end = card.end,
                                             .stripColor = stripeOf(spec, card.color, theme),
                                             .caption = u"일정 카드"_s,
                                             .captionIcon = Icon::event,
                                             .time = time},
                                cardFooter(spec, actions));
    box->setObjectName(u"event-card-"_s + spec.message.id);
    return withMenu(box, actions);
}

QWidget *makePlanBubble(const BubbleSpec &spec, const BubbleActions &actions, const AppTheme &theme)
{
    const PlanProposal &plan = *spec.message.plan;
    auto *box = new PlanCardBox(PlanCardSpec{.title = plan.title,
                                             .start = plan.start,
                                             .end = plan.end,
                                             .stripColor = stripeOf(spec, std::nullopt, theme)},
                                planFooter(spec, actions));
    box->setObjectName(u"plan-card-"_s + spec.message.id);
    return withMenu(box, actions);
}

} // namespace velto
