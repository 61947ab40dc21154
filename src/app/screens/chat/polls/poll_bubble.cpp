/*
 * Shows a poll message as a card and keeps it current through two subscriptions: the user's own
 * choice from pollVotesProvider, and the results read for the poll's present revision. Both lead
 * to refresh(), which lays the choice over the results and hands keyed items to the option list,
 * so that rows are updated rather than rebuilt. A tap goes to the votes notifier and comes back
 * through the first subscription. While a row is held down refresh() stops short, and the row's
 * letGo signal runs it again.
 */
#include "poll_bubble.h"

#include "providers/chat/chat_state_providers.h"
#include "providers/chat/poll_votes.h"
#include "providers/chat/room_providers.h"
#include "theme/theme_scope.h"
#include "widgets/buttons/text_button.h"
#include "widgets/dialogs/show_dialog.h"
#include "widgets/enclosing.h"
#include "widgets/gestures/long_press.h"
#include "widgets/icons/icon_view.h"
#include "widgets/lists/keyed_list.h"
#include "widgets/lists/lazy_keyed_list.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QHoverEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kMaxWidth = 280;
constexpr double kRadius = 18;
constexpr int kStripe = 6;
constexpr int kStampGap = 6;

constexpr TextLook kLabelLook{&AppTextTheme::bodySmall, &VeltoColors::inkMuted};
constexpr TextLook kQuestionLook{&AppTextTheme::bodyMedium, &AppColorScheme::onSurface, std::nullopt, QFont::Bold};
constexpr TextLook kSmallLook{&AppTextTheme::bodySmall, &VeltoColors::inkMuted, 11.5};
constexpr TextLook kVotersLook{&AppTextTheme::bodySmall, &VeltoColors::inkSoft, 11.5};

// The card: the surface with rounded corners and the stripe down its left edge.
class PollCard : public QWidget
{
public:
    std::optional<QColor> stripe;

protected:
    void paintEvent(QPaintEvent *) override
    {
        const std::shared_ptr<const AppTheme> theme = themeOf(this);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), kRadius, kRadius);
        // The clip gives the stripe the card's rounded corners too; both fills are plain
        // rectangles.
        painter.setClipPath(shape);
        painter.fillRect(rect(), theme->colorScheme.surface);
        painter.fillRect(QRect(0, 0, kStripe, height()), stripe.value_or(theme->velto.secondaryAccent));
    }
};

} // namespace

