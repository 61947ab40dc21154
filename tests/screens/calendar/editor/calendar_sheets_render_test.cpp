/*
 * Brings the calendar's sheets into their telling states and has a picture made of each, for a
 * person to judge; the tests compare nothing themselves. Each test opens a sheet over m_page,
 * drives it with taps, lets it settle and renders. It runs once for each look, and the look is
 * applied in the constructor, before a sheet exists. The tasks the sheets return are dropped,
 * since their results do not matter here.
 */
#include "calendar_sheet_fixture.h"
#include "models/time_range.h"
#include "screens/calendar/editor/event_editor.h"
#include "screens/calendar/memo/day_memo_pad.h"
#include "screens/calendar/sheets/correction_notice.h"
#include "screens/calendar/sheets/date_sheet.h"
#include "screens/calendar/sheets/time_sheet.h"
#include "support/gui/render_file.h"
#include "support/gui/render_look.h"
#include "support/long_texts.h"
#include "support/wait_for_task.h"
#include "widgets/buttons/stadium_button.h"
#include "widgets/sheets/sheet_header.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// The calendar's sheets in the states a person should look at, light and dark, wide and narrow,
// written to the build's renders/ folder.
class CalendarSheetsRender : public test::CalendarSheetTest, public ::testing::WithParamInterface<test::RenderLook>
{
protected:
    // Set before a test opens anything, so that each sheet is laid out for its theme and size from
    // the start.
    CalendarSheetsRender()
    {
        useTheme(GetParam().theme());
        resizeWindow(GetParam().size);
    }

    // The look's suffix ends the name, so the same state in two looks does not land in one file.
    void render(const QString &what) { (void)ScreenTest::render(u"calendar-"_s + what + GetParam().suffix()); }

    void title(const QString &text) { m_window->findChild<QLineEdit *>(u"editor-title"_s)->setText(text); }
};

TEST_P(CalendarSheetsRender, EditorStates)
{
    (void)showEventEditor(m_page, veltoNow().date());
    settle();
    title(u"저녁 약속"_s);
    tap(named(u"시간 추가"_s));
    tap(m_window->findChild<TimeSheet *>()->header()->confirmButton());
    render(u"editor-filled"_s);
    tap(named(u"반복 추가"_s));
    render(u"editor-repeating"_s);
    // A title of one space counts as blank, so the save is refused and the error appears in place
    // of the sheet closing.
    title(u" "_s);
    tap(test::findByKey(m_window.get(), u"editor-save"_s));
    render(u"editor-title-error"_s);
}

// Themes with the longest names to choose from, a long title and a long memo.
TEST_P(CalendarSheetsRender, EditorWithTheLongestTexts)
{
    namespace longTexts = test::longTexts;
    // Each name is also the theme's id, which lets the entry below refer to its theme by the long
    // name.
    for (const QString &name : {longTexts::themeName, u"공부와독서와글쓰기모임들"_s, u"쉼"_s}) {
        test::waitForTask(m_container->read(themeRepositoryProvider)
                              ->save(EventTheme{.id = name, .name = name, .colorValue = 0xFF3F7CAC}));
    }
    Event entry{.id = u"long"_s,
                .title = longTexts::title,
                .startAt = veltoNow(),
                .endAt = veltoNow().addSecs(3600),
                .themeId = longTexts::themeName};
    entry.memo = longTexts::entryMemo();
    (void)showEventEditor(m_page, veltoNow().date(), entry);
    settle();
    render(u"editor-long"_s);
}

TEST_P(CalendarSheetsRender, DeleteChoiceOfASeries)
{
    // The event is handed over without being stored; its seriesId alone is enough to bring the
    // choice on delete.
    const Event member{
        .id = u"m"_s, .title = u"수업"_s, .startAt = veltoNow(), .endAt = veltoNow().addSecs(3600), .seriesId = u"s"_s};
    (void)showEventEditor(m_page, veltoNow().date(), member);
    settle();
    tap(test::findByKey(m_window.get(), u"editor-delete"_s));
    render(u"editor-delete-choice"_s);
    // The first pop closes the choice, the second the editor under it, so the next editor opens
    // over the bare page.
    m_navigator->maybePop();
    m_navigator->maybePop();
    settle();

    Event longest = member;
    longest.title = test::longTexts::unbrokenTitle;
    (void)showEventEditor(m_page, veltoNow().date(), longest);
    settle();
    tap(test::findByKey(m_window.get(), u"editor-delete"_s));
    render(u"editor-delete-choice-long"_s);
}

TEST_P(CalendarSheetsRender, PickersAndMemo)
{
    (void)showDateSheet(m_page, veltoNow().date(), u"날짜"_s);
    render(u"date-sheet"_s);
    m_navigator->maybePop();
    (void)showTimeSheet(m_page, veltoNow().date(), veltoNow().date(), QTime(22, 0), QTime(23, 0), false);
    settle();
    // Three hours from 22:00 end at 1:00, so this picture shows an end past midnight.
    tap(test::findByKey(m_window.get(), u"duration-3시간-off"_s));
    render(u"time-sheet"_s);
    // The notice a correction of the end brings, as it stands once it has glided in.
    m_window->findChild<TimeSheet *>()->noticeBox()->setNotice(kEndMovedNotice);
    settle();
    render(u"time-sheet-notice"_s);
    m_navigator->maybePop();
    (void)showDayMemoPad(m_page, veltoNow().date());
    settle();
    m_window->findChild<QPlainTextEdit *>(u"memo-field"_s)->insertPlainText(u"우유, 빵 사기\n엄마께 전화"_s);
    render(u"memo-pad"_s);
    // Unlike the insertion above, setPlainText replaces the whole text and puts the cursor back at
    // its start.
    m_window->findChild<QPlainTextEdit *>(u"memo-field"_s)->setPlainText(test::longTexts::dayMemo());
    render(u"memo-pad-long"_s);
}

INSTANTIATE_TEST_SUITE_P(Looks, CalendarSheetsRender, test::everyRenderLook());

} // namespace
} // namespace velto
