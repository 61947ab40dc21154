/*
 * Checks that the pieces of the day panel, and the theme row and month cell beside them, keep
 * their shape when titles, memos and names are very long. Small builders make the same piece from
 * short or long texts; the tests then compare minimum widths, look for pieces outside the panel,
 * count lines and read tooltips. Entries and themes made here share one theme id, so they always
 * fit together. The last test needs a shown and active window, because its tips come from a
 * resting pointer and from keyboard focus.
 */
#include "calendar_fixture.h"
#include "screens/calendar/day_list/day_cards.h"
#include "screens/calendar/day_list/day_event_list.h"
#include "screens/calendar/day_list/event_tile.h"
#include "screens/calendar/day_list/run_banner.h"
#include "screens/calendar/day_list/section_header.h"
#include "screens/calendar/month/wide_day_cell.h"
#include "screens/calendar/themes/theme_row.h"
#include "support/fixed_now.h"
#include "support/gui/column_width.h"
#include "support/long_texts.h"
#include "widgets/desktop/tool_tip_bubble.h"
#include "widgets/desktop/tool_tips.h"
#include "widgets/text_view.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

namespace longTexts = test::longTexts;

const QDate kDay(2025, 3, 7);
// The single character U+2026, not three dots; a cut line is recognised by ending in it.
constexpr QChar kEllipsis(0x2026);

// The id is the same whatever the name, and entryWith refers to it, so each theme made here
// belongs to each entry made there. It also fixes the key section-work.
[[nodiscard]] EventTheme themeNamed(const QString &name)
{
    return {.id = u"work"_s, .name = name, .colorValue = 0xFF3F7CAC, .sortOrder = 0};
}

// A running entry gets a start at 9:05 and no end, which is what makes the run banner show it.
[[nodiscard]] Event entryWith(const QString &title, const QString &memo, bool running = false)
{
    Event event = test::plainEvent(title, QDateTime(kDay, QTime(9, 0)));
    event.memo = memo;
    event.themeId = u"work"_s;
    if (running)
        event.startedAt = QDateTime(kDay, QTime(9, 5));
    return event;
}

// Short and longest texts in the pieces of the day panel.
class DayPanelLongTexts : public test::CalendarViewTest
{
protected:
    // Returns a tile without a parent. The caller has to place it in the window or own it, as the
    // width test does with unique_ptr.
    [[nodiscard]] EventTile *tile(const Event &event, const EventTheme &theme)
    {
        return new EventTile(event, theme, {}, std::nullopt, 0,
                             {.toggle = [] {}, .edit = [] {}, .addPhoto = [] {}, .openPhoto = {}}, *m_scheduler);
    }

    // The entry is made running because the banner hides when none of its entries is.
    [[nodiscard]] RunBanner *banner(const QString &title)
    {
        auto *shown = new RunBanner(*m_scheduler);
        shown->setEvents({entryWith(title, {}, true)});
        return shown;
    }

    // Builds a whole panel around one running entry, one birthday and one memo. The counts are
    // worked out from the very lists that are handed over, so they agree with the rows. Like tile,
    // it returns the widget without a parent.
    [[nodiscard]] DayEventList *panel(bool embedded, const QString &title, const QString &memo, const QString &theme,
                                      const QString &nickname, const QString &dayMemo)
    {
        const EventTheme shownTheme = themeNamed(theme);
        const QList<Event> events{entryWith(title, memo, true)};
        return new DayEventList({.embedded = embedded,
                                 .birthdays = {BirthdayEntry{.name = nickname, .birthday = {3, 7}}},
                                 .memo = dayMemo,
                                 .day = kDay,
                                 .events = events,
                                 .themes = {shownTheme},
                                 .counts = DayEventCounts::of(events, {shownTheme})},
                                {}, *m_scheduler);
    }

