#include "calendar_tab_fixture.h"
#include "models/day_photo.h"
#include "providers/calendar/calendar_state_providers.h"
#include "screens/calendar/day_list/day_event_list.h"
#include "screens/calendar/month/month_grid.h"
#include "screens/calendar/screen/calendar_screen.h"
#include "screens/photos/day_note_card.h"
#include "screens/photos/day_photos_view.h"
#include "widgets/frame/navigator.h"
#include "widgets/text_view.h"

#include <QLineEdit>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

const QDate kToday = test::kCalendarToday;

// The calendar tab with the day panel's photo mode switched on in the test's graph, wide or narrow.
class CalendarPhotoMode : public test::CalendarTabTest, public ::testing::WithParamInterface<QSize>
{
protected:
    CalendarPhotoMode()
    {
        makeContainer({state::overrideValue(photoPickerProvider, std::shared_ptr<PhotoPicker>(m_picker)),
                       state::overrideValue(photoModeEnabledProvider, true)});
    }

    void open()
    {
        m_screen = new CalendarScreen(*m_container);
        show(m_screen, GetParam());
    }

    [[nodiscard]] bool wide() const { return GetParam().width() >= CalendarScreen::wideFrom; }

    [[nodiscard]] QWidget *inPanel(const QString &key) const { return m_screen->dayPanel()->findChild<QWidget *>(key); }

    [[nodiscard]] bool shownInPanel(const QString &key) const
    {
        const QWidget *widget = inPanel(key);
        return widget != nullptr && widget->isVisibleTo(m_screen->dayPanel());
    }

    [[nodiscard]] QString sideText() const
    {
        const auto *side = test::findByKey<TextView>(m_screen->dayPanel(), u"day-side-text"_s);
        return side->isVisibleTo(m_screen->dayPanel()) ? side->text() : QString();
    }

    [[nodiscard]] DayPhotosView *photosView() const { return m_screen->dayPanel()->findChild<DayPhotosView *>(); }

    void selectDay(const QDate &day)
    {
        const QString cell = u"-cell-%1-%2-%3"_s.arg(day.year()).arg(day.month()).arg(day.day());
        QWidget *tapped = m_window->findChild<QWidget *>((wide() ? u"wide"_s : u"narrow"_s) + cell);
        if (tapped == nullptr)
            tapped = m_window->findChild<QWidget *>(u"narrow"_s + cell);
        tap(tapped);
    }

    // The add button shown for the day: "새 일정" in the bar when wide, the floating one when narrow.
    [[nodiscard]] QWidget *addButton() const
    {
        for (QWidget *widget : m_window->findChildren<QWidget *>(u"calendar.new"_s)) {
            if (widget->isVisibleTo(m_window.get()))
                return widget;
        }
        return nullptr;
    }

    CalendarScreen *m_screen = nullptr;
};

TEST_P(CalendarPhotoMode, TheHeaderSwitchesTheDayBetweenItsEntriesAndItsPhotos)
{
    store({entry(u"walk"_s, u"한강 산책"_s, kToday)});
    open();
    ASSERT_TRUE(shownInPanel(u"day-mode-toggle"_s));
    EXPECT_TRUE(shownInPanel(u"day-schedule"_s));
    EXPECT_EQ(sideText(), u"완료 0/1"_s);

    tap(inPanel(u"mode-photos"_s));
    EXPECT_EQ(m_container->read(dayViewModeProvider), DayViewMode::photos);
    EXPECT_TRUE(shownInPanel(u"day-photos"_s));
    EXPECT_FALSE(shownInPanel(u"day-schedule"_s));
    ASSERT_NE(photosView(), nullptr);
    EXPECT_EQ(photosView()->day(), kToday);
    EXPECT_TRUE(photosView()->isVisibleTo(m_screen->dayPanel()));
    EXPECT_EQ(sideText(), QString()) << "a day without photos counts none";
    // Beside the grid "새 일정" gives way; under it the floating button adds photos instead.
    if (wide())
        EXPECT_EQ(addButton(), nullptr);
    else
        EXPECT_EQ(addButton()->accessibleName(), u"사진 담기"_s);

    tap(inPanel(u"mode-schedule"_s));
    EXPECT_EQ(m_container->read(dayViewModeProvider), DayViewMode::schedule);
    EXPECT_TRUE(shownInPanel(u"day-schedule"_s));
    EXPECT_EQ(photosView(), nullptr);
    EXPECT_EQ(sideText(), u"완료 0/1"_s);
}

