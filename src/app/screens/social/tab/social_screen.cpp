/*
 * Runs the page of chat rooms: it turns one watched bundle of inputs into visible sections and
 * keyed rows, and starts the flows that open, create, mute and leave rooms. New inputs, a changed
 * search text and the timer all end in showInputs, which draws from m_inputs and gets its rows
 * from roomRows. The flows are coroutines started by signals; they do not edit the rows, which
 * change when the watcher delivers new inputs. open and openDmWith share m_opening, so while one
 * is under way the other does nothing.
 */
#include "social_screen.h"

#include "conversation_row.h"
#include "models/chat_texts.h"
#include "models/time_range.h"
#include "new_chat_sheet.h"
#include "providers/chat/chat_choice_providers.h"
#include "providers/chat/chat_state_providers.h"
#include "providers/chat/room_writes.h"
#include "room_menu.h"
#include "screens/chat/groups/group_pick_sheet.h"
#include "screens/chat/open_chat_room.h"
#include "screens/social/plans/plans_section.h"
#include "screens/social/plans/upcoming_plans_screen.h"
#include "social_empty_state.h"
#include "state/state.h"
#include "theme/theme_scope.h"
#include "widgets/buttons/icon_button.h"
#include "widgets/dialogs/confirm_deletion.h"
#include "widgets/feedback/message_bar.h"
#include "widgets/feedback/reporting_failure.h"
#include "widgets/frame/open_route.h"
#include "widgets/gestures/dismiss_swipe.h"
#include "widgets/gestures/pull_to_refresh.h"
#include "widgets/lists/lazy_keyed_list.h"
#include "widgets/marks/progress_circle.h"
#include "widgets/page_top_bar.h"
#include "widgets/panel.h"
#include "widgets/scroll/scroll_pane.h"
#include "widgets/search_field.h"
#include "widgets/text_view.h"
#include "widgets/tour/tour_anchor.h"

#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kSide = 16;
constexpr TextLook kHeadingLook{&AppTextTheme::titleSmall, &AppColorScheme::onSurface, std::nullopt, QFont::ExtraBold};
constexpr TextLook kNoMatchLook{&AppTextTheme::bodyMedium, &VeltoColors::inkMuted};

// What shows behind a row swiped aside: what letting go does, at the end, on the error colour.
class LeaveStrip final : public QWidget
{
public:
    explicit LeaveStrip(QString label) : m_label(std::move(label)) {}

protected:
    // Colours, font and text scale are read from the theme at each paint, so nothing kept here can
    // go stale when the theme changes.
    void paintEvent(QPaintEvent *) override
    {
        const std::shared_ptr<const AppTheme> theme = themeOf(this);
        QPainter painter(this);
        painter.fillRect(rect(), theme->colorScheme.error);
        QFont font = theme->textTheme.labelLarge.toFont(theme->textScale);
        font.setWeight(QFont::ExtraBold);
        painter.setFont(font);
        painter.setPen(theme->colorScheme.onError);
        painter.drawText(rect().adjusted(0, 0, -24, 0), Qt::AlignRight | Qt::AlignVCenter, m_label);
    }

private:
    QString m_label;
};

// The texts follow the two branches of leaveOrHide: a group is really left, a one-to-one room is
// only hidden. The keys are the same for both.
[[nodiscard]] DeletionQuestion leaveQuestion(bool group)
{
    if (group)
        return {.title = u"단체방에서 나갈까요?"_s,
                .text = u"나가면 이 방의 대화를 더 볼 수 없어요."_s,
                .action = u"나가기"_s,
                .actionKey = u"row-leave-ok"_s,
                .dialogKey = u"row-leave-dialog"_s};
    return {.title = u"대화를 목록에서 지울까요?"_s,
            .text = u"상대에게는 영향이 없고, 새 메시지가 오면 다시 나타나요."_s,
            .action = u"지우기"_s,
            .actionKey = u"row-leave-ok"_s,
            .dialogKey = u"row-leave-dialog"_s};
}

// Awaits the task and keeps what it gives in `into`, for a step that reports its failure.
[[nodiscard]] QCoro::Task<> storeInto(QCoro::Task<std::optional<QString>> task, std::optional<QString> &into)
{
    // The coroutine holds `into` as a reference, so the variable must live until the await ends.
    // newGroup keeps it as a local of its own frame and reads it after that.
    into = co_await std::move(task);
}

} // namespace