    // The day panel with the longest texts, 340 pixels wide as beside the grid.
    [[nodiscard]] DayEventList *longPanel()
    {
        // The width is the tight side here. The 1400 pixels of height are there to leave room for
        // the pieces, since the tests compare bounds and line heights.
        return place(panel(false, longTexts::title, longTexts::entryMemo(), longTexts::themeName, longTexts::nickname,
                           longTexts::dayMemo()),
                     {340, 1400});
    }

    // Noon lies after the 9:05 start, so a running entry is 175 minutes into its run.
    test::FixedNow m_now{QDateTime(kDay, QTime(12, 0))};
};

TEST_F(DayPanelLongTexts, NoTextWidensItsColumn)
{
    struct Case {
        const char *piece;
        // Called with false and then true, it builds the same piece from short and from long
        // texts; nothing else may differ between the two.
        std::function<QWidget *(bool longest)> make;
    };
    // Returns a copy, since the lambda's return type is deduced as QString and not as a reference.
    // The temporaries passed in may therefore go at once.
    const auto pick = [](bool longest, const QString &shortText, const QString &longText) {
        return longest ? longText : shortText;
    };
    const std::vector<Case> cases{
        {"memo card", [&](bool longest) { return new MemoCard(pick(longest, u"우유"_s, longTexts::dayMemo())); }},
        {"birthday card",
         [&](bool longest) {
             return new BirthdayCard({.name = pick(longest, u"민지"_s, longTexts::nickname), .birthday = {3, 7}});
         }},
        {"tile",
         [&](bool longest) {
             return tile(
                 entryWith(pick(longest, u"요가"_s, longTexts::title), pick(longest, {}, longTexts::entryMemo())),
                 themeNamed(pick(longest, u"쉼"_s, longTexts::themeName)));
         }},
        {"tile with unbroken texts",
         [&](bool longest) {
             // This text serves as title and memo alike. Having no place to break, it would push
             // its whole length onto the column if a label asked for the width of its longest
             // word.
             const QString text = pick(longest, u"요가"_s, longTexts::unbrokenTitle);
             return tile(entryWith(text, text), themeNamed(u"쉼"_s));
         }},
        {"group header",
         [&](bool longest) {
             return new SectionHeader(pick(longest, u"쉼"_s, longTexts::themeName), Qt::blue, 1, 2, false);
         }},
        {"run banner", [&](bool longest) { return banner(pick(longest, u"요가"_s, longTexts::title)); }},
        {"theme manager row",
         [&](bool longest) { return new ThemeRow(themeNamed(pick(longest, u"쉼"_s, longTexts::themeName))); }},
        {"day panel beside the grid",
         [&](bool longest) {
             return longest ? panel(false, longTexts::title, longTexts::entryMemo(), longTexts::themeName,
                                    longTexts::nickname, longTexts::dayMemo())
                            : panel(false, u"요가"_s, {}, u"쉼"_s, u"민지"_s, u"우유"_s);
         }},
        {"day panel under the grid",
         [&](bool longest) {
             return longest ? panel(true, longTexts::title, longTexts::entryMemo(), longTexts::themeName,
                                    longTexts::nickname, longTexts::dayMemo())
                            : panel(true, u"요가"_s, {}, u"쉼"_s, u"민지"_s, u"우유"_s);
         }},
    };
    for (const Case &c : cases) {
        // These pieces have no parent, so the unique_ptrs free them at the end of each round.
        const std::unique_ptr<QWidget> shortest(c.make(false));
        const std::unique_ptr<QWidget> longest(c.make(true));
        // The pieces stand outside the window and get their theme by hand. Both need the same
        // font, or their widths could differ for a reason other than the text.
        setTheme(shortest.get(), lightTheme(AppFont::pretendard));
        setTheme(longest.get(), lightTheme(AppFont::pretendard));
        // Equal, not merely small enough: the text must have no say in the minimum width.
        EXPECT_EQ(test::minimumWidthInColumn(longest.get()), test::minimumWidthInColumn(shortest.get())) << c.piece;
    }
}

