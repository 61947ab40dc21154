#pragma once

#include "models/event.h"
#include "models/friend.h"
#include "screens/calendar/day_buckets.h"
#include "state/async_value.h"
#include "state/subscription.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QWidget>

#include <optional>

namespace velto::state {
class Container;
} // namespace velto::state

namespace velto {

class CalendarBackdrop;
class IconButton;
class KeyedItem;
class KeyedList;
class LoadingCircle;
class MonthCalendarView;
class TextView;
class ToggleSwitch;
struct DayState;

// One friend's month as the friend service lets the user see it, and the entries of the chosen
// day, read-only. Compact, it draws the friend's name in its own title row and takes the height it
// needs for a host that scrolls; otherwise the calendar and the day scroll below the title row.
// Given whether the friend is laid over the user's calendar, the title row carries a switch for it.
class FriendCalendarBody : public QWidget
{
    Q_OBJECT

public:
    FriendCalendarBody(state::Container &container, Friendship friendship, bool compact,
                       std::optional<bool> overlay = std::nullopt, QWidget *parent = nullptr);

    // Whether the friend is on the overlay; none hides the switch.
    void setOverlay(std::optional<bool> overlay);

    [[nodiscard]] const Friendship &friendship() const { return m_friendship; }
    // A day of the month turned to.
    [[nodiscard]] const QDate &focusedDay() const { return m_focused; }
    [[nodiscard]] const QDate &selectedDay() const { return m_selected; }
    [[nodiscard]] MonthCalendarView *view() const { return m_view; }
    [[nodiscard]] CalendarBackdrop *backdrop() const { return m_backdrop; }

Q_SIGNALS:
    // The switch asks for the friend to be laid over the user's calendar or taken off it.
    void overlaySwitched(bool on);

private:
    // One month of the friend's entries as the graph has it, followed while the body needs it.
    struct MonthFeed {
        QDate month;
        state::AsyncValue<QList<Event>> value = state::AsyncValue<QList<Event>>::loading();
        state::Subscription subscription;
    };

    // The month turned to feeds the cells; the selected day's own month feeds the day's list,
    // which may be another month after the pages turned.
    void followMonths();
    void follow(MonthFeed &feed, const QDate &day, void (FriendCalendarBody::*onChange)());
    void showCells();
    void showDay();
    void refresh();
    [[nodiscard]] KeyedItem cellFor(const DayState &state) const;

    state::Container &m_container;
    Friendship m_friendship;
    QColor m_color;
    QDate m_focused;
    QDate m_selected;
    MonthFeed m_shownMonth;
    MonthFeed m_dayMonth;
    DayBuckets m_buckets;

    TextView *m_overlayLabel;
    ToggleSwitch *m_overlaySwitch;
    IconButton *m_refresh;
    MonthCalendarView *m_view;
    CalendarBackdrop *m_backdrop;
    TextView *m_dayTitle;
    TextView *m_error;
    LoadingCircle *m_loading;
    KeyedList *m_tiles;
    TextView *m_empty;
};

} // namespace velto
