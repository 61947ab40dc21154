#include "calendar_tab_fixture.h"
#include "models/day_photo.h"
#include "models/event_theme.h"
#include "providers/calendar/calendar_state_providers.h"
#include "providers/friends/birthday_providers.h"
#include "screens/calendar/day_list/day_event_list.h"
#include "screens/calendar/month/month_calendar_view.h"
#include "screens/calendar/month/month_grid.h"
#include "screens/calendar/month/weekday_row.h"
#include "screens/calendar/screen/calendar_screen.h"
#include "screens/shell/home_shell.h"
#include "support/emoji_texts.h"
#include "support/gui/render_file.h"
#include "support/long_texts.h"
#include "widgets/pager/horizontal_pager.h"
#include "widgets/photo/cover_picture.h"

#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

const QDate kToday = test::kCalendarToday;

// The calendar tab as the program shows it, in the home shell over a busy month on the local
// store, light and dark, wide and narrow, into the build's renders folder for a person to look at:
// "calendar-tab[-long][-day-end]-<size>-<look>.png".
class CalendarTabRender : public test::CalendarTabTest, public ::testing::WithParamInterface<test::RenderLook>
{
protected:
    void seedMonth()
    {
        const EventTheme themes[] = {{u"work"_s, u"일"_s, 0xff4f7a9c, 0},
                                     {u"rest"_s, u"쉼"_s, 0xff7ca982, 1},
                                     {u"study"_s, u"공부"_s, 0xffc9a227, 2},
                                     {u"people"_s, u"사람"_s, 0xffe06c75, 3}};
        for (const EventTheme &theme : themes)
            store(themeRepositoryProvider, theme);

        QList<Event> month;
        const QStringList titles{u"회의"_s, u"요가"_s, u"영어 스터디"_s, u"저녁 약속"_s};
        for (int day = 1; day <= kToday.daysInMonth(); day += 2) {
            for (int i = 0; i <= day % 3; ++i) {
                const EventTheme &theme = themes[(day + i) % std::size(themes)];
                month.append(entry(u"m%1-%2"_s.arg(day).arg(i), titles.at((day + i) % titles.size()),
                                   QDate(kToday.year(), kToday.month(), day), theme.id, QTime(8 + 3 * i, 0)));
            }
        }

        Event standup = entry(u"standup"_s, u"아침 회의"_s, kToday, u"work"_s, QTime(9, 0));
        standup.done = true;
        Event study = entry(u"study"_s, u"영어 스터디"_s, kToday, u"study"_s, QTime(13, 30));
        study.startedAt = QDateTime(kToday, QTime(13, 40));
        month.append({standup, study, entry(u"walk"_s, u"한강 산책"_s, kToday, u"rest"_s, QTime(17, 0)),
                      entry(u"dinner"_s, u"저녁 약속"_s, kToday, u"people"_s, QTime(19, 0))});
        store(month);
        store(noteRepositoryProvider, DayNote{.day = kToday, .text = u"우유, 빵 사기"_s, .updatedAt = veltoNow()});
    }

    void render(const QString &name) { test::saveRender(m_window->grab().toImage(), name + GetParam().suffix()); }

    // The selected day's end: under the grid when narrow, down the panel when wide.
    void scrollToTheDaysEnd(HomeShell *shell)
    {
        auto *screen = qobject_cast<CalendarScreen *>(shell->tabScreen());
        ASSERT_NE(screen, nullptr);
        for (QScrollArea *scroll : screen->findChildren<QScrollArea *>()) {
            if (scroll->isAncestorOf(screen->dayPanel()) || screen->dayPanel()->isAncestorOf(scroll))
                scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        }
        settle();
    }

    // Whether the piece lies wholly inside the window, or the window cuts it off.
    [[nodiscard]] bool insideTheWindow(const QWidget *piece) const
    {
        return m_window->rect().contains(QRect(piece->mapTo(m_window.get(), QPoint()), piece->size()));
    }
};

