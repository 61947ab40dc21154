/*
 * Checks SheetHeader and PillSheetHeader by laying them out at a fixed width and reading their
 * geometry, signals and painted pixels. showAt() gives a header the height it asks for and settles
 * events, so that positions are read after layout; picture() paints one widget by itself for the
 * colour checks. The count and the theme are set before showAt(), so the first layout already
 * includes them.
 */
#include "models/friend.h"
#include "support/gui/pointer.h"
#include "support/settle.h"
#include "theme/theme_scope.h"
#include "widgets/buttons/stadium_button.h"
#include "widgets/buttons/text_button.h"
#include "widgets/logo_mark.h"
#include "widgets/sheets/pill_sheet_header.h"
#include "widgets/sheets/sheet_header.h"
#include "widgets/text_view.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// The widget alone on a transparent picture, without what lies behind it.
[[nodiscard]] QImage picture(QWidget *widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32);
    // A new QImage has undefined contents, and a test reads alpha back from this one, so it is
    // cleared first.
    image.fill(Qt::transparent);
    widget->render(&image, {}, {}, QWidget::DrawChildren);
    return image;
}

template <typename Header>
void showAt(Header &header, int width)
{
    header.resize(width, header.sizeHint().height());
    header.show();
    test::settleEvents();
}

TEST(SheetHeaderTest, CancelOnTheLeftTheTitleInTheMiddleAndConfirmOnTheRight)
{
    SheetHeader header(u"날짜"_s, u"선택"_s, u"poll-submit"_s);
    showAt(header, 560);
    EXPECT_EQ(header.height(), SheetHeader::rowHeight);
    EXPECT_EQ(header.cancelButton()->text(), u"취소"_s);
    EXPECT_EQ(header.cancelButton()->x(), 0);
    EXPECT_GE(header.cancelButton()->width(), 44);
    EXPECT_GE(header.cancelButton()->height(), 44);
    EXPECT_EQ(header.confirmButton()->objectName(), u"poll-submit"_s);
    // QRect::right() is the last column inside, so 559 means flush with the edge of a 560 px
    // header.
    EXPECT_EQ(header.confirmButton()->geometry().right(), 559);
    EXPECT_GE(header.confirmButton()->width(), 64);
    EXPECT_GE(header.confirmButton()->height(), 40);
    const QRect confirm = header.confirmButton()->geometry();
    EXPECT_EQ(confirm.top() + confirm.height() / 2, header.height() / 2);
    // The same 92 px are kept free on both sides, with 376 px between them, so the title stays
    // centred whatever widths the buttons have.
    EXPECT_EQ(header.title()->geometry(), QRect(92, 0, 560 - 2 * 92, SheetHeader::rowHeight));
    EXPECT_EQ(header.title()->textFont().pixelSize(), 20);
    EXPECT_EQ(header.title()->textFont().weight(), QFont::Bold);

    QSignalSpy cancelled(&header, &SheetHeader::cancelled);
    QSignalSpy confirmed(&header, &SheetHeader::confirmed);
    test::Pointer pointer;
    pointer.tap(header.cancelButton());
    pointer.tap(header.confirmButton());
    EXPECT_EQ(cancelled.size(), 1);
    EXPECT_EQ(confirmed.size(), 1);
}

TEST(SheetHeaderTest, WithoutAConfirmActionTheButtonIsDisabledAndDoesNothing)
{
    SheetHeader header(u"날짜"_s, u"선택"_s);
    header.setConfirmEnabled(false);
    showAt(header, 560);
    QSignalSpy confirmed(&header, &SheetHeader::confirmed);
    test::Pointer().tap(header.confirmButton());
    EXPECT_FALSE(header.confirmButton()->isEnabled());
    EXPECT_EQ(confirmed.size(), 0);
}

