#pragma once

#include "models/birthday.h"
#include "models/day_photo.h"
#include "models/event.h"
#include "models/event_theme.h"
#include "providers/calendar/calendar_state_providers.h"
#include "widgets/frame/page.h"
#include "widgets/frame/screen_action.h"

#include <QDate>
#include <QPointer>

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

namespace velto {

namespace state {
class Container;
}

class DayEventList;
class FilledButton;
class IconButton;
class MonthGrid;
struct DayEventListData;
struct MonthGridData;
struct PointerHolder;

// The calendar tab: the month grid and the selected day's panel, side by side from 800 px of
// window width, else one over the other in a single scroll with a floating add button. It owns no
// data: it shows what the holders hold and writes through their notifiers and the repositories.
// The friend pieces take their places here: the picker row and the pick hint above the calendar,
// the free-day button first in the bar, and a friend's calendar in place of the own one.
class CalendarScreen : public Page
{
    Q_OBJECT

public:
    static constexpr int wideFrom = 800;
    static constexpr int panelWidth = 340;

    explicit CalendarScreen(state::Container &container, QWidget *parent = nullptr);

    [[nodiscard]] bool isWide() const { return m_wide; }
    [[nodiscard]] MonthGrid *grid() const { return m_grid; }
    [[nodiscard]] DayEventList *dayPanel() const { return m_panel; }
    // The day whose month the grid shows; forgotten with the screen.
    [[nodiscard]] const QDate &focusedDay() const { return m_focused; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    [[nodiscard]] bool windowIsWide() const;
    // Builds the body for the width, with a new grid and panel.
    void arrange();
    void placeAddButton();
    // Hands the grid and the panel what the holders hold now.
    void refresh();
    [[nodiscard]] MonthGridData gridData() const;
    [[nodiscard]] DayEventListData panelData() const;
    [[nodiscard]] QDate selectedDay() const;
    [[nodiscard]] DayViewMode dayViewMode() const;

    void selectDay(const QDate &day);
    void goToday();
    void openEditor(const std::optional<Event> &event);
    void openMemo(const QDate &day);
    void addFromButton();
    [[nodiscard]] QCoro::Task<> quickAdd(std::optional<QString> themeId, QString title);
    [[nodiscard]] QCoro::Task<> toggleDone(Event event);
    [[nodiscard]] QCoro::Task<> startEvent(Event event);
    [[nodiscard]] QCoro::Task<> endEvent(Event event);
    void showRunMessage(const QString &text);
    ScreenAction attachPhotos(QDate day, std::optional<QString> eventId);
    void openPhotos(const Event &event, const DayPhoto &tapped);
    void openViewer(const DayPhoto &photo);

    state::Container &m_container;
    QDate m_focused;
    std::shared_ptr<PointerHolder> m_pointer;
    bool m_wide = false;
    bool m_watching = false;

    QDateTime m_selected;
    QList<Event> m_events;
    QList<EventTheme> m_themes;
    std::optional<QString> m_themeFilter;
    bool m_photoMode = false;
    DayViewMode m_viewMode = DayViewMode::schedule;
    QList<DayPhoto> m_photos;
    QList<DayNote> m_notes;
    QList<BirthdayEntry> m_birthdays;
    std::optional<QString> m_photoFolder;

    QPointer<QWidget> m_content;
    MonthGrid *m_grid = nullptr;
    DayEventList *m_panel = nullptr;
    FilledButton *m_newButton;
    IconButton *m_addButton;
};

} // namespace velto
