/*
 * Runs the calendar page: month grid, day panel, friend picker and free day cards, in a wide or a
 * narrow layout. Provider changes arrive as one CalendarInputs value, and refresh derives the
 * friend snapshot and free days from it before feeding the widgets. User actions mostly write to
 * providers or repositories and come back through the same inputs, while the focused month and the
 * viewed friend are kept here and need a refresh of their own. The body is built on the first
 * resize and again when the window crosses the wide limit; until then refresh does nothing. Sheets
 * and repository writes run as coroutines.
 */
#include "calendar_screen.h"

#include "base/overloaded.h"
#include "calendar_days.h"
#include "entries_shown_report.h"
#include "providers/calendar/calendar_state_providers.h"
#include "providers/data/data_providers.h"
#include "providers/data/event_writes.h"
#include "providers/friends/birthday_providers.h"
#include "providers/friends/free_day_providers.h"
#include "providers/friends/friend_providers.h"
#include "providers/photos/photo_providers.h"
#include "providers/shell/shell_providers.h"
#include "screens/calendar/day_buckets.h"
#include "screens/calendar/day_list/day_event_list.h"
#include "screens/calendar/editor/event_editor.h"
#include "screens/calendar/friend_calendar/friend_calendar_body.h"
#include "screens/calendar/friend_calendar/friend_calendar_screen.h"
#include "screens/calendar/friends/free_day_button.h"
#include "screens/calendar/friends/free_day_cards.h"
#include "screens/calendar/friends/free_day_notice.h"
#include "screens/calendar/friends/friend_picker_row.h"
#include "screens/calendar/friends/friends_together_card.h"
#include "screens/calendar/friends/plan_sheet.h"
#include "screens/calendar/memo/day_memo_pad.h"
#include "screens/calendar/month/month_grid.h"
#include "screens/calendar/screen/friend_overlay_actions.h"
#include "screens/calendar/screen/overlay_days.h"
#include "screens/calendar/screen/slide_switcher.h"
#include "screens/photos/day_photos_view.h"
#include "screens/photos/event_photos_dialog.h"
#include "screens/photos/photo_attach_sheet.h"
#include "screens/photos/photo_attach_texts.h"
#include "screens/photos/photo_lists.h"
#include "screens/photos/photo_viewer_screen.h"
#include "screens/sharing/share_or_say.h"
#include "state/state.h"
#include "widgets/buttons/filled_button.h"
#include "widgets/buttons/icon_button.h"
#include "widgets/buttons/text_button.h"
#include "widgets/divider_line.h"
#include "widgets/feedback/message_bar.h"
#include "widgets/frame/open_route.h"
#include "widgets/page_top_bar.h"
#include "widgets/photo/calendar_backdrop.h"
#include "widgets/scroll/scroll_pane.h"
#include "widgets/text_view.h"
#include "widgets/tour/tour_anchor.h"
#include "widgets/tour/tour_mark.h"

#include <QBoxLayout>
#include <QResizeEvent>

#include <algorithm>
#include <chrono>
#include <variant>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace velto {
namespace {

// Used both to place the floating button and to reserve scrolling room beneath the narrow layout's
// day panel, so the two stay in step.
constexpr int kAddButtonMargin = 16;
const IconButton::Look kAddButtonLook{
    .size = 56, .iconSize = 24, .ink = &AppColorScheme::onPrimary, .fill = &AppColorScheme::primary};
constexpr TextLook kPickHintLook{&AppTextTheme::bodySmall, &VeltoColors::freeInk};
constexpr int kPickHintSide = 20;
constexpr int kPickHintBelow = 8;

// Works with day keys rather than dates, in the form MonthGridData takes them; several notes on
// one day fold into one key.
[[nodiscard]] QSet<QString> memoDaysOf(const QList<DayNote> &notes)
{
    QSet<QString> days;
    for (const DayNote &note : notes)
        days.insert(dayKey(note.day));
    return days;
}

[[nodiscard]] QSet<QString> photoDaysOf(const QList<DayPhoto> &photos)
{
    QSet<QString> days;
    for (const DayPhoto &photo : photos)
        days.insert(dayKey(photo.day));
    return days;
}

// "함께 비는 날을 볼 친구를 골라 주세요 · 0명 선택" above the calendar, kept in `hint`.
[[nodiscard]] QWidget *pickHintRow(TextView *&hint)
{
    auto *row = new QWidget;
    auto *box = new QHBoxLayout(row);
    box->setContentsMargins(kPickHintSide, 0, kPickHintSide, kPickHintBelow);
    hint = new TextView(QString(), kPickHintLook);
    hint->setObjectName(u"free-pick-hint"_s);
    hint->setWrapped(true);
    box->addWidget(hint);
    return row;
}

} // namespace

