#pragma once

#include "models/event.h"
#include "models/free_day.h"
#include "models/friend.h"
#include "providers/friends/free_day_providers.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace velto {

// What free-day mode compares on one rebuild of the calendar screen.
struct FreeDayInputs {
    // Every own entry, whatever the theme filter; none until the first of them came, so that no
    // day shows free for entries not read yet.
    std::optional<QList<Event>> ownEvents;
    // The free-day friends, in their order.
    QList<Friendship> friends;
    // The friends' entries of the focused month and of the selected day's month; none until the
    // first value came.
    std::optional<FriendMonthEvents> focusedMonth;
    std::optional<FriendMonthEvents> selectedMonth;
    QDate focused;
    QDate selected;
    QDate today;
    bool nobodyPicked = false;
};

// Nobody is picked yet: the day panel asks for a friend.
struct FreeDayPickHint {
    friend bool operator==(const FreeDayPickHint &, const FreeDayPickHint &) = default;
};

// The user's entries, or the friends' entries of the selected day's month, are still on their way.
struct FreeDayLoading {
    friend bool operator==(const FreeDayLoading &, const FreeDayLoading &) = default;
};

// The selected day lies in the past or is not free for everybody.
struct NotFreeDayChoice {
    bool past = false;
    // The common free day of the month the card leads to.
    std::optional<QDate> target;

    // "3월 14일 금"; none without a target.
    [[nodiscard]] std::optional<QString> label() const;

    friend bool operator==(const NotFreeDayChoice &, const NotFreeDayChoice &) = default;
};

// The selected day is free for everybody.
struct FreeDayChoice {
    // "나", then the friends' nicknames.
    QStringList names;
    FreeDay free;

    friend bool operator==(const FreeDayChoice &, const FreeDayChoice &) = default;
};

// Which card the day panel shows in place of the schedule.
using FreeDayCardChoice = std::variant<FreeDayPickHint, FreeDayLoading, NotFreeDayChoice, FreeDayChoice>;

// The common free time of the days the calendar shows: each of the focused and the selected
// month is worked out once, every entry sorted into the days it touches, so the grid's cells and
// the jump search only look up their day.
class CalendarFreeDays
{
public:
    explicit CalendarFreeDays(FreeDayInputs inputs);

    // The friends' entries that count for the day: those of the focused month, else of the
    // selected day's month; empty for another month or before they came.
    [[nodiscard]] FriendMonthEvents dataFor(const QDate &day) const;
    // The time on which neither the user nor any free-day friend is busy.
    [[nodiscard]] FreeDay freeOf(const QDate &day) const;
    // Whether the grid paints the day of the focused month as free.
    [[nodiscard]] bool paintsFree(const QDate &day) const;
    // The dayKeys of the focused month's days painted free.
    [[nodiscard]] QSet<QString> focusedFreeDays() const;
    // Where the card of a day that is not free leads: the first common free day after the
    // selected one in its month, else the earliest; days before today never count.
    [[nodiscard]] std::optional<QDate> jumpTarget() const;
    [[nodiscard]] FreeDayCardChoice card() const;

private:
    // One month's common free time, the 1st first.
    struct MonthFree {
        QDate first;
        QList<FreeDay> days;
    };

    [[nodiscard]] MonthFree monthOf(const std::optional<FriendMonthEvents> &data, const QDate &day) const;
    // The month worked out for the day; none for a day of neither month.
    [[nodiscard]] const MonthFree *monthFor(const QDate &day) const;

    FreeDayInputs m_inputs;
    MonthFree m_focused;
    std::optional<MonthFree> m_selected;
};

} // namespace velto
