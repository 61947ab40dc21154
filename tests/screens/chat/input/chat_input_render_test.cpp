/*
 * Draws the chat input bar and the event pick sheet in each look of test::everyRenderLook() and
 * checks a few facts next to the pictures. The look comes in as the test parameter: it sets the
 * window's size and theme and, through suffix(), ends the picture's name. The bar tests build
 * their page with showBar(), while the sheet test fills a container of its own, because the sheet
 * needs events and themes to list.
 */
#include "providers/data/data_providers.h"
#include "screens/chat/input/chat_input_bar.h"
#include "screens/chat/input/event_pick_sheet.h"
#include "support/fixed_now.h"
#include "support/gui/screen_fixture.h"
#include "support/long_texts.h"
#include "widgets/frame/page.h"
#include "widgets/frame/state_scope.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

const QDate kToday(2025, 3, 12);

// The input bar and the event pick sheet, wide and narrow, light and dark, for a person to look at.
class ChatInputRender : public test::ScreenTest, public ::testing::WithParamInterface<test::RenderLook>
{
protected:
    [[nodiscard]] QString suffix() const { return GetParam().suffix(); }

    // Puts the bar under a stretch, so that it sits at the foot of the page, and sets the look
    // once the page is shown. The page's layout owns the bar; the caller only borrows the pointer.
    ChatInputBar *showBar(const InputLook &look)
    {
        makeContainer({});
        auto *page = new Page(u"대화"_s);
        auto *column = new QVBoxLayout(page->body());
        column->setContentsMargins(0, 0, 0, 0);
        column->addStretch();
        auto *bar = new ChatInputBar({[] {}, [] {}, [] {}});
        column->addWidget(bar);
        show(page, GetParam().size, themeFor(GetParam()));
        bar->setLook(look);
        return bar;
    }

    // Holds the time at 10:00 on kToday for the whole test, so that the pictures do not depend on
    // the day they are drawn.
    test::FixedNow m_now{QDateTime(kToday, QTime(10, 0))};
};

TEST_P(ChatInputRender, InputBarEmptyAndWithALongText)
{
    ChatInputBar *bar = showBar({});
    render(u"chat-input-empty"_s + suffix());
    bar->setText(test::longTexts::title.repeated(4));
    bar->field()->setFocus();
    const QImage picture = render(u"chat-input-long"_s + suffix());
    // The field stops growing at about four lines: with a line spacing of 20 the limit is 4 * 20 +
    // 4 = 84, however long the text.
    EXPECT_LE(bar->field()->height(), 4 * QFontMetrics(bar->field()->font()).lineSpacing() + 4);
}

TEST_P(ChatInputRender, InputBarInAChatLook)
{
    const AppTheme theme = themeFor(GetParam());
    ChatInputBar *bar = showBar(InputLook::from(theme.scaffoldBackground, theme.velto.accent, false,
                                                ChatStyle{.background = 0xFFE8F0FF, .mine = 0xFFFFEB3B}));
    bar->setText(u"오늘 저녁 7시에 볼까?"_s);
    render(u"chat-input-look"_s + suffix());
    EXPECT_TRUE(has(u"chat-send"_s));
}

TEST_P(ChatInputRender, EventPickSheetWithGroups)
{
    // The three events cover a timed and an all-day one under the same theme, and one with no
    // theme, which gives the two groups checked at the end.
    Event meeting{.id = u"e1"_s,
                  .title = test::longTexts::title,
                  .startAt = QDateTime(kToday, QTime(9, 0)),
                  .endAt = QDateTime(kToday, QTime(10, 30)),
                  .themeId = u"meet"_s};
    Event allDay{.id = u"e2"_s,
                 .title = u"연차"_s,
                 .startAt = QDateTime(kToday, QTime(0, 0)),
                 .endAt = QDateTime(kToday, QTime(23, 59)),
                 .allDay = true,
                 .themeId = u"meet"_s};
    Event loose{.id = u"e3"_s,
                .title = u"장보기"_s,
                .startAt = QDateTime(kToday, QTime(18, 0)),
                .endAt = QDateTime(kToday, QTime(19, 0))};
    makeContainer({
        state::overrideValue(eventsProvider, state::AsyncValue<QList<Event>>::data({meeting, allDay, loose})),
        state::overrideValue(themesProvider, state::AsyncValue<QList<EventTheme>>::data(
                                                 {{u"meet"_s, test::longTexts::themeName, 0xFFE57373, 0}})),
    });
    auto *page = show(new Page(u"대화"_s), GetParam().size, themeFor(GetParam()));
    // The sheet is opened with the page alone, so the container is tied to the window first.
    setStateScope(m_window.get(), container());
    // Nothing is picked here: the sheet is still open when the picture is drawn and the keys are
    // looked up.
    const test::Awaited<Event> picked(showEventPickSheet(page));
    render(u"chat-event-pick-sheet"_s + suffix());
    EXPECT_TRUE(has(u"pick-group-meet"_s));
    EXPECT_TRUE(has(u"pick-group-none"_s));
}

INSTANTIATE_TEST_SUITE_P(Looks, ChatInputRender, test::everyRenderLook());

} // namespace
} // namespace velto