// The two month followers call refresh from their callbacks, which is harmless this early because
// refresh returns while m_switcher is null. The add button is a child of the screen and not of the
// body's layout, so it can float and survives each rebuild by arrange.
CalendarScreen::CalendarScreen(state::Container &container, QWidget *parent)
    : Page(u"캘린더"_s, parent), m_container(container), m_focused(veltoNow().date()),
      m_pointer(std::make_shared<PointerHolder>()), m_focusedMonth(container, [this] { refresh(); }),
      m_selectedMonth(container, [this] { refresh(); }), m_freeDayButton(new FreeDayButton(false)),
      m_newButton(new FilledButton(Icon::add, u"새 일정"_s)),
      m_addButton(new IconButton(Icon::add, u"일정 추가"_s, kAddButtonLook, this))
{
    auto *today = new TextButton(u"오늘"_s, &AppColorScheme::primary);
    today->setObjectName(u"calendar.today"_s);
    // The tour's targets that keep the step's name as their own key.
    for (QWidget *target :
         {static_cast<QWidget *>(today), static_cast<QWidget *>(m_newButton), static_cast<QWidget *>(m_addButton)})
        TourMark::on(target);
    topBar()->addAction(new TourAnchor(u"calendar.freeDay"_s, m_freeDayButton));
    topBar()->addAction(today);
    topBar()->addAction(m_newButton);
    connect(today, &QAbstractButton::clicked, this, &CalendarScreen::goToday);
    connect(m_freeDayButton, &QAbstractButton::clicked, this, &CalendarScreen::toggleFreeDay);
    connect(m_newButton, &QAbstractButton::clicked, this, [this] { openEditor(std::nullopt); });
    connect(m_addButton, &QAbstractButton::clicked, this, &CalendarScreen::addFromButton);

    auto *column = new QVBoxLayout(body());
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // The whole input set is replaced at once, so refresh never mixes old and new values from it.
    // Inputs that arrive before the first resize are simply kept for arrange to use.
    container.watcher(this)->watch(calendarInputsProvider, [this](const CalendarInputs &inputs) {
        m_inputs = inputs;
        refresh();
    });
    listenToCandidates();
    reportEntriesShown(*this);
    // The body waits for the screen's first size: built here, it would be built for a window of no
    // width yet, the narrow layout, and at once again for the real one.
}

MonthGrid *CalendarScreen::grid() const
{
    return m_grid;
}

DayEventList *CalendarScreen::dayPanel() const
{
    return m_panel;
}

// Free day mode cannot outlast its last candidate: when the list becomes empty the mode is
// switched off in the provider. Otherwise it would come back on by itself as soon as a candidate
// appeared.
void CalendarScreen::listenToCandidates()
{
    m_candidatesListener = m_container.listen(freeDayCandidatesProvider, [this](const QList<Friendship> &candidates) {
        if (candidates.isEmpty() && m_container.read(freeDayModeProvider))
            m_container.notifier(freeDayModeProvider).setState(false);
    });
}

void CalendarScreen::resizeEvent(QResizeEvent *event)
{
    Page::resizeEvent(event);
    // A null m_content marks the first resize, which builds the body. Later resizes rebuild it
    // only when the wide limit is crossed, but the floating button is moved every time.
    if (m_content == nullptr || windowIsWide() != m_wide)
        arrange();
    placeAddButton();
}

bool CalendarScreen::eventFilter(QObject *watched, QEvent *event)
{
    // The wide grid's rows share out the height the calendar gets below the rows above it.
    if (watched == m_switcher && event->type() == QEvent::Resize && m_wide && m_grid)
        m_grid->setData(gridData());
    return Page::eventFilter(watched, event);
}

bool CalendarScreen::windowIsWide() const
{
    // Measures the window and not this page, so anything beside the page counts towards the limit
    // as well.
    return window()->width() >= wideFrom;
}