TEST(PillSheetHeaderTest, TheBadgeShowsTheCountAboveZeroOrWhenZeroIsWanted)
{
    struct Case {
        bool showCountAtZero;
        int count;
        bool shown;
    };
    // Zero is the count for which the option decides; 3 and 12 are shown under either setting.
    const Case cases[] = {{false, 0, false}, {false, 3, true}, {true, 0, true}, {true, 12, true}};
    for (const Case &c : cases) {
        PillSheetHeader header(u"약속 잡기"_s, u"보내기"_s,
                               {.showLogo = true,
                                .showCountAtZero = c.showCountAtZero,
                                .actionKey = u"plan-send"_s,
                                .countKey = u"plan-send-count"_s});
        header.setCount(c.count);
        showAt(header, 560);
        // The badge is found even while hidden, so its existence and its visibility are checked
        // apart. Its accessible name carries the count in both states.
        QWidget *badge = test::findByKey(&header, u"plan-send-count"_s);
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(badge->isVisible(), c.shown) << c.count;
        EXPECT_EQ(badge->accessibleName(), QString::number(c.count));
        if (c.shown) {
            EXPECT_GE(badge->width(), 22);
            // The badge's geometry is relative to its parent; shifted by the pill's position it
            // can be compared with the pill's geometry in the header.
            EXPECT_TRUE(header.pill()->geometry().contains(badge->geometry().translated(header.pill()->pos())));
        }
    }
}

TEST(PillSheetHeaderTest, ThePillKeepsItsAccentColoursAndKeyAndFadesWithoutAnAction)
{
    const AppTheme theme = AppTheme::light(VeltoThemeChoice::morning, AppFont::gowunBatang);
    PillSheetHeader header(u"그룹 만들기"_s, u"다음"_s,
                           {.actionKey = u"group-pick-confirm"_s, .countKey = u"group-pick-count"_s});
    setTheme(&header, theme);
    header.setCount(2);
    showAt(header, 560);
    StadiumButton *pill = header.pill();
    EXPECT_EQ(pill->objectName(), u"group-pick-confirm"_s);
    EXPECT_GE(pill->width(), 80);
    EXPECT_GE(pill->height(), 44);
    EXPECT_EQ(header.findChild<LogoMark *>(), nullptr) << "no logo unless asked";
    EXPECT_GE(header.cancelButton()->width(), 48);

    const QColor accent = theme.velto.accent;
    // At half height the rounded end reaches farthest out, so a point 2 px from the edge already
    // lies in the fill and ahead of the label.
    EXPECT_EQ(picture(pill).pixelColor(2, pill->height() / 2), accent) << "the accent fill";
    EXPECT_EQ(pill->inkColor(), friendInk(accent));

    QSignalSpy triggered(&header, &PillSheetHeader::actionTriggered);
    header.setActionEnabled(false);
    test::Pointer().tap(pill);
    EXPECT_EQ(triggered.size(), 0);
    // 40 % of 255 is an alpha of 102. Half a step of rounding in a channel scaled to that alpha
    // grows to about 1.25 when scaled back, which the tolerance of 2 below allows for.
    const QColor seen = picture(pill).pixelColor(2, pill->height() / 2);
    EXPECT_NEAR(seen.alphaF(), 0.4, 0.02) << "the same colour at 40 %";
    // The colour itself, up to the rounding of a translucent pixel.
    EXPECT_NEAR(seen.red(), accent.red(), 2);
    EXPECT_NEAR(seen.green(), accent.green(), 2);
    EXPECT_NEAR(seen.blue(), accent.blue(), 2);
}

TEST(PillSheetHeaderTest, ALongTitleIsCutBeforeTheMargins)
{
    PillSheetHeader header(u"아주 긴 제목이 들어가서 가운데 자리를 넘치는 경우를 살펴봐요"_s, u"보내기"_s,
                           {.showLogo = true});
    showAt(header, 400);
    const QRect title = header.title()->geometry();
    EXPECT_GE(title.left(), PillSheetHeader::titleMargin);
    EXPECT_LE(title.right(), 400 - PillSheetHeader::titleMargin);
    const auto *logo = header.findChild<LogoMark *>();
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->height(), 16);
    // right() is the logo's last column: with the logo ending at 99 and the title starting at 108,
    // 108 - 99 - 1 leaves 8 empty pixels.
    EXPECT_EQ(title.left() - logo->geometry().right() - 1, 8);
}

} // namespace
} // namespace velto