TEST_P(CalendarTabRender, ABusyMonthWithTodaysEntries)
{
    seedMonth();
    auto *shell = new HomeShell(*m_container);
    show(shell, GetParam().size, test::calendarTabLook(GetParam()));
    ASSERT_EQ(shell->selectedTab(), NavTab::calendar);
    attachFromTile(u"walk"_s, 1, QColor(0x7c, 0xa9, 0x82));
    // Past the message the attach left.
    m_scheduler->advance(MessageBar::defaultDuration * 2);
    settle();
    ASSERT_NE(m_window->findChild<QWidget *>(u"event-photo-walk"_s), nullptr);
    render(u"calendar-tab"_s);
    scrollToTheDaysEnd(shell);
    render(u"calendar-tab-day-end"_s);
}

// Every text of the day at its longest: a theme's name, a friend's nickname, the day memo, entry
// titles and memos, one without a space. The whole week still fits the window, and the day panel
// keeps its buttons inside it.
TEST_P(CalendarTabRender, TheLongestTexts)
{
    namespace longTexts = test::longTexts;
    makeContainer({state::overrideValue(photoPickerProvider, std::shared_ptr<PhotoPicker>(m_picker)),
                   state::overrideValue(birthdayEntriesProvider,
                                        QList<BirthdayEntry>{{.name = longTexts::nickname, .birthday = {3, 12}}})});
    store(themeRepositoryProvider, EventTheme{u"long"_s, longTexts::themeName, 0xff4f7a9c, 0});
    store(themeRepositoryProvider, EventTheme{u"other"_s, u"공부와독서와글쓰기모임"_s, 0xffc9a227, 1});
    Event running = entry(u"running"_s, longTexts::title, kToday, u"long"_s, QTime(9, 0));
    running.startedAt = QDateTime(kToday, QTime(9, 10));
    running.memo = longTexts::entryMemo();
    Event address = entry(u"address"_s, longTexts::unbrokenTitle, kToday, u"other"_s, QTime(13, 0));
    address.memo = longTexts::unbrokenTitle;
    Event walk = entry(u"walk"_s, u"한강 산책"_s, kToday, u"other"_s, QTime(17, 0));
    walk.memo = longTexts::entryMemo();
    store({running, address, walk});
    store(noteRepositoryProvider, DayNote{.day = kToday, .text = longTexts::dayMemo(), .updatedAt = veltoNow()});

    auto *shell = new HomeShell(*m_container);
    show(shell, GetParam().size, test::calendarTabLook(GetParam()));
    ASSERT_EQ(shell->selectedTab(), NavTab::calendar);
    render(u"calendar-tab-long"_s);

    // The Saturday column of today's week, at the window's right.
    const QString saturday = u"-cell-2025-3-15"_s;
    const QWidget *cell = m_window->findChild<QWidget *>(u"narrow"_s + saturday);
    if (cell == nullptr)
        cell = m_window->findChild<QWidget *>(u"wide"_s + saturday);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(insideTheWindow(cell)) << "the week fits the window";
    for (const QString &key : {u"event-edit"_s, u"event-theme-tag"_s, u"add-photo-walk"_s, u"day-memo-card-tap"_s}) {
        const QList<QWidget *> pieces = m_window->findChildren<QWidget *>(key);
        ASSERT_FALSE(pieces.isEmpty()) << key.toStdString();
        for (const QWidget *piece : pieces) {
            const QRect shown(piece->mapTo(m_window.get(), QPoint()), piece->size());
            EXPECT_LT(shown.right(), m_window->width()) << key.toStdString() << " stays left of the window's edge";
        }
    }
    scrollToTheDaysEnd(shell);
    render(u"calendar-tab-long-day-end"_s);
}
// The day panel in its photo mode, switched on in the test's graph: the day's line and photos,
// one of them filed under an entry ("calendar-tab-photos[-day-end]-<size>-<look>.png").
TEST_P(CalendarTabRender, TheDaysPhotos)
{
    makeContainer({state::overrideValue(photoPickerProvider, std::shared_ptr<PhotoPicker>(m_picker)),
                   state::overrideValue(photoModeEnabledProvider, true)});
    seedMonth();
    auto *shell = new HomeShell(*m_container);
    show(shell, GetParam().size, test::calendarTabLook(GetParam()));
    attachFromTile(u"walk"_s, 1, QColor(0x4f, 0x7a, 0x9c));
    tap(m_window->findChild<QWidget *>(u"mode-photos"_s));
    attachThrough(m_window->findChild<QWidget *>(u"add-photo-tile"_s), 4, QColor(0xe0, 0x9c, 0x6c));
    // Past the messages the attaches left, with every picture read.
    m_scheduler->advance(MessageBar::defaultDuration * 2);
    ASSERT_TRUE(settleUntil([this] {
        const QList<CoverPicture *> covers = m_window->findChildren<CoverPicture *>();
        return std::none_of(covers.begin(), covers.end(),
                            [](const CoverPicture *cover) { return cover->state() == CoverPicture::State::loading; });
    }));
    ASSERT_NE(m_window->findChild<QWidget *>(u"day-photos"_s), nullptr);
    render(u"calendar-tab-photos"_s);
    scrollToTheDaysEnd(shell);
    render(u"calendar-tab-photos-day-end"_s);
}

