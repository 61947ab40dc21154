#pragma once

#include "event_form.h"
#include "widgets/frame/busy_flag.h"
#include "widgets/frame/open_route.h"
#include "widgets/frame/screen_action.h"

#include <QWidget>

#include <QCoro/QCoroTask>

#include <chrono>
#include <optional>
#include <vector>

class QLineEdit;
class QPlainTextEdit;

namespace velto::state {
class Container;
} // namespace velto::state

namespace velto {

class ColorChoice;
class DateRow;
class KeyedList;
class OutlineButton;
class SegmentedControl;
class SoftPill;
class StadiumButton;
class TextView;
class TitleDot;
class TitleLine;

// What the editor did as it closed, when it changed something.
enum class EditorEnd {
    // It stored the entry, or a new repeating entry's copies.
    stored,
    deleted,
};

// The one place where an entry is made or changed: title, date or period, times, repeat, colour
// theme, visibility and memo. "담기" stores the entry (or a new repeating entry's copies) and
// closes the sheet; a failure keeps the sheet with all its input and shows the store's message.
// Saving and deleting run one at a time: a second click while one runs does nothing.
class EventEditor : public QWidget
{
    Q_OBJECT

public:
    enum class DeleteChoice { single, series };

    // How long the date card takes to open or close the room of a row that comes or goes.
    static constexpr std::chrono::milliseconds dateCardGlide{180};

    EventEditor(const EventForm &form, state::Container &container, RouteResult<EditorEnd> route,
                QWidget *parent = nullptr);

    [[nodiscard]] const EventForm &form() const { return m_form; }
    [[nodiscard]] bool isBusy() const { return m_busy.isSet(); }

    ScreenAction save();
    ScreenAction remove();

private:
    ScreenAction pickStartDate();
    ScreenAction pickEndDate();
    ScreenAction pickRepeatEnd();
    ScreenAction openTimeSheet(bool focusEnd);
    ScreenAction manageThemes();
    void toggleTimes();
    void setThemes(const QList<EventTheme> &themes);
    void refresh();

    EventForm m_form;
    state::Container &m_container;
    RouteResult<EditorEnd> m_route;
    QList<EventTheme> m_themes;
    BusyFlag m_busy;

    QLineEdit *m_title;
    TitleDot *m_dot;
    TitleLine *m_titleLine;
    TextView *m_titleError;
    DateRow *m_dateRow;
    QWidget *m_dateDivider;
    QWidget *m_endRow;
    OutlineButton *m_endButton;
    QWidget *m_timeRow;
    OutlineButton *m_startTimeButton;
    OutlineButton *m_endTimeButton;
    QWidget *m_repeatBlock;
    std::vector<std::pair<RepeatKind, SoftPill *>> m_kinds;
    QWidget *m_weekdayRow;
    std::vector<SoftPill *> m_weekdays;
    OutlineButton *m_untilButton;
    TextView *m_countLine;
    TextView *m_dateError;
    SoftPill *m_periodPill;
    SoftPill *m_timePill;
    SoftPill *m_repeatPill = nullptr;
    KeyedList *m_colors;
    std::vector<std::pair<std::optional<QString>, ColorChoice *>> m_colorChoices;
    SegmentedControl *m_visibility;
    TextView *m_visibilityHint;
    QPlainTextEdit *m_memo;
};

// Opens the editor for a new entry on `day`, or for `event`; ends when the sheet closes, with what it
// did: none when it closed by the close button or a dismissal, without a change.
[[nodiscard]] QCoro::Task<std::optional<EditorEnd>> showEventEditor(const QWidget *context, QDate day,
                                                                    std::optional<Event> event = std::nullopt);

} // namespace velto