// Builds the whole body anew for the current width. Steps follow their dependencies: layout flag
// and friend snapshot first, then the picker, then the switcher with its view, and a refresh at
// the end to set visibility and cards.
void CalendarScreen::arrange()
{
    m_wide = windowIsWide();
    // Null on the first call, which delete accepts. On a rebuild the old picker, switcher and
    // views go with it, and the pointers to them are assigned again before refresh uses them.
    delete m_content;
    // pickerSpec, viewKey and makeView all read m_friends, so it has to be derived before any of
    // them is called.
    m_friends = m_inputs.friends.derived(m_viewedFriendId);

    m_pickerRow = new FriendPickerRow(pickerSpec());
    connect(m_pickerRow, &FriendPickerRow::viewMeRequested, this, [this] { view(std::nullopt); });
    connect(m_pickerRow, &FriendPickerRow::viewFriendRequested, this,
            [this](const Friendship &relation) { view(relation.otherId); });
    connect(m_pickerRow, &FriendPickerRow::pickRequested, this,
            [this](const Friendship &relation) { m_container.notifier(freeDayPickProvider).toggle(relation.otherId); });
    connect(m_pickerRow, &FriendPickerRow::menuRequested, this,
            [this](const Friendship &relation) { openFriendMenu(this, m_container, relation); });
    connect(m_pickerRow, &FriendPickerRow::addRequested, this,
            [this] { m_container.notifier(navTabRequestProvider).request(NavTab::friends); });
    m_pickerAnchor = new TourAnchor(u"calendar.friends"_s, m_pickerRow);
    m_pickHintRow = pickHintRow(m_pickHint);

    // Must be assigned before makeView runs, since gridData reads the switcher's height in the
    // wide layout.
    m_switcher = new SlideSwitcher(m_container.scheduler());
    m_switcher->installEventFilter(this);
    m_switcher->switchTo(m_friends.viewKey(), makeView(), m_slideDirection);

    auto *column = new QWidget;
    auto *box = new QVBoxLayout(column);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->addWidget(m_pickerAnchor);
    box->addWidget(m_pickHintRow);
    // In the wide layout the switcher takes all the height left under the picker. In the narrow
    // one it keeps its own height, the stretch below takes the spare room, and the whole column
    // scrolls.
    box->addWidget(m_switcher, m_wide ? 1 : 0);
    if (!m_wide)
        box->addStretch(1);
    m_content = m_wide ? column : new ScrollPane(column);
    body()->layout()->addWidget(m_content);
    refresh();
    placeAddButton();
}

// Builds the view that m_friends calls for and names it with the key the switcher is given.
// Afterwards either m_friendBody is set or m_grid and m_panel are, and refresh uses that to tell a
// friend's calendar from the own one.
QWidget *CalendarScreen::makeView()
{
    // The view that leaves goes only after its slide: nothing of it is fed meanwhile.
    m_grid = nullptr;
    m_panel = nullptr;
    m_together = nullptr;
    m_photosView = nullptr;
    m_friendBody = nullptr;
    QWidget *shown = m_friends.viewedFriend ? makeFriendView(*m_friends.viewedFriend) : makeOwnView();
    shown->setObjectName(m_friends.viewKey());
    return shown;
}

QWidget *CalendarScreen::makeFriendView(const Friendship &relation)
{
    m_friendBody = new FriendCalendarBody(m_container, relation, !m_wide);
    // The id is copied into the handler because `relation` refers into m_friends, which every
    // refresh replaces.
    connect(m_friendBody, &FriendCalendarBody::overlaySwitched, this,
            [this, friendId = relation.otherId](bool on) { setOverlay(this, m_container, friendId, on); });
    return m_friendBody;
}

QWidget *CalendarScreen::makeOwnView()
{
    // The grid has to exist before panelData is called for the panel below, because panelData asks
    // it for the day's sorted entries. It shares m_pointer with the screen, and openMemo reads the
    // press position from there.
    m_grid = new MonthGrid(gridData(), m_pointer);
    m_grid->setObjectName(u"calendar.grid"_s);
    TourMark::on(m_grid);
    m_panel =
        new DayEventList(panelData(),
                         {.openMemo = [this](QPointF at) { (void)showDayMemoPad(this, selectedDay(), at.toPoint()); },
                          .filter =
                              [this](const std::optional<QString> &themeId) {
                                  m_container.notifier(themeFilterProvider).select(themeId);
                              },
                          .toggleDone = [this](const Event &event) { return toggleDone(event); },
                          .edit = [this](const Event &event) { openEditor(event); },
                          .quickAdd = [this](const std::optional<QString> &themeId,
                                             const QString &title) { return quickAdd(themeId, title); },
                          .attach = [this](const Event &event) { attachPhotos(selectedDay(), event.id); },
                          .openPhotos = [this](const Event &event, const DayPhoto &photo) { openPhotos(event, photo); },
                          .start = [this](const Event &event) { startEvent(event); },
                          .stop = [this](const Event &event) { endEvent(event); },
                          .message = [this](const QString &text) { showRunMessage(text); },
                          .changeMode =
                              [this](DayViewMode mode) {
                                  // Without photo mode a change of view is ignored, so the
                                  // provider keeps the mode it had.
                                  if (m_inputs.photoMode)
                                      m_container.notifier(dayViewModeProvider).setState(mode);
                              }},
                         m_container.scheduler());
    m_panel->setObjectName(u"calendar.dayList"_s);
    TourMark::on(m_panel);
    // The focused date is stored before the day is selected, so a refresh set off by the selection
    // already works with the right month.
    connect(m_grid, &MonthGrid::daySelected, this, [this](const QDate &day, const QDate &focused) {
        m_focused = focused;
        selectDay(day);
    });
    connect(m_grid, &MonthGrid::pageChanged, this, [this](const QDate &focused) {
        m_focused = focused;
        // The friends' marks and the free days follow the month turned to.
        if (m_friends.monthsNeeded || m_friends.freeDayActive)
            refresh();
    });
    connect(m_grid, &MonthGrid::dayLongPressed, this, &CalendarScreen::openMemo);

    // The new panel holds no card yet. If the old choice were kept, showFreeDayCard could find it
    // unchanged and leave the panel without its card.
    m_shownCard.reset();
    auto *own = new QWidget;
    if (m_wide) {
        auto *row = new QHBoxLayout(own);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        // The grid takes all the width beside the fixed panel and scrolls by itself, so a tall
        // month does not move the day panel.
        row->addWidget(new ScrollPane(m_grid), 1);
        row->addWidget(new DividerLine(Qt::Vertical));
        m_panel->setFixedWidth(panelWidth);
        row->addWidget(m_panel);
    } else {
        auto *box = new QVBoxLayout(own);
        // Room to scroll the end of the day clear of the floating button.
        box->setContentsMargins(0, 0, 0, m_addButton->sizeHint().height() + 2 * kAddButtonMargin);
        box->setSpacing(0);
        box->addWidget(m_grid);
        box->addWidget(new DividerLine(Qt::Horizontal));
        box->addWidget(m_panel);
    }
    return own;
}