PollBubble::PollBubble(state::Container &container, Setup setup, QWidget *parent)
    : QWidget(parent), m_container(container), m_setup(std::move(setup)), m_line(new QHBoxLayout(this)),
      m_card(new PollCard), m_label(new TextView({}, kLabelLook)),
      m_question(new TextView(m_setup.poll.question, kQuestionLook)), m_options(new KeyedList),
      m_footer(new TextView({}, kSmallLook)), m_close(new TextButton(u"투표 닫기"_s, &VeltoColors::accent))
{
    // The cast holds because m_card is created as a PollCard above and never replaced; setData()
    // relies on the same.
    static_cast<PollCard *>(m_card)->stripe = m_setup.stripe;
    m_card->setObjectName(u"poll-card-"_s + m_setup.messageId);
    m_card->setMaximumWidth(kMaxWidth);
    m_card->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Told where the pointer is over any of its pieces.
    m_card->setAttribute(Qt::WA_Hover);
    m_card->installEventFilter(this);
    m_label->setObjectName(u"poll-label"_s);
    m_question->setObjectName(u"poll-question-text"_s);
    m_question->setWrapped(true);
    m_options->setSpacing(6);
    m_footer->setObjectName(u"poll-footer"_s);
    m_footer->setWrapped(true);
    m_close->setObjectName(u"poll-close"_s);

    auto *column = new QVBoxLayout(m_card);
    // The stripe is painted inside the card, so the left margin adds its width: 14 + 6 = 20, which
    // leaves the contents 14 clear of it.
    column->setContentsMargins(14 + kStripe, 12, 14, 12);
    column->setSpacing(0);
    auto *labelRow = new QHBoxLayout;
    labelRow->setSpacing(4);
    labelRow->addWidget(new IconView(Icon::poll, 15, &VeltoColors::inkMuted));
    labelRow->addWidget(m_label, 1);
    column->addLayout(labelRow);
    column->addSpacing(6);
    column->addWidget(m_question);
    column->addSpacing(10);
    column->addWidget(m_options);
    column->addSpacing(4);
    column->addWidget(m_footer);
    column->addWidget(m_close, 0, Qt::AlignRight);

    connect(m_close, &QAbstractButton::clicked, this, [this] { askToClose(); });
    connect(new LongPress(m_card), &LongPress::pressed, this, [this] {
        if (m_setup.onLongPress)
            m_setup.onLongPress();
    });

    // The stamp goes between the card and the room to spare, on the sender's side.
    m_line->setContentsMargins(0, 3, 0, 3);
    m_line->setSpacing(kStampGap);
    if (m_setup.own)
        m_line->addStretch();
    m_line->addWidget(m_card, 1);
    if (!m_setup.own)
        m_line->addStretch();
    // The field is emptied first because takeStamp() does nothing when handed the stamp already
    // stored: without the exchange the first stamp would never enter the layout.
    takeStamp(std::exchange(m_setup.stamp, nullptr));
    // Listened to before the results, so that a choice already made is in m_chosen when
    // watchResults() fills the card for the first time. With no choice the callback returns early,
    // and the first refresh() comes from the results.
    m_votes = m_container.listen(
        pollVotesProvider,
        [this](const PollVotes &votes) {
            // The provider holds the votes of many messages. Comparing this message's entry alone
            // keeps a tap on another poll from refreshing this card.
            const std::optional<OrderedSet<QString>> chosen = votes.value(m_setup.messageId).chosen;
            if (chosen == m_chosen)
                return;
            m_chosen = chosen;
            refresh();
        },
        state::Fire::immediately);
    watchResults();
}

void PollBubble::setData(Setup setup)
{
    // Must run before m_setup is overwritten: it needs the old stamp there to take it out of the
    // layout and delete it.
    takeStamp(setup.stamp);
    // The poll last, so that a new revision is told from the one shown.
    const Poll poll = std::exchange(setup.poll, m_setup.poll);
    m_setup = std::move(setup);
    static_cast<PollCard *>(m_card)->stripe = m_setup.stripe;
    m_card->update();
    setPoll(poll);
}

void PollBubble::takeStamp(QWidget *stamp)
{
    // The same stamp may come back with a new setup; going on would delete the widget that is to
    // be shown.
    if (stamp == m_setup.stamp)
        return;
    // The bubble owns the stamp it was given, so a replaced one is deleted here and must not be
    // used by the caller again. It is hidden at once since the deletion waits for the event loop.
    if (m_setup.stamp != nullptr) {
        m_line->removeWidget(m_setup.stamp);
        m_setup.stamp->hide();
        m_setup.stamp->deleteLater();
    }
    m_setup.stamp = stamp;
    // Index 1 fits both sides: the line holds stretch and card for the user's own message, card
    // and stretch for another's, and the stamp lands between the two either way.
    if (stamp != nullptr)
        m_line->insertWidget(1, stamp, 0, Qt::AlignBottom);
}

void PollBubble::setPoll(const Poll &poll)
{
    // Compared before the poll is stored, and stored before watchResults(), which takes the
    // revision for its key from m_setup. A change under the same revision only redraws the card.
    const bool newRevision = poll.rev != m_setup.poll.rev;
    m_setup.poll = poll;
    if (newRevision)
        watchResults();
    refresh();
}