// m_rows is built from m_scroll, so m_scroll has to be declared before it in the class. The
// m_pulling callback uses m_pull, which is made further down in the body; the hold is taken in
// pullRefresh, which is connected after that. The plan callbacks read m_inputs when they are
// called, so they pass on the plans and rooms of that moment.
SocialScreen::SocialScreen(state::Container &container, QWidget *parent)
    : Page(u"소셜"_s, parent), m_container(container),
      m_pulling([this](bool pulling) { m_pull->setRefreshing(pulling); }),
      m_scroll(new ScrollPane(ScrollPane::Height::room)), m_spinner(loadingBox(80)),
      m_empty(new SocialEmptyState(container)), m_list(new QWidget), m_searchBox(new QWidget),
      m_search(new SearchField(u"대화, 친구 이름 찾기"_s)), m_plansBox(new QWidget),
      m_plans(new PlansSection(
          {}, [this](const PlanView &plan) { openPlan(plan, m_inputs.visible); },
          [this] { openAllPlans(m_inputs.plans, m_inputs.visible); })),
      m_card(new Panel({.radius = 18, .border = ThemeColor(&AppColorScheme::onSurface, 0.06)})),
      m_rows(new LazyKeyedList(m_scroll, LazyKeyedList::Keeping::scrollValue)),
      m_noMatch(new TextView(u"찾는 대화가 없어요"_s, kNoMatchLook))
{
    auto *newGroupButton = new IconButton(Icon::groupAdd, u"단체방 만들기"_s,
                                          {.iconSize = 20, .fill = ThemeColor(&VeltoColors::chipFill)});
    newGroupButton->setObjectName(u"new-group-button"_s);
    connect(newGroupButton, &QAbstractButton::clicked, this, [this] { newGroup(); });
    topBar()->addAction(new TourAnchor(u"social.newGroup"_s, newGroupButton));
    auto *newChatButton = new IconButton(Icon::addComment, u"새 대화"_s,
                                         {.iconSize = 20, .fill = ThemeColor(&VeltoColors::accent), .inkOnFill = true});
    newChatButton->setObjectName(u"new-chat"_s);
    connect(newChatButton, &QAbstractButton::clicked, this, [this] { newChat(); });
    topBar()->addAction(new TourAnchor(u"social.newChat"_s, newChatButton));

    m_search->setObjectName(u"social-search"_s);
    m_noMatch->setObjectName(u"social-no-match"_s);
    m_noMatch->setAlignment(Qt::AlignHCenter);
    m_noMatch->setContentsMargins(0, 40, 0, 40);
    auto *cardRows = new QVBoxLayout(m_card);
    cardRows->setContentsMargins(0, 0, 0, 0);
    cardRows->addWidget(m_rows);

    auto *list = new QVBoxLayout(m_list);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(0);
    // The search stands 14 px above the rest, and leaves no gap when it is not there.
    auto *searchLine = new QVBoxLayout(m_searchBox);
    searchLine->setContentsMargins(0, 0, 0, 14);
    searchLine->addWidget(m_search);
    list->addWidget(m_searchBox);
    // The plans stand 18 px above the rooms' heading.
    auto *plansLine = new QVBoxLayout(m_plansBox);
    plansLine->setContentsMargins(0, 0, 0, 18);
    plansLine->addWidget(m_plans);
    list->addWidget(m_plansBox);
    list->addWidget(new TextView(u"대화"_s, kHeadingLook));
    list->addSpacing(8);
    list->addWidget(new TourAnchor(u"social.list"_s, m_card));
    list->addWidget(m_noMatch);

    QVBoxLayout *column = m_scroll->column();
    column->setContentsMargins(kSide, 4, kSide, 24);
    column->setSpacing(0);
    column->addWidget(m_spinner);
    // The same anchor name is on m_card above. showInputs shows this one only without rooms and
    // the card only with some, so the two are not on screen together.
    column->addWidget(new TourAnchor(u"social.list"_s, m_empty));
    column->addWidget(m_list);
    // Takes the spare height, so that short content stays at the top.
    column->addStretch(1);
    auto *page = new QVBoxLayout(body());
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(m_scroll);
    m_pull = new PullToRefresh(m_scroll);
    connect(m_pull, &PullToRefresh::pulled, this, [this] { pullRefresh(); });

    connect(m_search, &SearchField::textChanged, this, [this] { showInputs(); });
    connect(m_empty, &SocialEmptyState::newChatRequested, this, [this] { newChat(); });
    connect(m_empty, &SocialEmptyState::newGroupRequested, this, [this] { newGroup(); });
    connect(m_empty, &SocialEmptyState::talkRequested, this,
            [this](const Friendship &relation) { openDmWith(relation); });

    // The inputs are stored before drawing because showInputs, roomRows and the plan callbacks all
    // read them from m_inputs.
    container.watcher(this)->watch(socialInputsProvider, [this](const SocialInputs &inputs) {
        m_inputs = inputs;
        showInputs();
    });
    // The time labels ("어제") age with the clock even when the lists come back the same.
    m_refreshTimer = container.scheduler().every(refreshEvery, [this] {
        readRoomsAgain(m_container);
        // Draws with the inputs at hand, without waiting for the reading just asked for; changed
        // rooms come later through the watcher.
        showInputs();
    });
    // Queued, so the first reading starts from the event loop once the constructor has returned.
    // With this as the context object, the call is dropped if the screen is destroyed before then.
    QMetaObject::invokeMethod(
        this, [this] { readRoomsAgain(m_container); }, Qt::QueuedConnection);
}