// Keeps the button in the bottom right corner. With a page 400 wide and a button 56 wide, its left
// edge is at 400 - 56 - 16 = 328. Raising it matters after arrange, because a body added later
// would otherwise lie over it.
void CalendarScreen::placeAddButton()
{
    const QSize size = m_addButton->sizeHint();
    m_addButton->setGeometry(
        QRect(QPoint(width() - size.width() - kAddButtonMargin, height() - size.height() - kAddButtonMargin), size));
    m_addButton->raise();
}

// Brings every widget in line with m_inputs, m_focused and m_viewedFriendId. The order counts: the
// snapshot feeds everything, searchFreeDays sets the m_freeDays that the grid and the card read,
// and showFriends may swap the view and so change which of the pointers are set.
void CalendarScreen::refresh()
{
    // Nothing to hand over before the body is built.
    if (m_switcher == nullptr)
        return;
    m_friends = m_inputs.friends.derived(m_viewedFriendId);
    searchFreeDays();
    showFriends();
    m_freeDayButton->setVisible(m_friends.servicePresent);
    m_freeDayButton->setActive(m_friends.freeDayActive);
    m_pickHintRow->setVisible(m_friends.pickMode);
    if (m_friends.pickMode)
        m_pickHint->setText(freePickHintText(m_friends.freeDayFriends.size()));
    // Read only after showFriends, which may just have replaced the own view with a friend's or
    // the other way round.
    const bool own = m_grid != nullptr;
    const bool schedule = m_inputs.dayViewMode() == DayViewMode::schedule;
    const bool floating = !m_wide && own;
    // The top bar button needs the wide layout, the own calendar and the schedule mode. The
    // floating one needs only the narrow layout and the own calendar, because in photo mode it
    // adds photos instead.
    m_newButton->setVisible(m_wide && own && schedule);
    m_addButton->setVisible(floating);
    // The tour's "calendar.new" is the one of the two that the layout shows.
    m_newButton->setObjectName(floating ? u"calendar-new-wide"_s : u"calendar.new"_s);
    m_addButton->setObjectName(floating ? u"calendar.new"_s : u"calendar-new-floating"_s);
    m_addButton->setIcon(schedule ? Icon::add : Icon::addPhoto);
    m_addButton->setTip(schedule ? u"일정 추가"_s : u"사진 담기"_s);
    // A friend's calendar has no grid or panel here, so the lines below would use null pointers.
    if (!own)
        return;
    m_grid->setData(gridData());
    m_grid->backdrop()->setBackground(m_inputs.background);
    m_grid->backdrop()->setPhotoFolder(m_inputs.photoFolder);
    showPhotosView();
    m_panel->setData(panelData());
    showTogetherCard();
    showFreeDayCard();
}

