#pragma once

#include "day_event_counts.h"
#include "models/birthday.h"
#include "models/day_photo.h"
#include "models/event.h"
#include "models/event_theme.h"
#include "providers/calendar/calendar_state_providers.h"
#include "widgets/frame/screen_action.h"
#include "widgets/lists/keyed_list.h"

#include <QDate>
#include <QHash>
#include <QPointF>
#include <QPointer>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class QVBoxLayout;

namespace velto {

class DayModeToggle;
class Scheduler;
class ScrollPane;
class TextView;

// What the day panel shows for the selected day.
struct DayEventListData {
    // Inside the narrow layout's scroll view: the panel takes its content's height and has no
    // summary.
    bool embedded = false;
    QList<BirthdayEntry> birthdays;
    std::optional<QString> memo;
    QDate day;
    // The day's entries under the theme filter, in display order.
    QList<Event> events;
    QList<EventTheme> themes;
    std::optional<QString> themeFilter;
    QHash<QString, QList<DayPhoto>> photosByEvent;
    std::optional<QString> photoFolder;
    int photoFilesVersion = 0;
    // The day's entries before the filter.
    DayEventCounts counts;
    // Photos show in place of the entries; the header offers the switch between the two while
    // `modeToggle` is set.
    DayViewMode mode = DayViewMode::schedule;
    bool modeToggle = false;
    // The photos filed under the day.
    int photoCount = 0;
};

// Everything a tile of the day panel draws.
struct TileInputs {
    Event event;
    std::optional<EventTheme> theme;
    QList<DayPhoto> photos;
    std::optional<QString> photoFolder;
    // For an entry with photos: a new version remakes the tile, which then shows files fetched
    // since.
    int photoFilesVersion = 0;

    friend bool operator==(const TileInputs &, const TileInputs &) = default;
};

// What the panel's gestures do. The writes hand back their pending task: the panel does not wait
// for it, but a failure of it is told in the message bar. Starting and stopping an entry are the
// screen's own steps, which say how it went.
struct DayEventListActions {
    std::function<void(QPointF globalPosition)> openMemo;
    std::function<void(const std::optional<QString> &themeId)> filter;
    std::function<QCoro::Task<>(const Event &)> toggleDone;
    std::function<void(const Event &)> edit;
    std::function<QCoro::Task<>(const std::optional<QString> &themeId, const QString &title)> quickAdd;
    std::function<void(const Event &)> attach;
    std::function<void(const Event &, const DayPhoto &)> openPhotos;
    std::function<void(const Event &)> start;
    std::function<void(const Event &)> stop;
    std::function<void(const QString &)> message;
    std::function<void(DayViewMode)> changeMode;
};

// The day panel: the date with "완료 2/5", then the day's birthdays, its memo, the running entry,
// the theme filters, (beside the grid) the day's progress, and the entries grouped by theme with
// a row to add to each group; or, while free days are searched, the free-day card instead; or, in
// its photo mode, the day's photos with "사진 3장" beside the date.
class DayEventList : public QWidget
{
    Q_OBJECT

public:
    // The key of the group of entries without a theme.
    static inline const QString noThemeKey = QStringLiteral("__none__");
    // The room at either side of the body: of the schedule, the free-day view and the photos.
    static constexpr int bodySide = 16;

    DayEventList(DayEventListData list, DayEventListActions actions, Scheduler &scheduler, QWidget *parent = nullptr);

    void setData(DayEventListData list);
    [[nodiscard]] const DayEventListData &listData() const { return m_data; }
    // The free-day card shown in place of the schedule, or none; the panel takes it.
    void setFreeDayView(QWidget *view);
    // The friends-together card after the entries, or none; the panel takes it.
    void setTogetherCard(QWidget *card);
    // The day's photos, shown in photo mode, or none; the panel takes them.
    void setPhotosView(QWidget *view);
    // The group whose add row is open: its theme id or noThemeKey.
    [[nodiscard]] const std::optional<QString> &openAddRow() const { return m_openAdd; }
    void toggleAddRow(const QString &groupKey);

protected:
    // Colours of entries and themes are worked out for the look in force when the body is made.
    void changeEvent(QEvent *event) override;

private:
    // What the body shows; a change of kind cross-fades.
    enum class BodyKind { schedule, freeDay, photos };

    [[nodiscard]] BodyKind bodyKind() const;
    // Lays a picture of the body over it when the coming body is of another kind.
    void fadeOnNewKind();
    void rebuild();
    void closeAddRow();
    // Saves the title of an add row; when the save fails, the row opens again holding it.
    ScreenAction quickAdd(QString groupKey, std::optional<QString> themeId, QString title);
    // A new schedule body; while the schedule stays shown, new data only brings its list up to date.
    [[nodiscard]] QWidget *buildSchedule();
    // A view given from outside, in a body of its own under `key`.
    [[nodiscard]] QWidget *holding(QWidget *view, const QString &key);
    // A group of entries under its heading.
    struct Group {
        QString name;
        QColor color;
        std::optional<QString> themeId;
        QList<Event> events;
    };

    // Everything the schedule lists, from the birthdays down to the friends-together card.
    [[nodiscard]] QList<KeyedItem> scheduleItems();
    // The groups of the day's entries, in order; a group of its own for the filter's theme.
    [[nodiscard]] QList<Group> groups() const;
    // The group's heading, its add row while open, and its tiles.
    void appendGroup(QList<KeyedItem> &items, const Group &group);
    [[nodiscard]] KeyedItem tileFor(const Event &event);
    [[nodiscard]] QWidget *makeTile(const TileInputs &inputs);
    [[nodiscard]] QString sideText() const;

    DayEventListData m_data;
    DayEventListActions m_actions;
    Scheduler &m_scheduler;
    std::optional<QString> m_openAdd;
    // What the open add row holds, kept across the rebuilds that make the row anew.
    QString m_addDraft;
    TextView *m_date;
    TextView *m_side;
    DayModeToggle *m_modeToggle;
    std::optional<BodyKind> m_shownKind;
    QVBoxLayout *m_bodyBox = nullptr;
    ScrollPane *m_scroll = nullptr;
    QPointer<QWidget> m_body;
    QPointer<QWidget> m_freeDay;
    QPointer<QWidget> m_together;
    QPointer<QWidget> m_photos;
    // The schedule body's list, while the schedule is shown.
    QPointer<KeyedList> m_schedule;
};

} // namespace velto