void PollBubble::watchResults()
{
    // The subscription keeps the results of this revision alive; the last one's go with it, and
    // what they read stays on show until this one's come.
    m_watch = m_container.listen(
        pollResultsProvider(PollResultsKey{m_setup.messageId, m_setup.poll.rev}),
        [this](const state::AsyncValue<PollResults> &results) {
            // A value can be there while a reload runs or after an error, and is shown in those
            // cases too. Only a finished read without an error is reported to caughtUp(), since a
            // value kept from before may lack the user's latest votes.
            if (results.hasValue())
                m_read = *results.latest();
            if (results.hasValue() && !results.isLoading() && !results.hasError())
                m_container.notifier(pollVotesProvider).caughtUp(m_setup.messageId, m_read.mine());
            refresh();
        },
        state::Fire::immediately);
}

void PollBubble::refresh()
{
    const Poll &poll = m_setup.poll;
    // The choice is laid over a copy and m_read stays as it was read, so each refresh starts from
    // clean counts and never adds the choice twice. As this comes before the check for a held row,
    // results() can be ahead of what the rows show.
    m_results = m_chosen ? withChoice(m_read, *m_chosen, m_setup.myId) : m_read;
    // A row held down stays under the pointer: what came meanwhile shows once it is let go.
    m_heldBack = std::ranges::any_of(m_options->widgets(), [](const QWidget *widget) {
        const auto *row = qobject_cast<const PollOptionRow *>(widget);
        return row != nullptr && row->isDown();
    });
    // Nothing of the card changes while a row is held, the question, footer and close button
    // included; the row's letGo signal brings it all up to date together.
    if (m_heldBack)
        return;
    m_label->setText(poll.closed ? u"투표 · 마감"_s : u"투표"_s);
    m_question->setText(poll.question);
    const int voters = m_results.voterTotal;
    QList<KeyedItem> items;
    for (const PollOption &option : poll.options) {
        const PollOptionResult result = m_results.results.value(option.id);
        // The share is of the voters, not of the votes: with 4 voters, options with 3 and 2 votes
        // get 0.75 and 0.5, which may add up to more than 1 where several can be chosen. No voters
        // gives 0 rather than a division by zero, and the clamp keeps a count above the voter
        // total at a full bar.
        items.append(optionItem(option.id,
                                {.text = option.text,
                                 .count = result.voteCount,
                                 .share = voters > 0 ? std::clamp(double(result.voteCount) / voters, 0.0, 1.0) : 0.0,
                                 .chosen = result.mine,
                                 .multi = poll.multi,
                                 .accent = m_setup.accent},
                                !poll.closed));
        QStringList names;
        // Without a list of voters in the result, or without a names function, no names are
        // gathered and the option gets no line under it.
        if (!poll.anonymous && m_setup.names)
            for (const QString &voter : result.voters.value_or(QStringList()))
                names.append(m_setup.names(voter, m_results.voterNames.value(voter)));
        if (!names.isEmpty())
            items.append(votersItem(option.id, names.join(u", "_s)));
    }
    m_options->setItems(std::move(items));
    m_footer->setText(QStringList{u"%1명 참여"_s.arg(voters), poll.multi ? u"여러 개 선택"_s : u"한 가지 선택"_s,
                                  poll.anonymous ? u"익명"_s : u"이름 공개"_s}
                          .join(u" · "_s));
    m_close->setVisible(m_setup.own && !poll.closed);
}

// The prefix keeps this key apart from that of the same option's line of names. The function in
// the item receives the widget that stood under the key before, if there was one, and brings it up
// to date in place.
KeyedItem PollBubble::optionItem(const QString &optionId, const PollOptionRow::Shows &shows, bool open)
{
    return {u"opt-"_s + optionId, std::pair(shows, open),
            [this, optionId](const std::pair<PollOptionRow::Shows, bool> &shown, QWidget *previous) {
                auto *row = qobject_cast<PollOptionRow *>(previous);
                // Signals are connected only when the row is made: connecting again on a reused
                // row would send one tap as several votes.
                if (row == nullptr) {
                    row = new PollOptionRow(optionId);
                    connect(row, &QAbstractButton::clicked, this, [this, optionId] { vote(optionId); });
                    // A row lets go after each release, but a refresh is due only if one was put
                    // off meanwhile.
                    connect(row, &PollOptionRow::letGo, this, [this] {
                        if (m_heldBack)
                            refresh();
                    });
                }
                row->setShows(shown.first);
                row->setEnabled(shown.second);
                return row;
            }};
}

