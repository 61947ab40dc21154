#pragma once

#include "models/day_photo.h"
#include "models/event.h"
#include "providers/calendar/calendar_friends.h"
#include "providers/calendar/calendar_inputs.h"
#include "screens/calendar/screen/calendar_free_days.h"
#include "screens/calendar/screen/free_day_mode.h"
#include "screens/calendar/screen/friend_month_feed.h"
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
} // namespace state

class DayEventList;
class DayPhotosView;
class FilledButton;
class FreeDayButton;
class FriendCalendarBody;
class FriendPickerRow;
class FriendsTogetherCard;
class IconButton;
class MonthGrid;
class SlideSwitcher;
class TextView;
struct FriendPickerSpec;
struct DayEventListData;
struct MonthGridData;
struct PointerHolder;

// The calendar tab: the month grid and the selected day's panel, side by side from 800 px of
// window width, else one over the other in a single scroll with a floating add button. It owns no
// data: it shows what the providers hold and writes through their notifiers and the repositories.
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
    // The own calendar's grid and day panel; none while a friend's calendar is shown, and none
    // before the screen has its first size.
    [[nodiscard]] MonthGrid *grid() const;
    [[nodiscard]] DayEventList *dayPanel() const;
    // The day whose month the grid shows; forgotten with the screen.
    [[nodiscard]] const QDate &focusedDay() const { return m_focused; }
    [[nodiscard]] const CalendarFriends &friends() const { return m_friends; }
    [[nodiscard]] SlideSwitcher *switcher() const { return m_switcher; }

    // Shows the friend's calendar in place of the own one, or the own one again for none, sliding
    // towards the side where the person stands in the picker row. The friend is forgotten with
    // the screen.
    void view(std::optional<QString> friendId);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Without anybody left to compare with, free-day mode has nothing to show.
    void listenToCandidates();
    [[nodiscard]] bool windowIsWide() const;
    // Builds the body for the width, with a new picker row and the calendar shown. First called
    // with the screen's first size.
    void arrange();
    // The own calendar (a new grid and panel) or the viewed friend's, keyed for the switcher.
    [[nodiscard]] QWidget *makeView();
    [[nodiscard]] QWidget *makeOwnView();
    [[nodiscard]] QWidget *makeFriendView(const Friendship &relation);
    void placeAddButton();
    // Hands the picker row, the calendar shown and the bar what the providers hold now.
    void refresh();
    void showFriends();
    [[nodiscard]] FriendPickerSpec pickerSpec() const;
    // The friends laid over the own calendar under the day's entries, while there are any.
    void showTogetherCard();
    // The selected day's photos in the day panel, while it is in its photo mode.
    void showPhotosView();
    void retryFriendMonth();
    // The colours of the overlay friends with entries on a day of the grid's month; none with nobody
    // laid over the calendar.
    [[nodiscard]] std::function<QList<QColor>(const QDate &)> friendColors() const;
    [[nodiscard]] MonthGridData gridData() const;
    [[nodiscard]] DayEventListData panelData() const;
    [[nodiscard]] QDate selectedDay() const;
    // Works out the month's free days and the selected day's card while free-day mode is active.
    void searchFreeDays();
    void showFreeDayCard();
    [[nodiscard]] QWidget *freeDayCardFor(const FreeDayCardChoice &choice);

    void selectDay(const QDate &day);
    void goToday();
    void goToDay(const QDate &day);
    void goNextMonth(const QDate &day);
    void toggleFreeDay();
    // Shows the own calendar in place of a friend's; whether a friend's calendar was shown.
    [[nodiscard]] bool returnToOwnCalendar();
    void shareFreeDay(const QString &text);
    ScreenAction planFreeDay(QDate day, FreeDay free, QList<Friendship> friends);
    void openEditor(const std::optional<Event> &event);
    void openMemo(const QDate &day);
    void addFromButton();
    [[nodiscard]] QCoro::Task<> quickAdd(std::optional<QString> themeId, QString title);
    [[nodiscard]] QCoro::Task<> toggleDone(const Event &event);
    ScreenAction startEvent(Event event);
    ScreenAction endEvent(Event event);
    void showRunMessage(const QString &text);
    ScreenAction attachPhotos(QDate day, std::optional<QString> eventId);
    void openPhotos(const Event &event, const DayPhoto &tapped);
    void openViewer(const DayPhoto &photo);

    state::Container &m_container;
    QDate m_focused;
    std::shared_ptr<PointerHolder> m_pointer;
    bool m_wide = false;

    CalendarInputs m_inputs;
    CalendarFriends m_friends;
    std::optional<QString> m_viewedFriendId;
    int m_slideDirection = 1;
    FriendMonthFeed m_focusedMonth;
    FriendMonthFeed m_selectedMonth;

    state::Subscription m_candidatesListener;
    // While free-day mode is active.
    std::optional<CalendarFreeDays> m_freeDays;
    // The card the day panel shows now, made anew only when another one is due.
    std::optional<FreeDayCardChoice> m_shownCard;

    QPointer<QWidget> m_content;
    QWidget *m_pickerAnchor = nullptr;
    FriendPickerRow *m_pickerRow = nullptr;
    SlideSwitcher *m_switcher = nullptr;
    QPointer<MonthGrid> m_grid;
    QPointer<DayEventList> m_panel;
    QPointer<FriendCalendarBody> m_friendBody;
    QPointer<FriendsTogetherCard> m_together;
    QPointer<DayPhotosView> m_photosView;
    QWidget *m_pickHintRow = nullptr;
    TextView *m_pickHint = nullptr;
    FreeDayButton *m_freeDayButton;
    FilledButton *m_newButton;
    IconButton *m_addButton;
};

} // namespace velto
