#pragma once

#include "models/day_photo.h"
#include "models/event.h"
#include "models/event_theme.h"
#include "widgets/desktop/pressable.h"

#include <QList>

#include <functional>
#include <optional>

namespace velto {

class IconView;
class RunLine;
class Scheduler;
class TextView;
class ThemeTag;

// What a tile's gestures do. Without addPhoto the tile offers no add-photo button; without
// openPhoto a tap on its photo does nothing.
struct EventTileActions {
    std::function<void()> toggle;
    std::function<void()> edit;
    std::function<void()> addPhoto;
    std::function<void(const DayPhoto &)> openPhoto;
};

// The card of one entry in the day panel: its done circle, the title with the theme's tag, the
// run line, the time, the memo, a photo or an add-photo button, and an edit button. A tap (Space,
// Enter) toggles done, a long press (F2) edits; its context menu and assistive technology offer
// the same and what the panel adds (start and stop). It keeps no state: the panel makes it anew
// for each new entry value.
class EventTile : public Pressable
{
    Q_OBJECT

public:
    static constexpr double cornerRadius = 16;

    // The photos are read from the folder at that photo-files version.
    EventTile(Event event, std::optional<EventTheme> theme, QList<DayPhoto> photos, std::optional<QString> photoFolder,
              int photoFilesVersion, EventTileActions actions, Scheduler &scheduler, QWidget *parent = nullptr);

    [[nodiscard]] const Event &shownEvent() const { return m_event; }
    // A drag took the pointer: the press under way neither toggles nor edits.
    void cancelPress();

    // "오전 9:00 – 오전 10:30"; empty for an all-day entry. Only times, also for an entry that ends
    // on a later day.
    [[nodiscard]] static QString timeText(const Event &event);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Done, edit and add photo as the tile's actions (control_actions.h).
    void addTileActions();
    // The parts in the entry's colour follow the look's brightness.
    void restyle();
    [[nodiscard]] QColor eventColor() const;
    // How strongly the content is drawn: half for a done entry.
    [[nodiscard]] double strength() const { return m_event.done ? 0.5 : 1.0; }

    Event m_event;
    std::optional<EventTheme> m_theme;
    EventTileActions m_actions;
    bool m_pressCancelled = false;
    IconView *m_check = nullptr;
    ThemeTag *m_tag = nullptr;
};

} // namespace velto