void CalendarScreen::showFriends()
{
    m_pickerAnchor->setVisible(m_friends.servicePresent);
    m_pickerRow->setSpec(pickerSpec());
    // Comparing keys keeps the view while the same person is shown, so an ordinary refresh feeds
    // it without a new slide. The view is built only when the key differs.
    if (m_switcher->currentKey() != m_friends.viewKey())
        m_switcher->switchTo(m_friends.viewKey(), makeView(), m_slideDirection);
    // With the overlay off the friend's view gets no value at all, which is different from false:
    // false means the overlay is on but this friend is not among the visible ones.
    if (m_friendBody && m_friends.viewedFriend) {
        m_friendBody->setOverlay(
            m_friends.overlayOn ? std::optional<bool>(m_friends.visibleIds.contains(m_friends.viewedFriend->otherId))
                                : std::nullopt);
    }
}

// The card belongs to the schedule mode with at least one active overlay friend, and gives way to
// the free day view. An existing card receives the new state; a new one is made only when there is
// none.
void CalendarScreen::showTogetherCard()
{
    const bool shown = !m_friends.activeOverlayFriends.isEmpty() && m_inputs.dayViewMode() == DayViewMode::schedule &&
                       !m_friends.freeDayActive;
    if (!shown) {
        if (m_together)
            m_panel->setTogetherCard(nullptr);
        return;
    }
    // Follows the month of the selected day and not the one the grid has turned to, since the card
    // lists that day's entries.
    const state::AsyncValue<FriendMonthEvents> &month = m_selectedMonth.value();
    const FriendsTogetherCard::State state{
        .shownFriends = m_friends.activeOverlayFriends,
        .items = togetherItemsOn(m_friends.activeOverlayFriends, month.latestOr({}), selectedDay()),
        .loading = month.isLoading(),
        .failed = month.hasError()};
    if (m_together) {
        m_together->setState(state);
        return;
    }
    m_together = new FriendsTogetherCard(state);
    connect(m_together, &FriendsTogetherCard::openFriendRequested, this,
            [this](const Friendship &relation) { (void)openFriendCalendar(this, m_container, relation); });
    connect(m_together, &FriendsTogetherCard::retryRequested, this, &CalendarScreen::retryFriendMonth);
    m_panel->setTogetherCard(m_together);
}

// The photos view is made on the first refresh in photos mode and only told the day after that.
// Its attach action reads the selected day when pressed, so it stays right after a change of day.
void CalendarScreen::showPhotosView()
{
    if (m_inputs.dayViewMode() != DayViewMode::photos) {
        m_panel->setPhotosView(nullptr);
        return;
    }
    if (m_photosView) {
        m_photosView->setDay(selectedDay());
        return;
    }
    m_photosView = new DayPhotosView(m_container, selectedDay(), [this] { attachPhotos(selectedDay(), std::nullopt); });
    m_panel->setPhotosView(m_photosView);
}

// Returns an empty function when there are no friends to colour. Otherwise the friends and the
// focused month are captured by value, so the grid can go on calling it after m_friends has been
// replaced.
std::function<QList<QColor>(const QDate &)> CalendarScreen::friendColors() const
{
    if (m_friends.activeOverlayFriends.isEmpty())
        return {};
    return [friends = m_friends.activeOverlayFriends, month = m_focusedMonth.value().latestOr({})](const QDate &day) {
        return friendColorsOn(friends, month, day);
    };
}

// Asks for the selected day's month, the same one whose failure the card shows.
void CalendarScreen::retryFriendMonth()
{
    fetchOverlayMonthAgain(m_container, selectedDay());
}

// The viewed id comes from the friend found in the snapshot, not from m_viewedFriendId, so the row
// never marks someone who is missing from its list.
FriendPickerSpec CalendarScreen::pickerSpec() const
{
    return {.friends = m_friends.overlayFriends,
            .visibleIds = m_friends.visibleIds,
            .viewedId = m_friends.viewedFriend ? std::optional<QString>(m_friends.viewedFriend->otherId) : std::nullopt,
            .overlayOn = m_friends.overlayOn,
            .menuEnabled = m_friends.overlayOn,
            .pickMode = m_friends.pickMode,
            .pickedIds = m_friends.pickedIds(),
            .loading = m_friends.friendsLoading};
}

void CalendarScreen::view(std::optional<QString> friendId)
{
    if (friendId == m_viewedFriendId)
        return;
    // Slots give the slide its direction: from the own calendar (0) to the second friend (2) it is
    // 1, and from the third friend back to the first it is -1. It must be set before refresh,
    // which hands it to the switcher.
    const int from = m_friends.slotOf(m_viewedFriendId);
    const int to = m_friends.slotOf(friendId);
    m_slideDirection = to < from ? -1 : 1;
    m_viewedFriendId = std::move(friendId);
    refresh();
}

