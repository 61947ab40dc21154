/*
 * Shows a month calendar above the chosen day's events and answers with the event clicked. The
 * watcher copies events and themes into members and a click on a day changes the selected date;
 * both then call showDay(), which derives the title, the groups and the empty notice from that
 * state. A tile closes the route result with its event, which showEventPickSheet() hands to its
 * caller.
 */
#include "event_pick_sheet.h"

#include "models/korean_format.h"
#include "models/time_range.h"
#include "pick_event_tile.h"
#include "pick_group_header.h"
#include "pick_groups.h"
#include "providers/data/data_providers.h"
#include "screens/calendar/month/month_calendar_view.h"
#include "widgets/divider_line.h"
#include "widgets/frame/state_scope.h"
#include "widgets/lists/keyed_list.h"
#include "widgets/scroll/scroll_pane.h"
#include "widgets/sheets/handle_drag_sheet.h"
#include "widgets/sheets/show_handle_drag_sheet.h"
#include "widgets/text_view.h"

#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr double kHeightShare = 0.82;
constexpr int kSide = 16;
constexpr double kRowHeight = 44;

constexpr TextLook kTitleLook{&AppTextTheme::bodyLarge, &AppColorScheme::onSurface, std::nullopt, QFont::ExtraBold};
constexpr TextLook kDayLook{&AppTextTheme::bodyMedium, &AppColorScheme::onSurface, std::nullopt, QFont::ExtraBold};
constexpr TextLook kEmptyLook{&AppTextTheme::bodyMedium, &VeltoColors::inkSoft};

// One group: its header and a tile per event.
struct GroupShows {
    PickGroup group;

    // Compares the parts the builder in showDay() reads, so equal values would give the same
    // header and tiles.
    friend bool operator==(const GroupShows &a, const GroupShows &b)
    {
        return a.group.theme == b.group.theme && a.group.events == b.group.events;
    }
};

} // namespace

// Members are initialised in the order the class declares them. The calendar takes m_selected and
// its callback reads m_events, so both must stay declared before m_calendar.
EventPickSheet::EventPickSheet(state::Container &container, RouteResult<Event> result, QWidget *parent)
    : QWidget(parent), m_result(std::move(result)), m_selected(veltoNow().date()),
      m_calendar(new MonthCalendarView(
          m_selected, {.rowHeight = kRowHeight, .marked = [this](const QDate &day) { return hasEvents(day); }})),
      m_dayTitle(new TextView({}, kDayLook)), m_empty(new TextView(u"이 날은 보낼 일정이 없어요"_s, kEmptyLook)),
      m_groups(new KeyedList), m_list(new ScrollPane(ScrollPane::Height::room))
{
    m_calendar->setObjectName(u"pick-calendar"_s);
    // m_selected still holds the current date here; later clicks change the selection but not this
    // mark.
    m_calendar->setToday(m_selected);
    m_calendar->setSelectedDay(m_selected);
    m_dayTitle->setObjectName(u"pick-day-title"_s);
    m_empty->setObjectName(u"pick-event-empty"_s);
    m_empty->setAlignment(Qt::AlignCenter);
    // The sheet's free height goes to the day's part, never to the calendar above it.
    m_empty->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);

    m_list->column()->setContentsMargins(kSide, 0, kSide, kSide);
    m_list->column()->addWidget(m_groups);
    // Takes up the spare height, so a few groups stay at the top of the pane.
    m_list->column()->addStretch();

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *title = new TextView(u"어떤 일정을 보낼까요?"_s, kTitleLook);
    title->setContentsMargins(20, 4, 20, 8);
    column->addWidget(title);
    column->addWidget(m_calendar);
    column->addWidget(new DividerLine(Qt::Horizontal));
    m_dayTitle->setContentsMargins(20, 12, 20, 4);
    column->addWidget(m_dayTitle);
    // The notice and the list have the same stretch, and showDay() shows one at a time, so either
    // fills the height left.
    column->addWidget(m_empty, 1);
    column->addWidget(m_list, 1);

    connect(m_calendar, &MonthCalendarView::daySelected, this, [this](const QDate &day, const QDate &) {
        m_selected = day;
        m_calendar->setSelectedDay(day);
        showDay();
    });
    container.watcher(this)->watchAll(
        eventsProvider, themesProvider,
        [this](const state::AsyncValue<QList<Event>> &events, const state::AsyncValue<QList<EventTheme>> &themes) {
            m_events = events.latestOr({});
            m_themes = themes.latestOr({});
            // Has to follow the assignment of m_events, since the cells ask hasEvents(), which
            // reads that list.
            m_calendar->refreshCells();
            showDay();
        });
    // Sets the title and chooses between notice and list without relying on the watcher having
    // called already.
    showDay();
}

bool EventPickSheet::hasEvents(const QDate &day) const
{
    return std::ranges::any_of(m_events, [&day](const Event &event) { return event.occursOn(day); });
}

QSize EventPickSheet::sizeHint() const
{
    // window() returns the sheet itself while it is not inside another window, and its own height
    // would then feed back into its hint. The stand-by height of 800 gives 656; a window 1000 high
    // gives 820.
    const int shown = window() != this ? window()->height() : 800;
    return {QWidget::sizeHint().width(), qRound(shown * kHeightShare)};
}

void EventPickSheet::showDay()
{
    m_dayTitle->setText(koreanDate(m_selected, u"M월 d일 EEEE"));
    const QList<PickGroup> groups = pickGroups(m_events, m_themes, m_selected);
    QList<KeyedItem> items;
    for (const PickGroup &group : groups) {
        // Keyed by theme id, with one fixed key for the group that has no theme. The same key
        // names the group's box.
        const QString key = u"pick-group-"_s + (group.theme ? group.theme->id : u"none"_s);
        // The key is captured by copy and the content comes in as `shows`, so the builder needs
        // nothing from this loop pass when it runs.
        items.append(KeyedItem(key, GroupShows{group}, [this, key](const GroupShows &shows) {
            auto *box = new QWidget;
            box->setObjectName(key);
            auto *column = new QVBoxLayout(box);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(8);
            column->addWidget(new PickGroupHeader(shows.group.theme, static_cast<int>(shows.group.events.size())));
            for (const Event &event : shows.group.events) {
                auto *tile = new PickEventTile(event, shows.group.theme);
                // Each tile keeps its own copy of the event, so a click answers with what the tile
                // was built from even if m_events has been replaced.
                connect(tile, &QAbstractButton::clicked, this, [this, event] { m_result.close(event); });
                column->addWidget(tile);
            }
            return box;
        }));
    }
    m_groups->setItems(std::move(items));
    // Exactly one of the two is visible, depending on whether the day has groups.
    m_empty->setVisible(groups.isEmpty());
    m_list->setVisible(!groups.isEmpty());
}

QCoro::Task<std::optional<Event>> showEventPickSheet(const QWidget *context)
{
    state::Container &container = stateOf(context);
    // The builder holds the container by reference, so the container must outlive it.
    auto build = [&container](RouteResult<Event> result) {
        return new HandleDragSheet(new EventPickSheet(container, result));
    };
    return showHandleDragSheet<Event>(context, std::move(build));
}

} // namespace velto
