/*
 * Shows a friend's month with the chosen day's entries under it. Two feeds drive it: the month of
 * m_focused fills m_buckets, from which the view's cells are built, and the month of m_selected
 * fills the tiles. A tap or a page turn first sets these dates and then calls followMonths, which
 * listens anew where a month has changed. Each value that arrives is stored in its feed and
 * redrawn by showCells or showDay. Refresh asks for the followed months again.
 */
#include "friend_calendar_body.h"

#include "friend_calendar_rules.h"
#include "friend_event_tile.h"
#include "friend_title.h"
#include "loading_circle.h"
#include "models/day_photo.h"
#include "models/korean_format.h"
#include "models/time_range.h"
#include "providers/friends/friend_providers.h"
#include "providers/friends/friend_writes.h"
#include "providers/look/calendar_background_providers.h"
#include "providers/photos/photo_providers.h"
#include "screens/calendar/month/month_calendar_view.h"
#include "screens/calendar/month/month_rules.h"
#include "screens/calendar/month/narrow_day_cell.h"
#include "state/state.h"
#include "widgets/buttons/icon_button.h"
#include "widgets/buttons/toggle_switch.h"
#include "widgets/divider_line.h"
#include "widgets/lists/keyed_list.h"
#include "widgets/photo/calendar_backdrop.h"
#include "widgets/scroll/scroll_pane.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr double kRowHeight = 52;
constexpr int kSide = 16;
constexpr int kRefreshSide = 44;
constexpr int kDayTitleGap = 12;
constexpr int kTileGap = 8;

constexpr TextLook kBodyTitleLook{&AppTextTheme::titleMedium, &AppColorScheme::onSurface, std::nullopt, QFont::Bold};
constexpr TextLook kDayTitleLook{&AppTextTheme::titleMedium, &AppColorScheme::onSurface, std::nullopt, QFont::Bold};
constexpr TextLook kNoticeLook{&AppTextTheme::bodyMedium, &VeltoColors::inkSoft};
constexpr TextLook kOverlayLook{&AppTextTheme::bodySmall, &VeltoColors::inkSoft};
constexpr int kOverlayGap = 8;

[[nodiscard]] TextView *notice(const QString &text, const QString &key)
{
    auto *view = new TextView(text, kNoticeLook);
    view->setObjectName(key);
    view->setAlignment(Qt::AlignCenter);
    // The loading circle is fixed at this same height of 96, so a notice that fits in it takes the
    // circle's place without a jump.
    view->setMinimumHeight(96);
    return view;
}

// What an entry's tile shows.
struct TileInputs {
    Event event;
    // The time text depends on the day: an entry over two days reads "부터" on the first and "까지" on
    // the second under the same id, so the day has to count in the comparison.
    QDate day;
    QColor color;

    friend bool operator==(const TileInputs &, const TileInputs &) = default;
};

} // namespace