// Sets every section anew from m_inputs and the search text, so it can be called at any time and
// as often as needed. Without rooms, either the spinner or the empty state shows, depending on
// loading. With rooms the list shows even while loading, with the spinner above it.
void SocialScreen::showInputs()
{
    const QList<Conversation> &visible = m_inputs.visible;
    const bool hasRooms = !visible.isEmpty();
    m_spinner->setVisible(m_inputs.loading);
    m_empty->setVisible(!m_inputs.loading && !hasRooms);
    m_list->setVisible(hasRooms);
    // Counts all visible rooms and not the matches, so the field does not vanish while the user
    // types and the result shrinks.
    m_searchBox->setVisible(visible.size() >= kRoomSearchFrom);
    m_plansBox->setVisible(!m_inputs.plans.isEmpty());
    m_plans->setPlans(m_inputs.plans);
    const QList<Conversation> shown = shownRooms(visible, m_search->text());
    m_rows->setItems(roomRows(shown));
    m_card->setVisible(!shown.isEmpty());
    // Also true when there are no rooms at all, but then m_list, which holds this text, is hidden.
    m_noMatch->setVisible(shown.isEmpty());
}

// Makes one keyed item per room, in the order given, with the room's id as the key and the
// complete spec as the value. Everything looked up in m_inputs goes into the spec here; the
// builder gets the spec as its argument and captures just this. One `now` serves all rows, so two
// labels cannot fall on different sides of midnight.
QList<KeyedItem> SocialScreen::roomRows(const QList<Conversation> &shown)
{
    const QDateTime now = veltoNow();
    QList<KeyedItem> rows;
    rows.reserve(shown.size());
    for (qsizetype index = 0; index < shown.size(); ++index) {
        const Conversation &room = shown.at(index);
        QList<QColor> memberColors;
        for (const QString &id : room.memberIdsOrOther())
            memberColors.append(m_inputs.colorOf(id));
        // Stays unset when the room has no last sender or the sender is not among the known
        // people; otherwise a missing id would give a default entry's name.
        std::optional<QString> lastSender;
        if (room.lastSenderId && m_inputs.people.contains(*room.lastSenderId))
            lastSender = m_inputs.people.value(*room.lastSenderId).name;
        // dividerAbove depends on the position, so a room that moves to or from the first place
        // gets an unequal spec even if nothing else about it changed. planWaiting is unset, not
        // zero, for a room that is not in the waiting map.
        const ConversationRowSpec spec{
            .room = room,
            .color = m_inputs.colorOf(room.otherId),
            .memberColors = memberColors,
            .lastSenderName = lastSender,
            .muted = m_inputs.muted.contains(room.id),
            .planWaiting =
                m_inputs.waiting.contains(room.id) ? std::optional(m_inputs.waiting.value(room.id)) : std::nullopt,
            .timeLabel = room.lastAt ? conversationTimeLabel(room.lastAt->dateTime(), now) : QString(),
            .dividerAbove = index > 0,
        };
        rows.append(KeyedItem(room.id, spec, [this](const ConversationRowSpec &row) {
            auto *made = new ConversationRow(m_container, row);
            auto *swipe = new DismissSwipe(new LeaveStrip(row.room.isGroup() ? u"나가기"_s : u"지우기"_s), made);
            swipe->setObjectName(u"dismiss-"_s + row.room.id);
            // The handlers copy the room out of the spec, since the builder's argument is a
            // reference that may be gone when the signal comes.
            connect(made, &ConversationRow::openRequested, this, [this, room = row.room] { open(room, std::nullopt); });
            connect(made, &ConversationRow::menuRequested, this, [this, room = row.room] { rowMenu(room); });
            // Always refused: the row comes back, and leaves only when the lists change.
            connect(swipe, &DismissSwipe::swiped, this, [this, room = row.room, back = QPointer(swipe)] {
                // The list can change and delete this row while the question is still open. The
                // QPointer is null then, and the callback does nothing.
                leaveOrHide(room, [back] {
                    if (back)
                        back->comeBack();
                });
            });
            return swipe;
        }));
    }
    return rows;
}