// Two months are followed because the grid may be turned to March while the selected day lies in
// January. Neither is needed while nobody is picked, yet m_freeDays is still filled in then, so
// that the pick hint can be shown.
void CalendarScreen::searchFreeDays()
{
    const bool needed = m_friends.monthsNeeded;
    m_focusedMonth.follow(m_focused, needed);
    m_selectedMonth.follow(selectedDay(), needed);
    if (!m_friends.freeDayActive) {
        m_freeDays.reset();
        return;
    }
    // Free days are asked of any month, so only the whole list answers them.
    m_freeDays.emplace(FreeDayInputs{.ownEvents = m_inputs.wholeList ? std::optional(m_inputs.events) : std::nullopt,
                                     .friends = m_friends.freeDayFriends,
                                     .focusedMonth = m_focusedMonth.value().latest(),
                                     .selectedMonth = m_selectedMonth.value().latest(),
                                     .focused = m_focused,
                                     .selected = selectedDay(),
                                     .today = veltoNow().date(),
                                     .nobodyPicked = m_friends.nobodyPicked});
}

void CalendarScreen::showFreeDayCard()
{
    std::optional<FreeDayCardChoice> choice;
    if (m_freeDays && m_inputs.dayViewMode() == DayViewMode::schedule)
        choice = m_freeDays->card();
    // Equal choices leave the card alone, so the frequent refreshes do not rebuild it. An empty
    // choice takes the card off the panel.
    if (choice == m_shownCard)
        return;
    m_shownCard = choice;
    m_panel->setFreeDayView(choice ? freeDayCardFor(*choice) : nullptr);
}

QWidget *CalendarScreen::freeDayCardFor(const FreeDayCardChoice &choice)
{
    // The actions read the day and the friends when pressed: the card is made anew only when
    // what it shows changes.
    return std::visit(
        Overloaded{
            [](const FreeDayPickHint &) -> QWidget * { return new FreeDayNotice(FreeDayNotice::Kind::pickHint); },
            [](const FreeDayLoading &) -> QWidget * { return new FreeDayNotice(FreeDayNotice::Kind::loading); },
            [this](const NotFreeDayChoice &notFree) -> QWidget * {
                auto *card = new NotFreeDayCard(notFree.past, notFree.label());
                connect(card, &NotFreeDayCard::nextFreeDayRequested, this, [this] {
                    // Asked for when pressed, by which time free day mode may have ended and
                    // m_freeDays be empty; then the press does nothing.
                    if (const std::optional<QDate> target = m_freeDays ? m_freeDays->jumpTarget() : std::nullopt)
                        goToDay(*target);
                });
                connect(card, &NotFreeDayCard::nextMonthRequested, this, [this] { goNextMonth(selectedDay()); });
                return card;
            },
            [this](const FreeDayChoice &free) -> QWidget * {
                auto *card = new FreeDayCard(free.names, free.free);
                // The narrow layout has the add button floating over the card's corner. The card
                // is told the button's width plus its margin, less the side space the panel
                // already leaves; with a button 56 wide that is 72 - bodySide.
                if (!m_wide)
                    card->setFloatingAtEnd(m_addButton->sizeHint().width() + kAddButtonMargin - DayEventList::bodySide);
                connect(card, &FreeDayCard::shareRequested, this,
                        [this, free] { shareFreeDay(freeDayShareText(selectedDay(), *free.free.longest())); });
                connect(card, &FreeDayCard::planRequested, this,
                        [this, free] { planFreeDay(selectedDay(), free.free, m_friends.freeDayFriends); });
                return card;
            }},
        choice);
}

// The selected day is owned by selectedDayProvider and reaches the screen only through m_inputs,
// so no method here assigns it directly.
QDate CalendarScreen::selectedDay() const
{
    return m_inputs.selected;
}

MonthGridData CalendarScreen::gridData() const
{
    ThemesById themes;
    for (const EventTheme &theme : m_inputs.themes)
        themes.insert(theme.id, theme);
    // Only the wide grid is given a height to fill; the narrow one gets none and sizes itself. The
    // height is the switcher's, which is why eventFilter feeds the grid again when the switcher is
    // resized.
    std::optional<double> height;
    if (m_wide)
        height = m_switcher->height();
    return {.memoDays = memoDaysOf(m_inputs.notes),
            .birthdays = m_inputs.birthdays,
            .availableHeight = height,
            .focused = m_focused,
            .selected = selectedDay(),
            .wide = m_wide,
            .themes = themes,
            .photoDays = m_inputs.photoMode ? photoDaysOf(m_inputs.photos) : QSet<QString>{},
            .events = m_inputs.events,
            .themeFilter = m_inputs.themeFilter,
            .friendColors = friendColors(),
            .freeMode = m_freeDays.has_value(),
            .freeDays = m_freeDays ? m_freeDays->focusedFreeDays() : QSet<QString>{},
            .today = veltoNow().date()};
}

