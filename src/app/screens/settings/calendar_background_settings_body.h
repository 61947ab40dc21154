#pragma once

#include "models/calendar_background.h"
#include "models/widget_photo.h"
#include "widgets/frame/busy_flag.h"
#include "widgets/frame/screen_action.h"

#include <QString>
#include <QWidget>

#include <optional>

namespace velto {

namespace state {
class Container;
} // namespace state

class BackgroundEditor;
class TextView;
class WidgetPhotoTile;

// The picture behind the month calendar, placed, zoomed, darkened and blurred on a live preview,
// and the desktop widget's picture. Pictures stay on this device: only their file names and
// settings are stored. One picture is taken in at a time, and a picture's file goes only once the
// setting that no longer names it is stored.
class CalendarBackgroundSettingsBody : public QWidget
{
    Q_OBJECT

public:
    explicit CalendarBackgroundSettingsBody(state::Container &container, QWidget *parent = nullptr);

    [[nodiscard]] bool isBusy() const { return m_busy.isSet(); }

private:
    void showAll();
    // The picture's full path, when its folder is known and its name is one the program writes.
    [[nodiscard]] std::optional<QString> fileOf(const CalendarBackground &background) const;
    ScreenAction pickCalendar();
    void removeCalendar();
    ScreenAction pickWidget(WidgetKind kind);
    void removeWidget(WidgetKind kind);

    state::Container &m_container;
    BusyFlag m_busy;
    CalendarBackground m_calendar;
    WidgetPhotos m_widgets;
    std::optional<QString> m_folder;
    BackgroundEditor *m_calendarEditor;
    TextView *m_privacyNote;
    WidgetPhotoTile *m_desktop;
};

} // namespace velto