// The names arrive already joined, so a line that is kept needs only its text set; its object
// name, wrapping and margins are settled once, when it is made.
KeyedItem PollBubble::votersItem(const QString &optionId, const QString &names)
{
    return {u"voters-"_s + optionId, names, [optionId](const QString &shown, QWidget *previous) {
                auto *line = qobject_cast<TextView *>(previous);
                if (line == nullptr) {
                    line = new TextView({}, kVotersLook);
                    line->setObjectName(u"poll-voters-"_s + optionId);
                    line->setWrapped(true);
                    line->setContentsMargins(4, 0, 4, 0);
                }
                line->setText(shown);
                return line;
            }};
}

bool PollBubble::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_card) {
        switch (event->type()) {
        case QEvent::HoverEnter:
        case QEvent::HoverMove:
            // From the global position: a hover event's own is not always in the card's terms.
            holdPieceAt(m_card->mapFromGlobal(static_cast<QHoverEvent *>(event)->globalPosition().toPoint()));
            break;
        // Forgetting the piece as well makes the next visit start from the card, not from where
        // the pointer was last time.
        case QEvent::HoverLeave:
            if (LazyKeyedList *list = enclosing<LazyKeyedList>(this))
                list->letGoOf(m_card);
            m_held = nullptr;
            break;
        default:
            break;
        }
    }
    // The card's events are only watched here; passing them to the base lets the card handle them
    // as usual.
    return QWidget::eventFilter(watched, event);
}

void PollBubble::holdPieceAt(QPoint at)
{
    // childAt() gives the deepest widget, such as the count inside a row. The climb ends at a
    // direct child of the option list or of the card, so a pointer over that count holds the whole
    // row.
    QWidget *piece = m_card->childAt(at);
    while (piece != nullptr && piece->parentWidget() != m_options && piece->parentWidget() != m_card)
        piece = piece->parentWidget();
    // Null means bare card, and m_options itself means the gap between two rows. The guarded
    // pointer is null if nothing was held yet or the held widget has been deleted, and then the
    // card stands in.
    if (piece == nullptr || piece == m_options)
        piece = m_held.isNull() ? m_card : m_held.data();
    m_held = piece;
    if (LazyKeyedList *list = enclosing<LazyKeyedList>(this))
        list->holdInPlace(piece);
}

// The id is taken by value because the coroutine can go on after the caller's argument is gone. A
// tap on a closed poll, or with no chat service, is dropped without a word.
ScreenAction PollBubble::vote(QString optionId)
{
    if (m_setup.poll.closed || !m_container.read(chatServiceProvider))
        co_return;
    // From the user's own choice, not the results on screen, which may not have the taps on their
    // way or may be of an older revision.
    co_await m_container.notifier(pollVotesProvider).tap(m_setup.messageId, std::move(optionId), m_setup.poll.multi);
}

ScreenAction PollBubble::askToClose()
{
    Alert<bool> alert{.title = u"투표를 닫을까요?"_s,
                      .text = u"닫으면 더는 투표할 수 없어요. 결과는 그대로 남아요."_s,
                      .answers = {{.label = u"취소"_s, .value = false},
                                  {.label = u"닫기"_s, .value = true, .key = u"poll-close-confirm"_s, .filled = true}},
                      .key = u"poll-close-dialog"_s};
    const std::optional<bool> close = co_await showAlertDialog<bool>(this, std::move(alert));
    // A dialog that ends without an answer counts as "취소".
    if (!close.value_or(false))
        co_return;
    // Read only now, since the service may have changed or gone while the dialog stood open.
    // Nothing here marks the poll as closed: the card shows that once setPoll() or setData()
    // brings the closed poll.
    if (const std::shared_ptr<ChatService> service = m_container.read(chatServiceProvider))
        co_await service->closePoll(m_setup.messageId);
}

} // namespace velto