DayEventListData CalendarScreen::panelData() const
{
    const QDate day = selectedDay();
    // The grid has the day sorted from the same list when it shows it; else one pass over every
    // entry. The filter takes its share of the day's.
    const std::optional<QList<Event>> sorted = m_grid ? m_grid->entriesOn(day) : std::nullopt;
    const QList<Event> dayEvents = sorted ? *sorted : eventsOn(m_inputs.events, day);
    const auto memo = std::find_if(m_inputs.notes.begin(), m_inputs.notes.end(),
                                   [&day](const DayNote &note) { return note.day == day; });
    // The counts are taken from all of the day's entries and the list from the filtered ones. With
    // five entries of which the filter lets two through, the panel lists two while the counts
    // still cover five.
    return {.embedded = !m_wide,
            .birthdays = birthdaysOn(m_inputs.birthdays, day),
            .memo = memo == m_inputs.notes.end() ? std::nullopt : std::optional<QString>(memo->text),
            .day = day,
            .events = filteredByTheme(dayEvents, m_inputs.themeFilter),
            .themes = m_inputs.themes,
            .themeFilter = m_inputs.themeFilter,
            .photosByEvent = photosByEvent(m_inputs.photos),
            .photoFolder = m_inputs.photoFolder,
            .photoFilesVersion = m_inputs.photoFilesVersion,
            .counts = DayEventCounts::of(dayEvents, m_inputs.themes),
            .mode = m_inputs.dayViewMode(),
            .modeToggle = m_inputs.photoMode,
            .photoCount = static_cast<int>(photosOfDay(m_inputs.photos, day).size())};
}

void CalendarScreen::selectDay(const QDate &day)
{
    m_container.notifier(selectedDayProvider).select(day);
}

void CalendarScreen::goToday()
{
    goToDay(veltoNow().date());
}

// m_focused is a plain member that nothing watches, so the refresh is made here. Without it,
// jumping to a day that is already selected could leave the grid on another month.
void CalendarScreen::goToDay(const QDate &day)
{
    m_focused = day;
    selectDay(day);
    refresh();
}

void CalendarScreen::goNextMonth(const QDate &day)
{
    // Going through the first of the month lands on the first of the next one: 31 January gives 1
    // February, and any day in December gives 1 January of the following year.
    goToDay(QDate(day.year(), day.month(), 1).addMonths(1));
}

void CalendarScreen::toggleFreeDay()
{
    // The friend's calendar is left first, both because the toggle's outcome depends on whether
    // one was open and because view refreshes the m_friends read below. Mode and message are
    // independent: either can be absent.
    const bool leftFriendCalendar = returnToOwnCalendar();
    const FreeDayToggle toggle = freeDayToggle(leftFriendCalendar, m_container.read(freeDayModeProvider),
                                               !m_friends.candidates.isEmpty(), m_friends.overlayOn);
    if (toggle.mode)
        m_container.notifier(freeDayModeProvider).setState(*toggle.mode);
    if (toggle.message)
        showRunMessage(*toggle.message);
}

bool CalendarScreen::returnToOwnCalendar()
{
    // Remembered before view runs, because its refresh clears viewedFriend.
    const bool friendShown = m_friends.viewedFriend.has_value();
    view(std::nullopt);
    return friendShown;
}

void CalendarScreen::shareFreeDay(const QString &text)
{
    // This desktop has no share sheet: the days wait on the clipboard for the group chat.
    shareOrSay(this, m_container.read(textSharerProvider), text,
               u"함께 비는 날을 복사했어요. 단톡방에 붙여 넣어 주세요"_s);
}

// The arguments are taken by value because the coroutine is suspended while the sheet is open and
// the caller's objects may be gone by then. A closed sheet without a result counts as 0 sent and
// shows nothing.
ScreenAction CalendarScreen::planFreeDay(QDate day, FreeDay free, QList<Friendship> friends)
{
    // The message waits behind the one on screen rather than taking its place; its bar is the
    // one of the window the sheet opened from.
    const QPointer<MessageBar> messages = MessageBar::of(this);
    const std::optional<int> sent = co_await showPlanSheet(this, m_container, day, free, friends);
    if (sent.value_or(0) > 0 && messages)
        messages->enqueue(u"약속을 %1곳에 보냈어요"_s.arg(*sent));
}

void CalendarScreen::openEditor(const std::optional<Event> &event)
{
    (void)showEventEditor(this, selectedDay(), event);
}

void CalendarScreen::openMemo(const QDate &day)
{
    // The page focus moves along with the selection. The pad is given `day` itself instead of
    // selectedDay(), which changes only once the inputs have come round. Without a known pointer
    // position it gets no place to open at.
    m_focused = day;
    selectDay(day);
    const std::optional<QPointF> at = m_pointer->position;
    (void)showDayMemoPad(this, day, at ? std::optional<QPoint>(at->toPoint()) : std::nullopt);
}