ScreenAction SocialScreen::pullRefresh()
{
    // The hold lives until the coroutine ends, across the await, so a second pull during the fetch
    // gets none and returns at once.
    const std::optional<BusyFlag::Hold> pulling = m_pulling.hold();
    if (!pulling)
        co_return;
    co_await fetchRoomsAgain(m_container);
}

// The arguments are taken by value because they must live in the coroutine's frame: a reference to
// a list element could dangle after the first suspension.
ScreenAction SocialScreen::open(Conversation room, std::optional<QString> focusMessageId)
{
    const std::optional<BusyFlag::Hold> opening = m_opening.hold();
    if (!opening)
        co_return;
    // otherUserId is empty for a group, and groupName is unset for a one-to-one room. The title is
    // filled for both, from the room's name.
    ChatRoomRequest request{.conversationId = room.id,
                            .otherUserId = room.isGroup() ? QString() : room.otherId,
                            .title = room.name,
                            .isGroup = room.isGroup(),
                            .canSend = room.canSend,
                            .focusMessageId = std::move(focusMessageId),
                            .groupName = room.isGroup() ? room.title : std::nullopt};
    co_await openChatRoom(this, m_container, std::move(request));
}

// Looks in the rooms it is given and not in m_inputs, so the page of all plans can pass the rooms
// it was opened with. A plan whose room is not among them opens nothing; otherwise the plan's id
// is the message to focus. The room is copied into open, so the references are needed only during
// this call.
void SocialScreen::openPlan(const PlanView &plan, const QList<Conversation> &rooms)
{
    const auto room = std::find_if(rooms.cbegin(), rooms.cend(), [&plan](const Conversation &candidate) {
        return candidate.id == plan.plan.conversationId;
    });
    if (room != rooms.cend())
        open(*room, plan.plan.id);
}

// Both lists are copies, since m_inputs, where the constructor's callback takes them from, may be
// replaced while the page is open.
ScreenAction SocialScreen::openAllPlans(QList<PlanView> plans, QList<Conversation> rooms)
{
    // The page keeps the plans and rooms of the moment: it does not follow later changes. Named
    // before the await: GCC 12 destroys a capturing lambda written inside one twice.
    auto build = [this, plans = std::move(plans), rooms = std::move(rooms)] {
        // The page may outlive this screen (a sign-out makes the tab's screen anew under it).
        return new UpcomingPlansScreen(plans, [screen = QPointer(this), rooms](const PlanView &plan) {
            if (screen)
                screen->openPlan(plan, rooms);
        });
    };
    co_await pushPage(this, std::move(build));
}

ScreenAction SocialScreen::openDmWith(Friendship relation)
{
    // The same flag as in open: a second tap on a friend, or a tap while a room is being opened,
    // is dropped without a message.
    const std::optional<BusyFlag::Hold> opening = m_opening.hold();
    if (!opening)
        co_return;
    std::optional<QString> roomId;
    try {
        // A copy is moved into the call, because relation is read again below for the request.
        QString otherId = relation.otherId;
        roomId = co_await openDirectRoom(m_container, std::move(otherId));
    } catch (const std::exception &failure) {
        // Told behind the message on screen, unlike the usual way, and with a fallback for any failure.
        tellFailure(*MessageBar::of(this), failure, roomWriteFailureText(), FailureShown::behind);
        co_return;
    }
    // No exception and still no id: there is no room to open, and the flow ends without a message.
    if (!roomId)
        co_return;
    ChatRoomRequest request{.conversationId = std::move(*roomId),
                            .otherUserId = relation.otherId,
                            .title = relation.nickname,
                            .isGroup = false,
                            .canSend = true};
    co_await openChatRoom(this, m_container, std::move(request));
}

