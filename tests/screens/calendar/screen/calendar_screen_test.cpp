#include "data/database/local_database.h"
#include "providers/calendar/calendar_state_providers.h"
#include "providers/data/data_providers.h"
#include "screens/calendar/day_list/day_event_list.h"
#include "screens/calendar/month/month_calendar_view.h"
#include "screens/calendar/month/month_grid.h"
#include "screens/calendar/screen/calendar_days.h"
#include "screens/calendar/screen/calendar_screen.h"
#include "state/state.h"
#include "support/fixed_now.h"
#include "support/gui/pointer.h"
#include "support/gui/reduced_motion.h"
#include "support/settle.h"
#include "support/temp_app_data.h"
#include "support/virtual_scheduler.h"
#include "theme/theme_scope.h"
#include "widgets/feedback/message_bar.h"
#include "widgets/frame/navigator.h"
#include "widgets/frame/state_scope.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyleHints>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace velto {
namespace {

const QDate kToday(2025, 3, 12);

// The calendar tab in a window as the program makes it, over the local store in a fresh data
// folder, with the calendar's clock on a Wednesday afternoon.
class CalendarScreenTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_data.isValid()); }

    void open(QSize size = {1280, 720})
    {
        setTheme(&m_window, AppTheme::light(VeltoThemeChoice::morning, AppFont::pretendard));
        auto *column = new QVBoxLayout(&m_window);
        column->setContentsMargins(0, 0, 0, 0);
        m_screen = new CalendarScreen(*m_container);
        column->addWidget(new Navigator(m_screen));
        new MessageBar(*m_scheduler, &m_window);
        setStateScope(&m_window, *m_container);
        m_window.resize(size);
        m_window.show();
        settle();
    }

    // The store's writes and re-reads run on its own thread; their reports reach the screen here.
    void settle()
    {
        test::settle(*m_scheduler);
        test::settle(*m_container->read(databaseProvider));
        test::settle(*m_scheduler);
    }

    void tap(QWidget *widget)
    {
        ASSERT_NE(widget, nullptr);
        m_pointer.tap(widget);
        settle();
    }

    // The shown widget with that key; two controls share "calendar.new", one of them hidden.
    [[nodiscard]] QWidget *shown(const QString &key) const
    {
        for (QWidget *widget : m_window.findChildren<QWidget *>(key)) {
            if (widget->isVisibleTo(&m_window))
                return widget;
        }
        return nullptr;
    }

    [[nodiscard]] QList<Event> stored() const { return m_container->read(eventsProvider).latestOr({}); }

    void store(QList<Event> events)
    {
        (void)[](std::shared_ptr<EventRepository> repository, QList<Event> all)->QCoro::Task<>
        {
            co_await repository->saveAll(std::move(all));
        }
        (m_container->read(eventRepositoryProvider), std::move(events));
        settle();
    }

    [[nodiscard]] QStringList panelTitles() const
    {
        QStringList titles;
        for (const Event &event : m_screen->dayPanel()->listData().events)
            titles.append(event.title);
        return titles;
    }

    [[nodiscard]] static Event entry(const QString &id, const QString &title, QDate day,
                                     std::optional<QString> themeId = std::nullopt)
    {
        const QDateTime start(day, QTime(9, 0));
        return Event{.id = id, .title = title, .startAt = start, .endAt = start.addSecs(3600), .themeId = themeId};
    }

    test::TempAppData m_data;
    test::ReducedMotion m_reducedMotion;
    test::Pointer m_pointer;
    test::FixedNow m_now{QDateTime(kToday, QTime(14, 20))};
    std::shared_ptr<test::VirtualScheduler> m_scheduler = std::make_shared<test::VirtualScheduler>();
    std::unique_ptr<state::Container> m_container =
        std::make_unique<state::Container>(std::vector<state::Override>{}, m_scheduler);
    QWidget m_window;
    CalendarScreen *m_screen = nullptr;
};