// Makes the same choice as refresh does for the button's icon and tip, so the three have to change
// together.
void CalendarScreen::addFromButton()
{
    if (m_inputs.dayViewMode() == DayViewMode::schedule)
        openEditor(std::nullopt);
    else
        attachPhotos(selectedDay(), std::nullopt);
}

QCoro::Task<> CalendarScreen::quickAdd(std::optional<QString> themeId, QString title)
{
    // The local shared_ptr keeps the repository alive until the save has finished. Theme and title
    // are taken by value for the same reason.
    const std::shared_ptr<EventRepository> events = m_container.read(eventRepositoryProvider);
    co_await events->save(quickAddEntry(selectedDay(), themeId, title));
}

// Not a coroutine itself: the id and the new flag are read before it returns, so the task does not
// depend on the `event` reference.
QCoro::Task<> CalendarScreen::toggleDone(const Event &event)
{
    return setEventDone(m_container, event.id, !event.done);
}

ScreenAction CalendarScreen::startEvent(Event event)
{
    // Looked up before the start is written, while m_inputs still shows the other entry as
    // running; afterwards the message could no longer name it.
    const std::optional<Event> ended = otherRunning(m_inputs.events, event.id);
    const std::shared_ptr<EventRepository> events = m_container.read(eventRepositoryProvider);
    co_await events->startNow(event.id, veltoNow());
    showRunMessage(startMessage(event.title, ended ? std::optional<QString>(ended->title) : std::nullopt));
}

ScreenAction CalendarScreen::endEvent(Event event)
{
    // One moment serves both the stored end and the minutes in the message, so the two agree
    // however long the write takes. An event without run minutes is reported as 0.
    const QDateTime now = veltoNow();
    const std::shared_ptr<EventRepository> events = m_container.read(eventRepositoryProvider);
    co_await events->endNow(event.id, now);
    showRunMessage(stopMessage(event.title, event.runMinutes(now).value_or(0)));
}

void CalendarScreen::showRunMessage(const QString &text)
{
    MessageBar::of(this)->show(text, 2s);
}

ScreenAction CalendarScreen::attachPhotos(QDate day, std::optional<QString> eventId)
{
    // Only photos for an event are checked against the limit; photos for the day alone go straight
    // to the sheet. An event already at kPhotosPerEvent gets the message and no sheet.
    if (eventId) {
        const QList<DayPhoto> photos = m_container.read(photosProvider).latestOr({});
        const auto linked = std::count_if(photos.begin(), photos.end(),
                                          [&eventId](const DayPhoto &photo) { return photo.eventId == eventId; });
        if (linked >= kPhotosPerEvent) {
            showRunMessage(u"한 일정에는 사진을 4장까지 담을 수 있어요"_s);
            co_return;
        }
    }
    // No outcome means nothing was attached, so it ends without a message.
    const std::optional<AttachOutcome> attached = co_await showPhotoAttachSheet(this, m_container, day, eventId);
    if (!attached)
        co_return;
    // A picture left out is worth the time to read its name.
    if (attached->unreadable.isEmpty())
        showRunMessage(attachedMessage(*attached));
    else
        MessageBar::of(this)->show(attachedMessage(*attached));
}

void CalendarScreen::openPhotos(const Event &event, const DayPhoto &tapped)
{
    if (!m_inputs.photoFolder)
        return;
    // If the inputs hold no photos under this event, the tapped one stands in for the list. One
    // photo opens the viewer directly, two or more open the dialog.
    const QList<DayPhoto> photos = photosByEvent(m_inputs.photos).value(event.id, {tapped});
    if (photos.size() <= 1) {
        openViewer(tapped);
        return;
    }
    // The handlers may run long after this call, so they keep their own copy of the id and not a
    // reference to `event`.
    const QString eventId = event.id;
    (void)showEventPhotosDialog(
        this, m_container, *m_inputs.photoFolder, eventId, event.title,
        [screen = QPointer<CalendarScreen>(this), eventId] {
            if (screen)
                screen->attachPhotos(screen->selectedDay(), eventId);
        },
        [screen = QPointer<CalendarScreen>(this)](const DayPhoto &photo) {
            if (screen)
                screen->openViewer(photo);
        });
}

// Opens nothing without a photo folder. The page builder carries copies of the photo and the
// folder, but only a pointer to the container, which therefore has to outlive it.
void CalendarScreen::openViewer(const DayPhoto &photo)
{
    if (!m_inputs.photoFolder)
        return;
    (void)pushPage(this, [container = &m_container, photo, folder = *m_inputs.photoFolder] {
        return new PhotoViewerScreen(*container, photo.day, photo.id, folder);
    });
}

} // namespace velto