TEST_F(DayPanelLongTexts, EverythingStaysInsideThePanel)
{
    DayEventList *list = longPanel();
    const QRect inside = list->rect();
    for (const QString &key : {u"event-edit"_s, u"event-theme-tag"_s, u"run-banner"_s, u"day-memo-card-tap"_s,
                               u"day-birthday-card-0"_s, u"section-work"_s}) {
        const QList<QWidget *> found = list->findChildren<QWidget *>(key);
        // Without this a changed key would find nothing, and the loop below would pass without
        // checking a single piece.
        ASSERT_FALSE(found.isEmpty()) << key.toStdString();
        // The pieces sit at different depths, so each position is mapped into the panel before it
        // is compared with the panel's own rectangle.
        for (const QWidget *piece : found)
            EXPECT_TRUE(inside.contains(QRect(piece->mapTo(list, QPoint()), piece->size()))) << key.toStdString();
    }
    for (const QWidget *add : list->findChildren<QWidget *>()) {
        // These keys end in the entry's id, so they are matched by their beginning.
        if (add->objectName().startsWith(u"add-photo-"_s)) {
            EXPECT_TRUE(inside.contains(QRect(add->mapTo(list, QPoint()), add->size())));
        }
    }
}

TEST_F(DayPanelLongTexts, LongTextsEndInAnEllipsisAfterTheirLines)
{
    DayEventList *list = longPanel();
    struct Case {
        QString key;
        // The most lines the text may take, not the number expected.
        int lines;
        bool cut;
    };
    for (const Case &c : {Case{u"day-memo-card-text"_s, 3, true}, Case{u"day-birthday-card-text"_s, 2, false},
                          Case{u"event-memo"_s, 2, true}, Case{u"event-title"_s, 1, true}}) {
        const auto *text = test::findByKey<TextView>(list, c.key);
        ASSERT_NE(text, nullptr) << c.key.toStdString();
        const QStringList lines = text->linesAt(text->width());
        // A cut text has to use up its lines, so the day memo must show all 3. An uncut one must
        // stay below its limit: the birthday text may take 2 lines and therefore has to fit on 1.
        EXPECT_EQ(lines.size() == c.lines, c.cut) << c.key.toStdString() << ": as many lines as it may have when cut";
        EXPECT_LE(lines.size(), c.lines) << c.key.toStdString();
        EXPECT_EQ(text->isCut(), c.cut) << c.key.toStdString();
        EXPECT_EQ(lines.last().endsWith(kEllipsis), c.cut) << c.key.toStdString();
        // Counting lines is not enough, as a label lower than its lines need would still clip the
        // last one.
        EXPECT_GE(text->height(), text->heightForWidth(text->width())) << c.key.toStdString() << ": all lines shown";
    }
}

TEST_F(DayPanelLongTexts, ACutTitleShowsItsWholeTextAsItsTooltip)
{
    DayEventList *list = longPanel();
    const auto *title = test::findByKey<TextView>(list, u"event-title"_s);
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->isCut());
    EXPECT_EQ(title->toolTip(), longTexts::title);

    // The counterpart at the same width: a title that fits must have no tooltip, which would only
    // repeat what is already readable.
    auto *whole = place(tile(entryWith(u"요가"_s, {}), themeNamed(u"쉼"_s)), {340, 80});
    const auto *shortTitle = test::findByKey<TextView>(whole, u"event-title"_s);
    EXPECT_FALSE(shortTitle->isCut());
    EXPECT_TRUE(shortTitle->toolTip().isEmpty());
}

TEST_F(DayPanelLongTexts, ALongThemeNameLeavesTheTitleItsShare)
{
    // Only the theme name is long. At 308 pixels title and tag compete for the row, and it is the
    // tag that has to give way.
    auto *shown = place(tile(entryWith(u"요가 수업"_s, {}), themeNamed(longTexts::themeName)), {308, 80});
    const auto *title = test::findByKey<TextView>(shown, u"event-title"_s);
    const auto *tag = test::findByKey<TextView>(shown, u"event-theme-tag"_s);
    ASSERT_NE(title, nullptr);
    ASSERT_NE(tag, nullptr);
    EXPECT_FALSE(title->isCut()) << "a short title keeps its room";
    EXPECT_TRUE(tag->isCut());
    EXPECT_EQ(tag->toolTip(), longTexts::themeName);
    // Both rectangles are relative to the parent, so this holds for labels that share one. QRect's
    // right() is the last pixel inside, not the one after it.
    EXPECT_LE(title->geometry().right(), tag->geometry().left()) << "side by side";
}

