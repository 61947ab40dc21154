/*
 * Checks that Tab and Backtab follow the layout on screen and not the order in which widgets were
 * made. The fixture builds a page whose creation order differs from its reading order on purpose,
 * with one hidden and one disabled button added. The tests set a starting focus, press keys and
 * compare the object names that the focus passes through, or call the reading-order functions
 * directly.
 */
#include "support/gui/screen_fixture.h"
#include "widgets/buttons/text_button.h"
#include "widgets/desktop/reading_order.h"
#include "widgets/frame/page.h"
#include "widgets/page_top_bar.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// The name is both label and object name, so walk() and findChild can tell the buttons apart. The
// button has no parent until a layout or the top bar takes it.
[[nodiscard]] TextButton *button(const QString &name)
{
    auto *made = new TextButton(name, &AppColorScheme::primary);
    made->setObjectName(name);
    return made;
}

// A page made in the order screens make theirs: the main column first, the side column put before
// it later, and the title bar's buttons last of all.
class ReadingOrderTest : public test::ScreenTest
{
protected:
    ReadingOrderTest()
    {
        auto *page = new Page(u"캘린더"_s);
        auto *row = new QHBoxLayout(page->body());
        auto *main = new QWidget;
        auto *mainColumn = new QVBoxLayout(main);
        auto *nav = new QHBoxLayout;
        nav->addWidget(button(u"이전 달"_s));
        nav->addWidget(button(u"다음 달"_s));
        mainColumn->addLayout(nav);
        m_field = new QLineEdit;
        m_field->setObjectName(u"메모"_s);
        mainColumn->addWidget(m_field);
        m_hidden = button(u"숨은 단추"_s);
        mainColumn->addWidget(m_hidden);
        m_disabled = button(u"꺼진 단추"_s);
        mainColumn->addWidget(m_disabled);
        auto *side = new QWidget;
        auto *sideColumn = new QVBoxLayout(side);
        sideColumn->addWidget(button(u"캘린더"_s));
        sideColumn->addWidget(button(u"친구"_s));
        row->addWidget(main);
        // Puts the column made last at the left. Qt's own tab order follows creation, so it would
        // visit the main column first.
        row->insertWidget(0, side);
        page->topBar()->addAction(button(u"오늘"_s));
        page->topBar()->addAction(button(u"새 일정"_s));
        // An explicit hide outlasts the showing of the page, so the button stays hidden after
        // show() below.
        m_hidden->hide();
        m_disabled->setEnabled(false);
        m_page = show(page);
    }

    // The names the focus goes through from the focused control on `count` presses of `key`.
    [[nodiscard]] QStringList walk(Qt::Key key, int count) const
    {
        QStringList names;
        for (int press = 0; press < count; ++press) {
            // Each press goes to whichever widget has the focus by then, so callers must set the
            // focus before walking.
            QTest::keyClick(QApplication::focusWidget(), key);
            names.append(QApplication::focusWidget()->objectName());
        }
        return names;
    }

    QLineEdit *m_field = nullptr;
    TextButton *m_hidden = nullptr;
    TextButton *m_disabled = nullptr;
};

TEST_F(ReadingOrderTest, TabReadsTheWindowByRowsAndColumnsWhateverOrderItWasMadeIn)
{
    m_window->findChild<QWidget *>(u"오늘"_s)->setFocus(Qt::TabFocusReason);
    // Title bar first, then the whole side column, then the main column, whose top row reads left
    // to right before the field beneath it.
    EXPECT_EQ(walk(Qt::Key_Tab, 6),
              (QStringList{u"새 일정"_s, u"캘린더"_s, u"친구"_s, u"이전 달"_s, u"다음 달"_s, u"메모"_s}));
}

TEST_F(ReadingOrderTest, TheStopsMakeARingBothWaysAndSkipHiddenAndDisabledControls)
{
    m_field->setFocus(Qt::TabFocusReason);
    // The field is the last stop because the two buttons below it are hidden and disabled, so the
    // next Tab wraps round to the title bar.
    EXPECT_EQ(walk(Qt::Key_Tab, 2), (QStringList{u"오늘"_s, u"새 일정"_s}));
    m_window->findChild<QWidget *>(u"오늘"_s)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(walk(Qt::Key_Backtab, 2), (QStringList{u"메모"_s, u"다음 달"_s}));
}

TEST_F(ReadingOrderTest, TheFocusOutsideGoesToTheFirstOrLastStop)
{
    const QList<QWidget *> stops = tabStopsInReadingOrder(m_page);
    ASSERT_FALSE(stops.isEmpty());
    m_navigator->setFocus();
    ASSERT_TRUE(focusNextInReadingOrder(m_page, true));
    EXPECT_EQ(QApplication::focusWidget(), stops.first());
    // The first call moved the focus into the page, so it is taken outside again before trying the
    // other direction.
    m_navigator->setFocus();
    ASSERT_TRUE(focusNextInReadingOrder(m_page, false));
    EXPECT_EQ(QApplication::focusWidget(), stops.last());
}

} // namespace
} // namespace velto