// Members are initialised in the order the header declares them, and several lean on earlier ones:
// m_color reads m_friendship after the parameter has been moved from, m_selected copies m_focused,
// and m_backdrop is given m_view. Keep that order when adding or moving a field.
FriendCalendarBody::FriendCalendarBody(state::Container &container, Friendship friendship, bool compact,
                                       std::optional<bool> overlay, QWidget *parent)
    : QWidget(parent), m_container(container), m_friendship(std::move(friendship)),
      m_color(friendCalendarColor(m_friendship)), m_focused(veltoNow().date()), m_selected(m_focused),
      m_overlayLabel(new TextView(u"내 달력에 겹쳐 보기"_s, kOverlayLook)),
      m_overlaySwitch(new ToggleSwitch(overlay.value_or(false), u"내 달력에 겹쳐 보기"_s)),
      m_refresh(new IconButton(Icon::refresh, u"새로고침"_s, {.size = kRefreshSide})),
      m_view(new MonthCalendarView(m_focused, {.rowHeight = kRowHeight})), m_backdrop(new CalendarBackdrop(m_view)),
      m_dayTitle(new TextView({}, kDayTitleLook)),
      m_error(notice(u"일정을 불러오지 못했어요.\n새로고침을 눌러 주세요."_s, u"friend-cal-error"_s)),
      m_loading(new LoadingCircle), m_tiles(new KeyedList),
      m_empty(notice(u"이 날은 보이는 일정이 없어요"_s, u"friend-cal-empty"_s))
{
    m_refresh->setObjectName(u"friend-cal-refresh"_s);
    m_view->setSelectedDay(m_selected);
    m_view->setToday(m_focused);

    auto *titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(kSide, 0, kSide / 2, 0);
    titleRow->setSpacing(0);
    if (compact) {
        auto *title = new TextView(friendCalendarTitle(m_friendship), kBodyTitleLook);
        title->setObjectName(u"friend-body-title"_s);
        title->setElided(true);
        titleRow->addWidget(new FriendTitleDot(m_color, 0));
        titleRow->addWidget(title, 1);
    } else {
        titleRow->addStretch();
    }
    m_overlaySwitch->setObjectName(u"friend-overlay-switch"_s);
    connect(m_overlaySwitch, &ToggleSwitch::switched, this, &FriendCalendarBody::overlaySwitched);
    titleRow->addWidget(m_overlayLabel);
    titleRow->addSpacing(kOverlayGap);
    titleRow->addWidget(m_overlaySwitch);
    titleRow->addWidget(m_refresh);
    setOverlay(overlay);

    m_tiles->setSpacing(kTileGap);

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(kSide, 0, kSide, kSide);
    column->setSpacing(0);
    column->addWidget(m_backdrop);
    column->addWidget(new DividerLine(Qt::Horizontal));
    column->addSpacing(kDayTitleGap);
    column->addWidget(m_dayTitle);
    column->addSpacing(kDayTitleGap);
    // The error, the circle, the tiles and the empty notice share one place in the column; showDay
    // leaves exactly one of them visible.
    column->addWidget(m_error);
    column->addWidget(m_loading);
    column->addWidget(m_tiles);
    column->addWidget(m_empty);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addLayout(titleRow);
    if (compact) {
        root->addWidget(content);
    } else {
        auto *scroll = new ScrollPane(ScrollPane::Height::room);
        scroll->column()->addWidget(content);
        scroll->column()->addStretch();
        root->addWidget(scroll, 1);
    }

    m_view->setCellFactory([this](const DayState &state) { return cellFor(state); });
    connect(m_view, &MonthCalendarView::daySelected, this, [this](const QDate &day, const QDate &focused) {
        m_selected = day;
        m_focused = focused;
        m_view->setSelectedDay(day);
        followMonths();
        // followMonths does nothing when the new day is in the same month, for example from 3 May
        // to 9 May, so the list is redrawn here in any case.
        showDay();
    });
    connect(m_view, &MonthCalendarView::pageChanged, this, [this](const QDate &focused) {
        // m_selected stays as it is: with 15 May chosen, a turn to June moves the cells' feed to
        // June while the list still shows 15 May.
        m_focused = focused;
        followMonths();
    });
    connect(m_refresh, &QAbstractButton::clicked, this, &FriendCalendarBody::refresh);
    // The user's own background lies behind a friend's month as behind their own.
    container.watcher(this)->watchAll(
        activeCalendarBackgroundProvider, photoDirProvider,
        [this](const std::optional<CalendarBackground> &background, const state::AsyncValue<QString> &folder) {
            m_backdrop->setBackground(background);
            m_backdrop->setPhotoFolder(folder.latest());
            showCells();
        });
    followMonths();
    showCells();
    showDay();
}

// Label and switch come and go together. Without a value the switch is hidden but its position is
// left alone.
void FriendCalendarBody::setOverlay(std::optional<bool> overlay)
{
    m_overlayLabel->setVisible(overlay.has_value());
    m_overlaySwitch->setVisible(overlay.has_value());
    if (overlay)
        m_overlaySwitch->setOn(*overlay);
}

void FriendCalendarBody::followMonths()
{
    follow(m_shownMonth, m_focused, &FriendCalendarBody::showCells);
    follow(m_dayMonth, m_selected, &FriendCalendarBody::showDay);
}