// Where a text is cut, the pointer resting on it and, on a control, the keyboard coming to it show
// the whole text; a text shown whole shows no tip.
TEST_F(DayPanelLongTexts, ACutTextShowsWholeWhereThePointerRestsAndWhereTabComes)
{
    struct Case {
        const char *piece;
        std::function<QWidget *(const QString &text)> make;
        QSize size;
        // Where the pointer rests, by key.
        QString spot;
        QString shortText;
        QString longText;
        // False for the chip, which skips the keyboard half of the test.
        bool tabStop;
    };
    const auto chips = [](const QString &title) {
        Event event = entryWith(title, {});
        // The key of a chip ends in its entry's id, so this id makes it the wide-chip-chip looked
        // up below.
        event.id = u"chip"_s;
        const QList<Event> events{event};
        return new WideDayCell({.day = kDay, .events = events, .chipEvents = events});
    };
    // In the theme row the pointer rests on the hex text while the expected tip is the name, so
    // the tip has to come up away from the cut text too.
    const std::vector<Case> cases{
        {"memo card cut after three lines",
         [](const QString &text) { return new MemoCard(text); },
         {340, 120},
         u"day-memo-card-text"_s,
         u"우유"_s,
         longTexts::dayMemo(),
         true},
        {"theme manager row",
         [](const QString &name) { return new ThemeRow(themeNamed(name)); },
         {220, 64},
         u"theme-row-hex"_s,
         u"쉼"_s,
         longTexts::themeName,
         true},
        {"chip of a wide month cell", chips, {130, 124}, u"wide-chip-chip"_s, u"요가"_s, longTexts::title, false},
    };
    // Has to live through all rounds; its shown() is null while no tip is up, and the checks below
    // read just that.
    ToolTips tips;
    m_window->show();
    m_window->activateWindow();
    // Keyboard focus takes effect only in an active window, so the test stops here if the platform
    // does not activate it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    for (const Case &c : cases) {
        for (const QString &text : {c.shortText, c.longText}) {
            QWidget *piece = place(c.make(text), c.size);
            QWidget *spot = test::findByKey(piece, c.spot);
            ASSERT_NE(spot, nullptr) << c.piece;
            // The long text is the one expected to be cut, so the same checks demand a tip for it
            // and none for the short one.
            const bool cut = text == c.longText;
            m_pointer.rest(piece, spot->mapTo(piece, spot->rect().center()));
            ASSERT_EQ(tips.shown() != nullptr, cut) << c.piece;
            if (cut) {
                EXPECT_EQ(static_cast<ToolTipBubble *>(tips.shown())->text(), text) << c.piece;
            }
            // The pointer is over the spot and over each widget around it, so all of them up to
            // the window are told it left. Telling only the spot could keep a tip that belongs to
            // an outer widget.
            for (QWidget *under = spot; under != m_window.get(); under = under->parentWidget())
                m_pointer.leave(under);
            // The tip has to be gone by now, or the keyboard check would take it for its own.
            ASSERT_EQ(tips.shown(), nullptr) << c.piece;
            if (c.tabStop) {
                // The reason matters: it marks the focus as coming from the keyboard and not from
                // a click.
                piece->setFocus(Qt::TabFocusReason);
                test::settleEvents();
                EXPECT_EQ(tips.shown() != nullptr, cut) << c.piece << ": from the keyboard";
                piece->clearFocus();
            }
            // Removed before the next round, so the window holds one piece at a time and the
            // spot's key stays unique.
            delete piece;
            test::settleEvents();
        }
    }
}

} // namespace
} // namespace velto