ScreenAction SocialScreen::newChat()
{
    // No hold is taken while the sheet is open; openDmWith takes it after the pick. A dismissed
    // sheet gives no friend and ends the flow here.
    std::optional<Friendship> picked = co_await showNewChatSheet(this);
    if (picked)
        openDmWith(std::move(*picked));
}

ScreenAction SocialScreen::newGroup()
{
    GroupPickSheet sheet{.title = u"단체방 만들기"_s, .actionLabel = u"만들기"_s, .askName = true, .minPick = 2};
    const std::optional<GroupPickResult> picked = co_await showGroupPickSheet(this, std::move(sheet));
    if (!picked)
        co_return;
    // Filled in one pass, so both follow the order of the pick. The ids create the room; the
    // nicknames are needed only for a title when no name was entered.
    QStringList memberIds;
    QStringList nicknames;
    for (const Friendship &relation : picked->friends) {
        memberIds.append(relation.otherId);
        nicknames.append(relation.nickname);
    }
    // The server's limits ("단체방은 최대 20명까지예요") reach the user behind the message on screen.
    QCoro::Task<std::optional<QString>> creating = createGroupRoom(m_container, memberIds, picked->name);
    std::optional<QString> roomId;
    // The bool tells whether the step succeeded, and the id arrives separately through roomId,
    // which is therefore declared first and kept in this frame over the await. Both are checked
    // below, as a step can succeed without giving an id.
    QCoro::Task<bool> reported =
        reportingFailure(storeInto(std::move(creating), roomId), MessageBar::of(this), FailureShown::behind);
    const bool created = co_await std::move(reported);
    if (!created || !roomId)
        co_return;
    // Without an entered name the title is made from the nicknames while groupName stays unset, so
    // a made-up title is not passed on as a chosen name.
    ChatRoomRequest request{.conversationId = std::move(*roomId),
                            .title = picked->name.value_or(autoGroupName(nicknames)),
                            .isGroup = true,
                            .canSend = true,
                            .groupName = picked->name};
    co_await openChatRoom(this, m_container, std::move(request));
}

ScreenAction SocialScreen::rowMenu(Conversation room)
{
    // Read when the menu opens and not taken from the row, so the entry fits the current state.
    // The toggle below flips whatever state holds when the choice comes back.
    const bool muted = m_container.read(mutedChatsProvider).contains(room.id);
    const std::optional<RoomMenuChoice> choice = co_await showRoomMenu(this, muted, room.isGroup());
    // A dismissed menu gives an empty optional, which equals neither choice, so nothing happens.
    if (choice == RoomMenuChoice::mute)
        m_container.notifier(mutedChatsProvider).toggle(room.id);
    else if (choice == RoomMenuChoice::leave)
        leaveOrHide(std::move(room), {});
}

// Asks first, then hides a one-to-one room or leaves a group. `then` is called on each of these
// ways: after a refusal, a hide, a leave and a leave whose failure was reported. A swiped row
// relies on that to come back.
ScreenAction SocialScreen::leaveOrHide(Conversation room, std::function<void()> then)
{
    const bool group = room.isGroup();
    const bool sure = co_await confirmDeletion(this, leaveQuestion(group));
    if (sure && !group) {
        m_container.notifier(hiddenChatsProvider).hide(room.id, veltoNow());
    } else if (sure) {
        QString roomId = room.id;
        // The outcome is dropped because nothing below depends on it; reportingFailure has already
        // told the user of a failure.
        QCoro::Task<bool> leaving = reportingFailure(leaveGroupRoom(m_container, std::move(roomId)),
                                                     MessageBar::of(this), FailureShown::behind);
        (void)co_await std::move(leaving);
    }
    // Empty when called from rowMenu, which has no swiped row to bring back; calling an empty
    // std::function would throw.
    if (then)
        then();
}

} // namespace velto