// Entries whose titles hold a keycap, a joined pair and a skin tone, each drawn whole in the month's
// chips and the day panel, whose first entry, the one a narrow window shows, holds all three
// ("calendar-tab-emoji-<size>-<look>.png").
TEST_P(CalendarTabRender, EmojiInTitles)
{
    namespace emojiTexts = test::emojiTexts;
    store(themeRepositoryProvider, EventTheme{u"people"_s, u"사람"_s, 0xffe06c75, 0});
    store({entry(u"all"_s, emojiTexts::sequences.join(u' ') + u" 모임"_s, kToday, u"people"_s, QTime(8, 0)),
           entry(u"keycap"_s, emojiTexts::keycap + u" 회의"_s, kToday, u"people"_s, QTime(9, 0)),
           entry(u"fire"_s, emojiTexts::heartOnFire + u" 운동"_s, kToday, u"people"_s, QTime(13, 0)),
           entry(u"toned"_s, u"저녁 약속 "_s + emojiTexts::toned, kToday, u"people"_s, QTime(19, 0)),
           entry(u"next"_s, emojiTexts::sequences.join(u' '), kToday.addDays(1), u"people"_s, QTime(10, 0))});
    auto *shell = new HomeShell(*m_container);
    show(shell, GetParam().size, test::calendarTabLook(GetParam()));
    ASSERT_EQ(shell->selectedTab(), NavTab::calendar);
    render(u"calendar-tab-emoji"_s);
}

INSTANTIATE_TEST_SUITE_P(Looks, CalendarTabRender, test::everyRenderLook());

// Between 800 and about 1,020 px the wide layout's grid is too narrow for wide cells: its title,
// weekdays and weeks stay together at the top ("calendar-tab-compact-<size>-<look>.png").
class CompactCalendarRender : public CalendarTabRender
{
};

TEST_P(CompactCalendarRender, TheCompactMonthKeepsItsRowsTogether)
{
    seedMonth();
    auto *shell = new HomeShell(*m_container);
    show(shell, GetParam().size, test::calendarTabLook(GetParam()));
    auto *screen = qobject_cast<CalendarScreen *>(shell->tabScreen());
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->isWide());
    ASSERT_FALSE(screen->grid()->usesWideCells());
    const auto *weekdays = screen->grid()->findChild<WeekdayRow *>();
    ASSERT_NE(weekdays, nullptr);
    EXPECT_EQ(weekdays->geometry().bottom() + 1, screen->grid()->view()->pager()->geometry().top());
    render(u"calendar-tab-compact"_s);
}

const test::RenderLook kCompactLooks[] = {
    {{820, 720}, false}, {{820, 720}, true}, {{960, 600}, false}, {{960, 600}, true}};
INSTANTIATE_TEST_SUITE_P(BetweenTheLayouts, CompactCalendarRender, ::testing::ValuesIn(kCompactLooks));

} // namespace
} // namespace velto
