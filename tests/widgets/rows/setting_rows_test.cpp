/*
 * Checks the settings rows: switch, value and link. The switch row is driven by pointer and
 * keyboard while a signal spy collects what it asks for; its own state changes through setOn. The
 * other tests set texts and values, then read back geometry, accessibility texts, tooltips and the
 * trailing chevron. Rows built without show() have no parent here, so the tests free them
 * themselves.
 */
#include "support/gui/column_width.h"
#include "support/gui/pointer.h"
#include "support/long_texts.h"
#include "widget_fixture.h"
#include "widgets/buttons/toggle_switch.h"
#include "widgets/icons/icon_view.h"
#include "widgets/rows/link_row.h"
#include "widgets/rows/switch_row.h"
#include "widgets/rows/value_row.h"
#include "widgets/text_view.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

class SettingRows : public test::WidgetTest
{
protected:
    test::Pointer m_pointer;
};

// Looks at the last IconView among the row's descendants, which means last in child order and not
// furthest right on screen. A row without icons gives false.
[[nodiscard]] bool endsWithChevron(const QWidget *row)
{
    const QList<IconView *> icons = row->findChildren<IconView *>();
    return !icons.isEmpty() && icons.constLast()->icon() == Icon::chevronRight;
}

TEST_F(SettingRows, TheRowTheSwitchAndTheKeyboardAskForTheOtherValueWhichOnlyTheOwnerSets)
{
    auto *row = show(new SwitchRow(u"생일 알림"_s, u"친구가 입력한 생일이 내 캘린더에 표시돼요."_s));
    row->resize(360, row->sizeHint().height());
    QSignalSpy asked(row, &SwitchRow::switched);

    // Three ways to ask: a tap 40 px in from the row's left edge, a tap on the switch itself, and
    // the space key.
    m_pointer.tap(row, QPoint(40, row->height() / 2));
    m_pointer.tap(row->toggle());
    row->setFocus(Qt::TabFocusReason);
    QTest::keyClick(row, Qt::Key_Space);
    ASSERT_EQ(asked.size(), 3);
    // Each request carries true because the row stays off in between. Had it turned itself on at
    // the first tap, the second would have asked for false.
    for (const QList<QVariant> &wanted : asked)
        EXPECT_TRUE(wanted.at(0).toBool());
    EXPECT_FALSE(row->isOn()) << "only its owner turns it";

    row->setOn(true);
    m_pointer.tap(row, QPoint(40, row->height() / 2));
    // Four and not five: setOn() above changed the state without emitting switched, so an owner
    // may call it in answer to the signal without setting off another request.
    ASSERT_EQ(asked.size(), 4);
    EXPECT_FALSE(asked.constLast().at(0).toBool()) << "on, it asks to be turned off";
    EXPECT_EQ(row->accessibleName(), u"생일 알림"_s);
    EXPECT_EQ(row->toggle()->accessibleName(), u"생일 알림"_s);
}

TEST_F(SettingRows, ASubtitleThatSaysWhatEachValueMeansFollowsTheSwitch)
{
    auto *row = show(new SwitchRow(u"여러 개 고를 수 있게"_s, {}, settingRowLooks::sheet));
    row->setIcon(Icon::checklist);
    row->setSubtitles(u"여러 항목"_s, u"한 항목"_s);
    // On, off and on again, so that the text is seen to change in both directions.
    const struct {
        bool on;
        const char16_t *shown;
    } cases[] = {{true, u"여러 항목"}, {false, u"한 항목"}, {true, u"여러 항목"}};
    for (const auto &c : cases) {
        row->setOn(c.on);
        EXPECT_EQ(row->subtitleView()->text(), QString::fromUtf16(c.shown)) << c.on;
        EXPECT_TRUE(row->subtitleView()->isVisibleTo(row));
        EXPECT_EQ(row->accessibleDescription(), QString::fromUtf16(c.shown)) << c.on;
    }
}

TEST_F(SettingRows, AValueStandsAtTheEndAndAChevronMarksOnlyARowThatOpensAPage)
{
    const TextLook look{&AppTextTheme::bodyMedium, &VeltoColors::inkSoft};
    auto *inPlace = show(new ValueRow(u"내 생일"_s, look, ValueRow::Opens::inPlace));
    auto *page = new ValueRow(u"글꼴"_s, look, ValueRow::Opens::page);
    auto *link = new LinkRow(u"about-terms"_s, u"이용약관"_s);
    EXPECT_FALSE(endsWithChevron(inPlace));
    EXPECT_TRUE(endsWithChevron(page));
    EXPECT_TRUE(endsWithChevron(link));
    EXPECT_EQ(link->objectName(), u"about-terms"_s);
    delete page;
    delete link;

    // A subtitle that wraps gives way to the value, which shows whole.
    inPlace->setSubtitle(u"입력하지 않았어요. 입력하면 친구 캘린더에 표시돼요. 입력하지 않았어요."_s);
    inPlace->setValue(u"입력하기"_s, look);
    // The wrapped subtitle makes the height depend on the width, so the height is asked for at 360
    // px and not taken from the size hint.
    inPlace->resize(360, inPlace->heightForWidth(360));
    QCoreApplication::processEvents();
    const QRect value = inPlace->valueView()->geometry();
    EXPECT_GE(value.width(), inPlace->valueView()->sizeHint().width());
    EXPECT_GT(value.left(), inPlace->titleView()->geometry().right());
    // QRect::right() is the last pixel inside, hence the 1; the 2 is tolerance. In a row of 360 px
    // the value's right edge has to be at 341 or beyond, 343 being exactly 16 px from the end.
    EXPECT_GE(value.right(), inPlace->width() - 16 - 1 - 2) << "flush with the row's end";
}

// A title of one line never widens its card: cut with an ellipsis, the whole text shows as the
// row's tooltip.
TEST_F(SettingRows, NoLongTextWidensTheRow)
{
    const TextLook look{&AppTextTheme::bodyMedium, &VeltoColors::inkSoft};
    struct Case {
        const char *row;
        // Returning the base type lets one table hold factories for different row classes.
        std::function<SettingRow *(const QString &text)> make;
    };
    const Case cases[] = {
        {"link", [](const QString &text) { return new LinkRow(u"link"_s, text); }},
        {"sheet switch", [](const QString &text) { return new SwitchRow(text, text, settingRowLooks::sheet); }},
        {"value",
         [&look](const QString &text) {
             auto *row = new ValueRow(text, look, ValueRow::Opens::page, settingRowLooks::link);
             row->setValue(u"3월 14일"_s, look);
             return row;
         }},
    };
    for (const Case &c : cases) {
        const std::unique_ptr<SettingRow> shortest(c.make(u"벤"_s));
        const std::unique_ptr<SettingRow> longest(c.make(test::longTexts::nickname));
        // The title is the sole difference between the two rows, so equal minimum widths show that
        // its length does not count.
        EXPECT_EQ(test::minimumWidthInColumn(longest.get()), test::minimumWidthInColumn(shortest.get())) << c.row;
        // At 140 px the nickname no longer fits. The tooltip is read after the row has been shown
        // and its events have run.
        longest->resize(140, longest->sizeHint().height());
        longest->show();
        QCoreApplication::processEvents();
        EXPECT_EQ(longest->toolTip(), test::longTexts::nickname) << c.row;
    }
}

} // namespace
} // namespace velto
