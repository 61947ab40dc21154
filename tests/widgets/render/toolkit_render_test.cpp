#include "support/gui/awaited.h"
#include "support/gui/render_look.h"
#include "support/gui/screen_fixture.h"
#include "support/long_texts.h"
#include "widgets/buttons/stadium_button.h"
#include "widgets/color_wheel/color_wheel_sheet.h"
#include "widgets/dialogs/confirm_deletion.h"
#include "widgets/dialogs/show_dialog.h"
#include "widgets/feedback/message_bubble.h"
#include "widgets/frame/page.h"
#include "widgets/sheets/handle_drag_sheet.h"
#include "widgets/sheets/pill_sheet_header.h"
#include "widgets/sheets/sheet_header.h"
#include "widgets/sheets/show_handle_drag_sheet.h"
#include "widgets/text_view.h"

#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// What a sheet holds below its header in the pictures: a line of text with room around it.
[[nodiscard]] QWidget *sheetWith(QWidget *header)
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(20, 0, 20, 24);
    column->addWidget(header);
    auto *text = new TextView(u"고를 것이 여기에 와요."_s, textLooks::noticeMessage);
    text->setWrapped(true);
    column->addSpacing(16);
    column->addWidget(text);
    column->addSpacing(120);
    return new HandleDragSheet(content);
}

// The toolkit's sheets, dialogs and messages over a page, in light and dark, wide and narrow,
// written to PNG files in the build's renders/ folder for a person to look at.
class ToolkitRender : public test::ScreenTest, public ::testing::WithParamInterface<test::RenderLook>
{
protected:
    ToolkitRender() { m_page = show(new Page(u"캘린더"_s), GetParam().size, m_theme); }

    // Renders the window to "<what>-<w>x<h>-<light|dark>.png".
    [[nodiscard]] QImage render(const QString &what) { return ScreenTest::render(what + GetParam().suffix()); }

    // A page corner under the scrim is darker than the page itself.
    void expectScrimOver(const QImage &picture) const
    {
        EXPECT_LT(picture.pixelColor(4, m_window->height() / 3).lightness(), m_theme.scaffoldBackground.lightness());
    }

    [[nodiscard]] QColor colorAtMiddleOf(const QImage &picture, const QWidget *widget, int y) const
    {
        return picture.pixelColor(widget->mapTo(m_window.get(), QPoint(widget->width() / 2, y)));
    }

    AppTheme m_theme = GetParam().theme();
};

TEST_P(ToolkitRender, SheetWithItsHeader)
{
    const test::Awaited<int> picked(showHandleDragSheet<int>(
        m_page, [] { return sheetWith(new SheetHeader(u"날짜"_s, u"선택"_s, u"date-done"_s)); }));
    const QImage picture = render(u"sheet-header"_s);
    expectScrimOver(picture);
    const auto *sheet = m_window->findChild<HandleDragSheet *>();
    EXPECT_EQ(colorAtMiddleOf(picture, sheet, sheet->height() - 8), m_theme.scaffoldBackground);
}

TEST_P(ToolkitRender, SheetWithThePillHeader)
{
    const test::Awaited<int> picked(showHandleDragSheet<int>(m_page, [] {
        auto *header = new PillSheetHeader(u"약속 잡기"_s, u"보내기"_s,
                                           {.showLogo = true, .showCountAtZero = true, .countKey = u"count"_s});
        header->setCount(2);
        return sheetWith(header);
    }));
    const QImage picture = render(u"sheet-pill-header"_s);
    expectScrimOver(picture);
    const auto *pill = m_window->findChild<PillSheetHeader *>()->pill();
    EXPECT_EQ(picture.pixelColor(pill->mapTo(m_window.get(), QPoint(3, pill->height() / 2))), m_theme.velto.accent);
}

TEST_P(ToolkitRender, Dialog)
{
    const test::Awaited<bool> moved(showAlertDialog<bool>(
        m_page,
        {.title = u"이 기기의 일정·사진 12개를 내 계정으로 옮길까요?"_s,
         .text = u"옮겨도 이 기기의 원본은 그대로 남아요. 사진도 함께 옮겨요.\n나중에 설정에서도 옮길 수 있어요."_s,
         .answers = {{.label = u"나중에"_s, .value = false}, {.label = u"옮기기"_s, .value = true, .filled = true}},
         .key = u"import-dialog"_s}));
    const QImage picture = render(u"dialog"_s);
    expectScrimOver(picture);
    const auto *dialog = m_window->findChild<AlertDialog *>();
    EXPECT_EQ(colorAtMiddleOf(picture, dialog, 2), m_theme.colorScheme.surface);
}

TEST_P(ToolkitRender, ConfirmationDialog)
{
    // The answer comes when the teardown closes the dialog, after this test's locals are gone,
    // so the question keeps nothing of the test's.
    [](const QWidget *context) -> QCoro::Task<> {
        (void)co_await confirmDeletion(
            context,
            {.title = u"사진 2장을 지울까요?"_s, .text = u"지운 사진은 되돌릴 수 없어요."_s, .action = u"삭제"_s});
    }(m_page);
    const QImage picture = render(u"confirmation-dialog"_s);
    expectScrimOver(picture);
    EXPECT_NE(m_window->findChild<AlertDialog *>(), nullptr);
}

TEST_P(ToolkitRender, MessageBar)
{
    m_messages->show(u"사진 3장을 담았어요"_s);
    const QImage picture = render(u"message-bar"_s);
    const MessageBubble *bubble = m_messages->bubble();
    EXPECT_EQ(colorAtMiddleOf(picture, bubble, 2), m_theme.colorScheme.onSurface);

    // Messages that name entries with the longest titles.
    m_messages->show(test::longTexts::title + u" 시작했어요 · "_s + test::longTexts::unbrokenTitle +
                     u"은(는) 끝났어요"_s);
    (void)render(u"message-bar-long"_s);
}

TEST_P(ToolkitRender, ColourWheelSheet)
{
    const test::Awaited<QColor> picked(showColorWheelSheet(m_page));
    const QImage picture = render(u"color-wheel-sheet"_s);
    expectScrimOver(picture);
    EXPECT_NE(m_window->findChild<ColorWheelSheet *>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(LightDarkWideNarrow, ToolkitRender, test::everyRenderLook());

} // namespace
} // namespace velto
