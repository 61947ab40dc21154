#include "support/gui/toolkit_fixture.h"
#include "support/settle.h"
#include "widgets/buttons/text_button.h"
#include "widgets/desktop/focus_manners.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// A page whose body is a scroll area 300 px high over a tall column: a button on top, then 30
// fields under it.
class FocusMannersTest : public test::ToolkitTest
{
protected:
    FocusMannersTest()
    {
        auto *column = new QWidget;
        auto *box = new QVBoxLayout(column);
        m_top = new TextButton(u"위"_s, &AppColorScheme::primary);
        box->addWidget(m_top);
        for (int index = 0; index < 30; ++index) {
            auto *field = new QLineEdit;
            field->setObjectName(u"field-%1"_s.arg(index));
            field->setMinimumHeight(40);
            box->addWidget(field);
            m_fields.append(field);
        }
        m_scroll = new QScrollArea(m_page);
        m_scroll->setWidgetResizable(true);
        m_scroll->setWidget(column);
        m_scroll->setGeometry(0, 0, 400, 300);
        m_scroll->show();
        test::settleEvents();
    }

    // The field's place in the scroll area's view.
    [[nodiscard]] QRect shownPlace(const QWidget *field) const
    {
        return QRect(field->mapTo(m_scroll->viewport(), QPoint(0, 0)), field->size());
    }

    TextButton *m_top = nullptr;
    QList<QLineEdit *> m_fields;
    QScrollArea *m_scroll = nullptr;
};

TEST_F(FocusMannersTest, AScrollAreaIsNoTabStopButTheKeysItsControlsLeaveScrollIt)
{
    EXPECT_EQ(m_scroll->focusPolicy(), Qt::NoFocus);
    m_top->setFocus(Qt::TabFocusReason);
    QTest::keyClick(m_top, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), m_fields.front()) << "from the button straight into the first field";
    QTest::keyClick(m_fields.front(), Qt::Key_PageDown);
    EXPECT_GT(m_scroll->verticalScrollBar()->value(), 0);
}

TEST_F(FocusMannersTest, AFieldTheFocusComesToIsScrolledFullyIntoViewButNotOnAClick)
{
    for (const Qt::FocusReason reason : {Qt::TabFocusReason, Qt::OtherFocusReason}) {
        m_top->setFocus(Qt::MouseFocusReason);
        m_scroll->verticalScrollBar()->setValue(0);
        QLineEdit *far = m_fields.at(12);
        far->setFocus(reason);
        test::settleEvents();
        const QRect place = shownPlace(far);
        EXPECT_GE(place.top(), FocusManners::roomY) << reason;
        EXPECT_LE(place.bottom(), m_scroll->viewport()->height() - FocusManners::roomY) << reason;
    }
    m_scroll->verticalScrollBar()->setValue(0);
    m_fields.at(6)->setFocus(Qt::MouseFocusReason);
    test::settleEvents();
    EXPECT_EQ(m_scroll->verticalScrollBar()->value(), 0) << "a click leaves the view where it is";
}

TEST_F(FocusMannersTest, AFieldDisabledWhileItsRequestRunsGetsTheFocusBackUnlessTheUserMovedOn)
{
    QLineEdit *code = m_fields.at(0);
    code->setFocus(Qt::TabFocusReason);
    code->setEnabled(false);
    test::settleEvents();
    EXPECT_NE(QApplication::focusWidget(), code);
    code->setEnabled(true);
    test::settleEvents();
    EXPECT_EQ(QApplication::focusWidget(), code);

    code->setEnabled(false);
    test::settleEvents();
    m_fields.at(3)->setFocus(Qt::TabFocusReason);
    code->setEnabled(true);
    test::settleEvents();
    EXPECT_EQ(QApplication::focusWidget(), m_fields.at(3)) << "the user had moved on";
}

} // namespace
} // namespace velto