TEST_F(CalendarScreenTest, TheGridAndPanelStandSideBySideFromEightHundredPixels)
{
    struct Case {
        int width;
        bool wide;
    };
    for (const Case c : {Case{799, false}, Case{800, true}, Case{400, false}, Case{1280, true}}) {
        m_window.resize(c.width, 720);
        if (m_screen == nullptr)
            open({c.width, 720});
        settle();
        EXPECT_EQ(m_screen->isWide(), c.wide) << c.width;
        const QWidget *add = shown(u"calendar.new"_s);
        ASSERT_NE(add, nullptr) << c.width;
        EXPECT_EQ(add->accessibleName() == u"일정 추가"_s, !c.wide) << "the floating button only when narrow";
        EXPECT_EQ(m_screen->dayPanel()->listData().embedded, !c.wide);
        if (c.wide) {
            EXPECT_EQ(m_screen->dayPanel()->width(), CalendarScreen::panelWidth);
        }
        EXPECT_EQ(m_screen->grid()->gridData().availableHeight.has_value(), c.wide);
    }
}

TEST_F(CalendarScreenTest, AnEntryAddedInTheEditorShowsInTheGridAndThePanel)
{
    open();
    tap(shown(u"calendar.new"_s));
    auto *title = test::findByKey<QLineEdit>(&m_window, u"editor-title"_s);
    ASSERT_NE(title, nullptr);
    title->setText(u"산책"_s);
    tap(test::findByKey(&m_window, u"editor-save"_s));
    ASSERT_EQ(stored().size(), 1);
    EXPECT_EQ(panelTitles(), QStringList{u"산책"_s});
    EXPECT_EQ(m_screen->grid()->gridData().events.size(), 1);
    EXPECT_NE(m_window.findChild<QWidget *>(u"event-tile-"_s + stored().front().id), nullptr);
}

// Editing a stored entry from its tile once freed the entry's texts twice on the way out of the
// editor (a capturing lambda built inside a co_await).
TEST_F(CalendarScreenTest, AnEntryEditedFromItsTileIsSavedInPlace)
{
    store({entry(u"walk"_s, u"산책"_s, kToday)});
    open();
    tap(test::findByKey(&m_window, u"event-tile-walk"_s)->findChild<QWidget *>(u"event-edit"_s));
    auto *title = test::findByKey<QLineEdit>(&m_window, u"editor-title"_s);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), u"산책"_s);
    title->setText(u"저녁 산책"_s);
    tap(test::findByKey(&m_window, u"editor-save"_s));
    ASSERT_EQ(stored().size(), 1);
    EXPECT_EQ(stored().front().id, u"walk"_s);
    EXPECT_EQ(panelTitles(), QStringList{u"저녁 산책"_s});
}

TEST_F(CalendarScreenTest, DeletingASeriesFromOneOfItsEntriesRemovesEveryCopy)
{
    Event first = entry(u"a"_s, u"수영"_s, kToday);
    Event second = entry(u"b"_s, u"수영"_s, kToday.addDays(7));
    first.seriesId = second.seriesId = u"swim"_s;
    store({first, second, entry(u"other"_s, u"독서"_s, kToday)});
    open();
    tap(test::findByKey(&m_window, u"event-tile-a"_s)->findChild<QWidget *>(u"event-edit"_s));
    tap(test::findByKey(&m_window, u"editor-delete"_s));
    tap(test::findByKey(&m_window, u"delete-series"_s));
    ASSERT_EQ(stored().size(), 1);
    EXPECT_EQ(stored().front().id, u"other"_s);
    EXPECT_EQ(panelTitles(), QStringList{u"독서"_s});
}

