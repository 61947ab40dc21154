#pragma once

#include "models/event.h"
#include "models/event_theme.h"
#include "state/state.h"
#include "widgets/frame/route_result.h"

#include <QDate>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <optional>

namespace velto {

class KeyedList;
class MonthCalendarView;
class ScrollPane;
class TextView;

// Which of my events to send as a card: a month calendar marking the days that have events, and the
// chosen day's events grouped by colour theme. It opens on today.
class EventPickSheet : public QWidget
{
    Q_OBJECT

public:
    EventPickSheet(state::Container &container, RouteResult<Event> result, QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;

private:
    [[nodiscard]] bool hasEvents(const QDate &day) const;
    void showDay();

    RouteResult<Event> m_result;
    QList<Event> m_events;
    QList<EventTheme> m_themes;
    QDate m_selected;
    MonthCalendarView *m_calendar;
    TextView *m_dayTitle;
    TextView *m_empty;
    KeyedList *m_groups;
    ScrollPane *m_list;
};

// The event picked, or none when the sheet was closed.
[[nodiscard]] QCoro::Task<std::optional<Event>> showEventPickSheet(const QWidget *context);

} // namespace velto