// Points the feed at the month of the day and runs onChange for each value. The callback holds
// references to this body and to the feed, so the feed must be a member that lives as long as the
// body, not a temporary.
void FriendCalendarBody::follow(MonthFeed &feed, const QDate &day, void (FriendCalendarBody::*onChange)())
{
    const QDate month = monthKey(day);
    // A new feed has a null month, which equals no real month, so the first call goes on to
    // listen. Later calls within the same month keep the subscription.
    if (feed.month == month)
        return;
    feed.month = month;
    // The new month is listened to before the old one is let go, so a month both feeds share is
    // never dropped and fetched again in between.
    feed.subscription = m_container.listen(
        friendEventsProvider({m_friendship.otherId, month}),
        [this, &feed, onChange](const state::AsyncValue<QList<Event>> &value) {
            feed.value = value;
            (this->*onChange)();
        },
        state::Fire::immediately);
}

void FriendCalendarBody::showCells()
{
    // For 15 May this gives 1 May, and the buckets then run from 1 April to 30 June.
    const QDate month(m_focused.year(), m_focused.month(), 1);
    // The month's neighbours are built beside it and show what of the month reaches into them.
    m_buckets = DayBuckets(m_shownMonth.value.latestOr({}), month.addMonths(-1), month.addMonths(2).addDays(-1));
    m_view->setWeekdays({.labels = WeekdayLabels::plain, .height = plainWeekdayRowHeight, .weekendOnPhoto = m_color});
    m_view->refreshCells();
}

void FriendCalendarBody::showDay()
{
    m_dayTitle->setText(koreanDate(m_selected, u"M월 d일 EEEE"));
    const state::AsyncValue<QList<Event>> &month = m_dayMonth.value;
    const QList<Event> monthEvents = month.latestOr({});
    const QList<Event> dayEvents = friendDayEvents(monthEvents, m_selected);
    // A month that has entries keeps them on screen through a reload or a failed one.
    const bool loading = monthEvents.isEmpty() && month.isLoading();
    // An empty month that is loading again after an error shows the circle, not the error.
    const bool failed = monthEvents.isEmpty() && !loading && month.hasError();

    QList<KeyedItem> tiles;
    if (!loading && !failed) {
        for (const Event &event : dayEvents) {
            tiles.append(KeyedItem(
                event.id, TileInputs{.event = event, .day = m_selected, .color = m_color},
                [](const TileInputs &tile) { return new FriendEventTile(tile.event, tile.day, tile.color); }));
        }
    }
    m_tiles->setItems(std::move(tiles));
    m_error->setVisible(failed);
    m_loading->setVisible(loading);
    m_tiles->setVisible(!loading && !failed && !dayEvents.isEmpty());
    // The month may have entries while this day has none; this notice then shows, even during a
    // reload, because loading and failed both need an empty month.
    m_empty->setVisible(!loading && !failed && dayEvents.isEmpty());
}

// The feeds may follow different months, such as June in the cells and May in the list; when they
// share one, it is fetched once.
void FriendCalendarBody::refresh()
{
    fetchFriendMonthAgain(m_container, m_friendship.otherId, m_shownMonth.month);
    if (m_dayMonth.month != m_shownMonth.month)
        fetchFriendMonthAgain(m_container, m_friendship.otherId, m_dayMonth.month);
}

// The day is the key, and the builder is handed the previous widget, so updatedOrNew can reuse it.
// The tiles' builder in showDay takes no previous widget and makes a new tile.
KeyedItem FriendCalendarBody::cellFor(const DayState &state) const
{
    return KeyedItem(
        dayKey(state.day),
        NarrowDayCellData{.day = state.day,
                          .isToday = state.isToday,
                          .isSelected = state.isSelected,
                          .events = m_buckets.on(state.day),
                          .cellColor = m_color},
        [](const NarrowDayCellData &cell, QWidget *previous) { return updatedOrNew<NarrowDayCell>(previous, cell); });
}

} // namespace velto