TEST_F(CalendarScreenTest, AMemoTypedOnALongPressedDayIsSavedAndMarked)
{
    open();
    QWidget *cell = m_window.findChild<QWidget *>(u"wide-cell-2025-3-20"_s);
    ASSERT_NE(cell, nullptr);
    const auto hold = std::chrono::milliseconds(QGuiApplication::styleHints()->mousePressAndHoldInterval() + 100);
    m_pointer.longPress(cell, hold,
                        [](std::chrono::milliseconds time) { QTest::qWait(static_cast<int>(time.count())); });
    settle();
    EXPECT_EQ(m_container->read(selectedDayProvider).date(), QDate(2025, 3, 20));
    auto *field = test::findByKey<QPlainTextEdit>(&m_window, u"memo-field"_s);
    ASSERT_NE(field, nullptr);
    field->setPlainText(u"꽃 사기"_s);
    tap(test::findByKey(&m_window, u"memo-close"_s));
    EXPECT_EQ(m_screen->dayPanel()->listData().memo, u"꽃 사기"_s);
    EXPECT_TRUE(m_screen->grid()->gridData().memoDays.contains(u"2025-03-20"_s));
    EXPECT_NE(m_window.findChild<QWidget *>(u"memo-mark-2025-3-20"_s), nullptr);
}

TEST_F(CalendarScreenTest, TheThemeFilterNarrowsTheListButNotTheCounts)
{
    store({entry(u"a"_s, u"회의"_s, kToday, u"work"_s), entry(u"b"_s, u"요가"_s, kToday, u"rest"_s)});
    open();
    m_container->notifier(themeFilterProvider).select(u"work"_s);
    settle();
    EXPECT_EQ(panelTitles(), QStringList{u"회의"_s});
    EXPECT_EQ(m_screen->dayPanel()->listData().counts.total, 2);
    EXPECT_EQ(m_screen->grid()->gridData().themeFilter, u"work"_s);
    m_container->notifier(themeFilterProvider).select(std::nullopt);
    settle();
    EXPECT_EQ(panelTitles(), (QStringList{u"회의"_s, u"요가"_s}));
}

TEST_F(CalendarScreenTest, APagedMonthIsForgottenWithTheScreenButTheSelectedDayIsKept)
{
    open();
    tap(m_window.findChild<QWidget *>(u"month-next"_s));
    EXPECT_EQ(m_screen->focusedDay(), QDate(2025, 4, 1));
    tap(m_window.findChild<QWidget *>(u"wide-cell-2025-4-9"_s));
    EXPECT_EQ(m_container->read(selectedDayProvider).date(), QDate(2025, 4, 9));
    EXPECT_EQ(m_screen->dayPanel()->listData().day, QDate(2025, 4, 9));

    const CalendarScreen again(*m_container);
    EXPECT_EQ(again.focusedDay(), kToday);
    EXPECT_EQ(again.dayPanel()->listData().day, QDate(2025, 4, 9));

    tap(m_window.findChild<QWidget *>(u"calendar.today"_s));
    EXPECT_EQ(m_screen->grid()->view()->title(), u"2025년 3월"_s);
    EXPECT_EQ(m_container->read(selectedDayProvider).date(), kToday);
}

TEST(CalendarDays, RunMessagesNameTheEntryAndTheOneItEnded)
{
    EXPECT_EQ(startMessage(u"수영"_s, std::nullopt), u"수영 시작했어요"_s);
    EXPECT_EQ(startMessage(u"수영"_s, u"독서"_s), u"수영 시작했어요 · 독서은(는) 끝났어요"_s);
    EXPECT_EQ(stopMessage(u"수영"_s, 42), u"수영 끝냈어요 · 42분"_s);
    EXPECT_EQ(stopMessage(u"수영"_s, 0), u"수영 끝냈어요 · 0분"_s);
}

TEST(CalendarDays, QuickAddMakesAnAllDayEntryAtMidnightWithTheTheme)
{
    const Event made = quickAddEntry(kToday, u"work"_s, u" 장보기 "_s);
    EXPECT_EQ(made.title, u" 장보기 "_s);
    EXPECT_EQ(made.startAt, QDateTime(kToday, QTime(0, 0)));
    EXPECT_EQ(made.endAt, made.startAt);
    EXPECT_TRUE(made.allDay);
    EXPECT_EQ(made.themeId, u"work"_s);
    EXPECT_EQ(made.visibility, EventVisibility::everyone);
    EXPECT_FALSE(made.seriesId || made.startedAt || made.done);
    EXPECT_NE(made.id, quickAddEntry(kToday, std::nullopt, u"a"_s).id);
}

} // namespace
} // namespace velto