TEST_P(CalendarPhotoMode, TheSelectedDaysPhotosAreCountedShownAndMarkedOnTheGrid)
{
    open();
    tap(inPanel(u"mode-photos"_s));
    attachThrough(inPanel(u"add-photo-tile"_s), 2);
    const QList<DayPhoto> photos = m_container->read(photosProvider).latestOr({});
    ASSERT_EQ(photos.size(), 2);
    for (const DayPhoto &photo : photos) {
        EXPECT_EQ(photo.day, kToday) << "filed under the selected day";
        EXPECT_FALSE(photo.eventId) << "and under no entry";
        EXPECT_TRUE(shownInPanel(u"photo-"_s + photo.id));
    }
    EXPECT_EQ(sideText(), u"사진 2장"_s);
    // Beside the switch the date and the count shrink together rather than cut the count.
    EXPECT_FALSE(test::findByKey<TextView>(m_screen->dayPanel(), u"day-side-text"_s)->isCut());
    EXPECT_TRUE(m_screen->grid()->gridData().photoDays.contains(dayKey(kToday)));

    // Another day brings its own photos into the same view, and none are there.
    DayPhotosView *view = photosView();
    selectDay(kToday.addDays(1));
    EXPECT_EQ(photosView(), view);
    EXPECT_EQ(view->day(), kToday.addDays(1));
    EXPECT_EQ(sideText(), QString());
    for (const DayPhoto &photo : photos)
        EXPECT_FALSE(shownInPanel(u"photo-"_s + photo.id));
    EXPECT_TRUE(shownInPanel(u"day-photos-empty"_s));

    selectDay(kToday);
    EXPECT_EQ(sideText(), u"사진 2장"_s);
}

// The photos stay where they stand while the panel is given new data, so a line being typed keeps
// the keyboard and is saved only when the field is left.
TEST_P(CalendarPhotoMode, ALineBeingTypedStaysWhileTheDaysEntriesChange)
{
    open();
    tap(inPanel(u"mode-photos"_s));
    QLineEdit *field = photosView()->noteCard()->field();
    field->setFocus(Qt::TabFocusReason);
    field->insert(u"맑음"_s);
    store({entry(u"walk"_s, u"한강 산책"_s, kToday)});
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(photosView()->noteCard()->field(), field);
    EXPECT_TRUE(m_container->read(notesProvider).latestOr({}).isEmpty()) << "nothing is saved while typing";

    field->clearFocus();
    settle();
    const QList<DayNote> notes = m_container->read(notesProvider).latestOr({});
    ASSERT_EQ(notes.size(), 1);
    EXPECT_EQ(notes.front().text, u"맑음"_s);
}

INSTANTIATE_TEST_SUITE_P(Layouts, CalendarPhotoMode, ::testing::Values(QSize(1280, 720), QSize(400, 800)));

// With the switch off, as the program ships, the panel shows the day's entries whatever mode the
// graph holds, and offers no switch.
class CalendarPhotoModeOff : public test::CalendarTabTest
{
};

TEST_F(CalendarPhotoModeOff, ThePanelKeepsToTheEntriesAndHasNoSwitch)
{
    m_container->notifier(dayViewModeProvider).setState(DayViewMode::photos);
    auto *screen = new CalendarScreen(*m_container);
    show(screen);
    DayEventList *panel = screen->dayPanel();
    const QWidget *toggle = panel->findChild<QWidget *>(u"day-mode-toggle"_s);
    EXPECT_TRUE(toggle == nullptr || !toggle->isVisibleTo(panel));
    EXPECT_NE(panel->findChild<QWidget *>(u"day-schedule"_s), nullptr);
    EXPECT_EQ(panel->findChild<DayPhotosView *>(), nullptr);
    EXPECT_TRUE(screen->grid()->gridData().photoDays.isEmpty());
}

} // namespace
} // namespace velto
